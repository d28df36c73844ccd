#pragma once

#include <string>
#include <string_view>

#include "engine/display/group.h"
#include "engine/display/text.h"

namespace rojalia {

/// A white caption in the game font over a dark copy of itself.
class TextoSombra : public engine::Group {
 public:
  static constexpr double kDesvio = 5;

  TextoSombra(engine::Stage& stage, std::string_view texto, double tam, double desvio = kDesvio);

  [[nodiscard]] const std::string& texto() const { return letra_.text(); }
  void setTexto(std::string_view texto);

 private:
  engine::Text& sombra_;
  engine::Text& letra_;
};

TextoSombra& crearTextoSombra(engine::Group& grupo, std::string_view texto,
                              const engine::Placement& lugar, double tam);

}  // namespace rojalia

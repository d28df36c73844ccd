#pragma once

#include <string_view>

#include "engine/display/group.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "game/content/info_tutorial.h"

namespace rojalia {

/// A dark rounded box with a wrapped text on it. It keeps its centre, and never fits itself to the
/// text.
class Cuadro : public engine::Group {
 public:
  explicit Cuadro(engine::Stage& stage);

  void setAncho(double ancho) { caja_.setSize({ancho, caja_.size().y}); }
  void setAlto(double alto) { caja_.setSize({caja_.size().x, alto}); }
  /// Like the width, it holds for the texts that are written from now on.
  void setTamTexto(double tam) { tamTexto_ = tam; }
  void escribir(std::string_view texto);

  /// That of the box, even while it still holds a longer text.
  [[nodiscard]] engine::Rect extent() const override { return caja_.extent(); }

 private:
  engine::Rectangle& caja_;
  engine::Handle<engine::Text> texto_;
  double tamTexto_;
};

/// A mascot and its speech bubble, at the bottom of the screen: Rubico on the left, or Rubica on
/// the right.
class Bocadillo : public engine::Group {
 public:
  /// `pantalla` is the size of the screen in the units of the parent, whose origin is top left.
  Bocadillo(engine::Stage& stage, engine::Vec2 pantalla);

  [[nodiscard]] Cuadro& globo() const { return globo_; }
  void decir(infoTutorial::Tipo quien, std::string_view texto);

 private:
  engine::Vec2 pantalla_;
  engine::Group& rubico_;
  engine::Group& rubica_;
  Cuadro& globo_;
};

}  // namespace rojalia

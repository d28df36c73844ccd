#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "engine/display/group.h"
#include "engine/display/picture.h"
#include "game/menus/toolkit/botonera.h"

namespace rojalia {

using Accion = std::function<void()>;

/// A button bounces only if it asks to and its screen's variant allows it.
enum class Efecto { SinRebote, Rebote };

/// A picture that follows its screen's press protocol. Whatever is added to it, such as a caption
/// or an icon, shrinks and grows with it. Its own scale belongs to the protocol.
class Boton : public engine::Group {
 public:
  Boton(engine::Stage& stage, Botonera& botonera, const engine::SizedPicture& imagen,
        Accion accion = {}, Efecto efecto = Efecto::SinRebote);

  [[nodiscard]] engine::Picture& imagen() const { return imagen_; }
  void setAccion(Accion accion) { accion_ = std::move(accion); }
  /// Puts a shadow text on its centre.
  void rotular(std::string_view texto, double tam);

  void armar();
  /// Touches pass through it until it is armed again.
  void desarmar(double alfa = 1);

 private:
  friend class Botonera;

  void hundir();
  void levantar() { setScale(1); }
  void rebotar(std::size_t tramo = 0);
  void actuar() const;

  engine::Picture& imagen_;
  Accion accion_;
  Efecto efecto_;
  engine::Job rebote_;
};

}  // namespace rojalia

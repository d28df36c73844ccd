#pragma once

#include "engine/display/group.h"
#include "engine/display/shapes.h"
#include "game/common/layout.h"
#include "game/menus/toolkit/botonera.h"

namespace rojalia {

/// Which side of the design canvas is fitted to the screen's.
enum class Ajuste { Ancho, Alto };

/// A group whose children are placed in design pixels from the centre of the screen.
class Lienzo : public engine::Group {
 public:
  Lienzo(engine::Stage& stage, Ajuste ajuste);

  /// The size of the screen in its units.
  [[nodiscard]] Vec2 pantalla() const { return pantalla_; }
  /// The point at these shares of the screen's width and height, from its top left corner.
  [[nodiscard]] Vec2 punto(Vec2 fraccion) const {
    return (fraccion - engine::kAnchorCentre) * pantalla_;
  }
  /// Adds a black rectangle over the whole screen.
  engine::Rectangle& crearVelo(double alfa);

 private:
  Vec2 pantalla_;
};

/// Puts a veil behind all that an overlay's view holds, and makes it the buttons' background.
void crearFondoOverlay(engine::Group& vista, Botonera& botonera, double alfa);

}  // namespace rojalia

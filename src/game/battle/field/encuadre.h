#pragma once

#include <optional>

#include "engine/core/vec2.h"

namespace rojalia {

/// What one move of a pinch asks of the camera.
struct PasoZoom {
  double factor;
  /// Shifts the world, so that it seems to grow about the fingers and not about its corner.
  engine::Vec2 desplazamiento;
};

/// `avance` is the motion of the two fingers' centre; all three are in screen units.
[[nodiscard]] std::optional<PasoZoom> obtenerZoom(engine::Vec2 avance, engine::Vec2 quieto,
                                                  engine::Vec2 movido);

/// The part of the world that is on the screen. It never shows an edge of the background.
class Encuadre {
 public:
  /// Starts centred, at the scale at which the background just covers the screen.
  Encuadre(engine::Vec2 fondo, engine::Vec2 pantalla);

  [[nodiscard]] double escalaFondo() const { return escalaFondo_; }
  [[nodiscard]] double zoom() const { return zoom_; }
  [[nodiscard]] double maxZoom() const { return maxZoom_; }
  /// Of the world's top left corner, in units of the background at zoom 1.
  [[nodiscard]] engine::Vec2 posicion() const { return posicion_; }
  /// Undoes the zoom for what should keep its size on the screen.
  [[nodiscard]] double contraZoom() const { return contraZoom_; }

  /// `avance` is in screen units.
  void arrastrar(engine::Vec2 avance);
  void ampliar(const PasoZoom& paso);

 private:
  void mover(engine::Vec2 desplazamiento);

  engine::Vec2 fondo_;
  double escalaFondo_;
  engine::Vec2 visible_;
  double maxZoom_;
  double zoom_ = 1;
  double contraZoom_ = 1;
  engine::Vec2 posicion_;
};

}  // namespace rojalia

#pragma once

#include "engine/core/vec2.h"
#include "game/battle/field/camino.h"

namespace rojalia {

/// How far an enemy walks in one frame at normal game speed.
[[nodiscard]] double pasoPorFrame(double velocidad);

/// A walk along a path, segment by segment. The speed is taken at the start of each segment, and
/// each vertex costs one frame spent exactly on it.
class Marcha {
 public:
  enum class Suceso { Nada, NuevoTramo, Final };

  /// Stands at the entrance.
  explicit Marcha(const Camino& camino) : camino_(&camino), posicion_(camino.vertice(1)) {}

  /// Starts the present segment, from wherever it stands.
  void salir(double velocidad);
  /// One frame. `velocidad` counts only if a new segment starts.
  Suceso avanzar(int velocidadJuego, double velocidad);

  [[nodiscard]] engine::Vec2 posicion() const { return posicion_; }
  /// The angle of the present segment.
  [[nodiscard]] double rumbo() const;
  [[nodiscard]] int capa() const { return camino_->capaHacia(numVertice_ + 1); }
  [[nodiscard]] double distanciaRestante() const {
    return camino_->longitudCamino() - distRecorrida();
  }

  /// Where a tower aims to meet the walker in `ms`, trusting its pace by `factor`.
  [[nodiscard]] engine::Vec2 prever(double ms, double factor = 1) const;

 private:
  [[nodiscard]] engine::Vec2 anterior() const { return camino_->vertice(numVertice_); }
  [[nodiscard]] engine::Vec2 destino() const { return camino_->vertice(numVertice_ + 1); }
  [[nodiscard]] double distRecorrida() const;

  const Camino* camino_;
  engine::Vec2 posicion_;
  /// The vertex at the start of the present segment, and the way from there to its end.
  int numVertice_ = 1;
  engine::Vec2 movimiento_;
  engine::Vec2 paso_;
  /// Its pace as the towers reckon it.
  double pxSec_ = 0;
  bool enElVertice_ = false;
};

}  // namespace rojalia

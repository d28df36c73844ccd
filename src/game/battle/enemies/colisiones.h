#pragma once

#include <functional>

#include "engine/sensors/sensor_world.h"
#include "game/battle/enemies/registro_enemigo.h"

namespace rojalia {

/// Tells tower ranges and mortar impacts of the enemies that enter and leave them. A body ends
/// with its node, and in silence.
class Colisiones {
 public:
  using Oyente = std::function<void(const EnemigoRef&, engine::OverlapPhase)>;
  using Forma = decltype(engine::SensorDef::shape);

  explicit Colisiones(engine::Group& vista);

  /// Gives an enemy a box the size of its figure.
  void agregar(const EnemigoRef& enemigo);
  void quitar(const RegistroEnemigo& enemigo) { mundo_.detach(enemigo.figura()); }
  /// Watches an area around `centro`.
  void vigilar(engine::Node& centro, const Forma& forma, Oyente oyente);

  /// Nobody is told of anything more.
  void terminar() { duenio_.remove(); }

  [[nodiscard]] std::size_t numCuerpos() const { return mundo_.sensorCount(); }

 private:
  engine::Node& duenio_;
  engine::SensorWorld mundo_;
};

}  // namespace rojalia

#pragma once

#include <map>

#include "engine/input/events.h"
#include "game/battle/field/campo.h"
#include "game/battle/field/encuadre.h"

namespace rojalia {

/// Lets the player drag the world with one finger and zoom it with two.
class Camara {
 public:
  Camara(Campo& campo, engine::Vec2 pantalla);

  /// Starts listening to the touches on the world.
  void activarZoom();

  [[nodiscard]] const Encuadre& encuadre() const { return encuadre_; }

 private:
  void tocar(const engine::Touch& toque);
  void mover(int dedo, engine::Vec2 posicion);

  Campo& campo_;
  Encuadre encuadre_;
  /// Where each finger is, by its id.
  std::map<int, engine::Vec2> puntos_;
};

}  // namespace rojalia

#pragma once

#include <memory>

#include "engine/core/vec2.h"
#include "game/battle/targeting/mira.h"
#include "game/content/torres.h"

namespace rojalia {

/// The record of a tower at one level. Its shots share it, so they fly on and hit as they were
/// fired when the tower is sold or upgraded.
struct RegistroTorre {
  TipoTorre tipo;
  int nivel;
  engine::Vec2 posicion;
  /// The height of its picture, by which muzzles are placed.
  double alto = 0;
  Mira mira;

  [[nodiscard]] const DatosTorre& datos() const { return torres::datos(tipo, nivel); }
};

using TorreRef = std::shared_ptr<const RegistroTorre>;

}  // namespace rojalia

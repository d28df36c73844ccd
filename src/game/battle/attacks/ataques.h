#pragma once

#include "engine/core/random.h"
#include "game/battle/attacks/impactos.h"
#include "game/battle/attacks/proyectiles.h"
#include "game/battle/sprites/efectos.h"

namespace rojalia {

/// What the five attacks are made of. It lasts as long as the battle, and so outlives every shot.
struct Arsenal {
  Proyectiles proyectiles;
  Impactos impactos;
  Efectos& efectos;
  SonidoBatalla& sonido;
  const RelojBatalla& reloj;
  engine::Random& azar;
};

/// Which shot this is of a tower that fires twice.
enum class Tiro { Primero, Segundo };

// Each attack fires at the tower's present target. Without one it only sounds. `rumbo` is the angle
// at which the turret points.

/// A fast straight bullet; at the last level three that fly as one.
void dispararMetralleta(Arsenal& arsenal, const TorreRef& torre, double rumbo);
/// A drop that swells, shrinks and slows its victim. A second shot is a spread.
void dispararChorro(Arsenal& arsenal, const TorreRef& torre, double rumbo, Tiro tiro);
/// A missile that homes in ever faster, trailing smoke.
void dispararMisil(Arsenal& arsenal, const TorreRef& torre, double rumbo, Tiro tiro);
/// A shell lobbed to where the target will be.
void dispararMortero(Arsenal& arsenal, const TorreRef& torre);

/// How many rings of drops an area tower throws in one burst.
[[nodiscard]] int anillosDeArea(int nivel);
/// The burst; it needs no target.
void lanzarArea(Arsenal& arsenal, const TorreRef& torre);

}  // namespace rojalia

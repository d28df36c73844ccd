#pragma once

#include "game/content/tipos.h"

namespace rojalia {

/// `danio` times the factor of a tower type against an enemy class.
[[nodiscard]] double calcularDanio(double danio, TipoTorre torre, ClaseEnemigo clase);

/// The share of an area burst that the enemy of that rank in the tower's queue takes, from 1.
[[nodiscard]] double factorArea(int rango);

/// The share of a mortar impact that the `cont`-th enemy it touches takes. `directo` is the enemy
/// that the shell was aimed at.
[[nodiscard]] double factorMortero(int cont, bool directo);

}  // namespace rojalia

#pragma once

#include "game/content/info_nivel.h"
#include "game/store/progreso.h"

namespace rojalia {

[[nodiscard]] double recursosIniciales(const InfoNivel& nivel, Dificultad dificultad);

/// What a win pays, graded by the lives that are left.
[[nodiscard]] Premio premioDeVictoria(const InfoNivel& nivel, Dificultad dificultad, int vidas,
                                      int monedasTiempo);

/// A loss pays only for the time played.
[[nodiscard]] int monedasDeDerrota(Dificultad dificultad, int monedasTiempo);

}  // namespace rojalia

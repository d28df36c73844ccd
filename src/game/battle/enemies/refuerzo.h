#pragma once

#include "game/content/enemigos.h"

namespace rojalia {

/// The stats of a kind in battle: some colours and expert mode raise its health, its health bar
/// and what it pays.
[[nodiscard]] DatosEnemigo datosReforzados(TipoEnemigo tipo, Dificultad dificultad);

}  // namespace rojalia

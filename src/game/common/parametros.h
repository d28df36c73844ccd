#pragma once

#include <optional>

#include "game/content/tipos.h"

namespace rojalia {

/// Which battle to play: the parameters of `cargando`, `mainGame` and `reiniciar`.
struct ParametrosPartida {
  int nivel = 1;
  Dificultad dificultad = Dificultad::Normal;
  /// Records waves instead of playing them.
  bool test = false;

  bool operator==(const ParametrosPartida&) const = default;
};

struct ParametrosMenuPrincipal {
  /// On the way back from a battle, the world at which the level select opens.
  std::optional<int> mundo;
};

struct ParametrosGanada {
  int monedasAnt = 0;
  int monedasPartida = 0;
  int diamantesAnt = 0;
  int diamantesPartida = 0;
  int estrellas = 0;
  int nivel = 1;
  Dificultad dificultad = Dificultad::Normal;
  /// That of the music before the battle faded it out.
  double volumen = 0;
};

struct ParametrosPerdida {
  int monedasAnt = 0;
  int monedasPartida = 0;
  /// That of the music before the battle faded it out.
  double volumen = 0;
};

}  // namespace rojalia

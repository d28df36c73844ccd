#pragma once

#include <compare>
#include <span>
#include <vector>

#include "game/content/tipos.h"

namespace rojalia {

/// A kind of enemy, as a wave or a truck's cargo names it.
struct TipoEnemigo {
  ClaseEnemigo clase;
  int nivel;
  ColorEnemigo color = ColorEnemigo::Normal;

  // NOLINTNEXTLINE(modernize-use-nullptr): it mistakes the 0 that an ordering is compared with.
  auto operator<=>(const TipoEnemigo&) const = default;
};

/// One level of an enemy class, before colour and difficulty make it stronger.
struct DatosEnemigo {
  double vida;
  /// Half the length of the health bar.
  double anchoVida;
  /// In units of `enemigos::kPixelesPorSegundo`.
  double velocidad;
  double velocidadLento;
  /// The lives it takes at the exit.
  int danio;
  /// The money it pays when it is hit down.
  double recursos;
  /// The number of directions in which it is drawn.
  int angulos;
  /// What a truck releases, in order.
  std::span<const TipoEnemigo> unidades;
};

}  // namespace rojalia

namespace rojalia::enemigos {

/// The pace of an enemy of speed 1.
inline constexpr double kPixelesPorSegundo = 102;

[[nodiscard]] const DatosEnemigo& datos(ClaseEnemigo clase, int nivel);

/// Whether the game has stats and pictures for this kind.
[[nodiscard]] bool existe(TipoEnemigo tipo);
/// Every kind that exists.
[[nodiscard]] std::vector<TipoEnemigo> todos();

}  // namespace rojalia::enemigos

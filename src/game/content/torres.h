#pragma once

#include <array>
#include <optional>

#include "game/content/tipos.h"

namespace rojalia {

/// One level of a tower type. Distances are world pixels, times are milliseconds of battle time.
struct DatosTorre {
  /// The radius of its range.
  double area;
  /// Hit points per hit, before the factors of the battle.
  double danio;
  /// The reload time.
  double frecuencia;
  /// What this level costs: to build it at level 1, to upgrade to it above.
  int precio;
  /// One pass of each of the tower's animations; 0 for one picture per frame.
  double velocidadGiro = 0;
  /// Of a straight shot, pixels per millisecond; of a missile without a target, per frame.
  double velocidad = 0;
  /// The steps of a lob.
  int numPuntos = 0;
  /// Between the two shots of a tower that fires twice.
  std::optional<double> delayDoble;
};

/// The highest level that the player owns of each tower type, by `indice`; 0 for a locked one.
using NivelesTorres = std::array<int, kTiposTorre.size()>;

}  // namespace rojalia

namespace rojalia::torres {

[[nodiscard]] const DatosTorre& datos(TipoTorre tipo, int nivel);

/// The build price.
[[nodiscard]] int recursos(TipoTorre tipo);
/// The price of the upgrade from `nivel` to the next.
[[nodiscard]] int recursosMejora(TipoTorre tipo, int nivel);
/// What selling pays back: a share of all that the tower has cost.
[[nodiscard]] double reembolso(TipoTorre tipo, int nivel);

}  // namespace rojalia::torres

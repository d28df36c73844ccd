#pragma once

#include <array>
#include <optional>

#include "game/content/torres.h"
#include "support/rig.h"

// The scripted player in one battle. It acts by touches alone, on what a person knows: the map
// with its roads and slots, the towers' stats, its money, and the enemies it has seen walk.
namespace rojalia {

/// How the player holds itself back, to show what a level asks for.
struct Estilo {
  /// The most towers that it builds.
  int maxTorres = 1'000;
  /// The highest level that it upgrades to, below what the store offers.
  int maxNivel = kNivelMaximoTorre;
  /// A tower type that it never builds.
  std::optional<TipoTorre> sinTipo;
};

struct Resultado {
  bool ganada = false;
  int vidas = 0;
  int vidaTotal = 0;
  /// Frames of battle time from Start to the result, as they pass at normal speed.
  long frames = 0;
  /// Built by type, by `indice`.
  std::array<int, kTiposTorre.size()> construidas{};
};

/// The highest level of each tower type that the store says the player owns.
[[nodiscard]] NivelesTorres nivelesPropios(Rig& rig);

/// Whether the player writes to stderr how each wave begins.
void trazarOleadas(bool activar);

/// From now on, adds to `frames` the battle time that passes between Start and the result.
void contarFrames(Rig& rig, long& frames);

/// Plays the battle that the rig shows, from before Start (or wherever a tutorial left it) to its
/// result, and waits until the result's buttons can be tapped.
[[nodiscard]] Resultado jugarBatalla(Rig& rig, const Estilo& estilo);

}  // namespace rojalia

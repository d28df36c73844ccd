#pragma once

#include "game/battle/time/reloj_batalla.h"
#include "game/common/parametros.h"
#include "game/content/info_nivel.h"
#include "game/store/progreso.h"

namespace rojalia {

/// What the player takes home from a battle. A reward is stored whole or not at all, and one that
/// could not be stored is reported as nothing won.
class Botin {
 public:
  Botin(const ParametrosPartida& partida, const InfoNivel& nivel, Progreso& progreso);

  /// From now on the time played earns coins.
  void contarMonedasTiempo(engine::Node& duenio, const RelojBatalla& reloj);

  [[nodiscard]] ParametrosGanada cobrarVictoria(int vidas);
  [[nodiscard]] ParametrosPerdida cobrarDerrota();

 private:
  ParametrosPartida partida_;
  const InfoNivel& nivel_;
  Progreso& progreso_;
  int monedasTiempo_ = 0;
};

}  // namespace rojalia

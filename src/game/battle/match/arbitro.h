#pragma once

#include "game/battle/aviso.h"
#include "game/battle/enemies/horda.h"
#include "game/battle/match/botin.h"
#include "game/battle/match/marcador.h"
#include "game/battle/sound/sonido_batalla.h"
#include "game/common/navegador.h"

namespace rojalia {

/// Keeps the score as enemies leave play, and ends the battle, once. The field plays on under the
/// overlay that shows the result.
class Arbitro {
 public:
  Arbitro(engine::Node& duenio, Marcador& marcador, Botin& botin, SonidoBatalla& sonido,
          Navegador& navegador, ControlesPartida& controles);

  Aviso<> alDecidir;

  /// A kill pays money and an escape costs lives; the last life lost ends the battle.
  void anotar(const RegistroEnemigo& enemigo, Baja baja);
  /// No enemy is left. It comes too late once the battle is lost.
  void partidaGanada();
  /// It goes on keeping the score, but the battle is never won or lost.
  void renunciar() { decidida_ = true; }

 private:
  void partidaPerdida();
  /// Returns false if the battle was decided before.
  bool decidir();

  engine::Node& duenio_;
  Marcador& marcador_;
  Botin& botin_;
  SonidoBatalla& sonido_;
  Navegador& navegador_;
  ControlesPartida& controles_;
  bool decidida_ = false;
};

}  // namespace rojalia

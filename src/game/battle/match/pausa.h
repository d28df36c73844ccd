#pragma once

#include "game/battle/aviso.h"
#include "game/battle/time/reloj_batalla.h"
#include "game/common/navegador.h"

namespace rojalia {

/// The ways out of the play, for a while or for good, and what the overlays may ask in return.
class Pausa : public ControlesPartida {
 public:
  Pausa(const ParametrosPartida& partida, RelojBatalla& reloj, Navegador& navegador);

  /// With true as the battle freezes, and with false as it goes on.
  Aviso<bool> alCambiar;

  /// Freezes the battle under the pause overlay, and returns whether it did.
  bool pausarPartida();
  /// Once the battle is decided, a pause overlay would replace the result.
  void prohibir() { prohibida_ = true; }

  void reanudarPartida() override;
  void reiniciarPartida() override;
  void salirPartida() override;

 private:
  void congelarPartida(bool congelada);

  ParametrosPartida partida_;
  RelojBatalla& reloj_;
  Navegador& navegador_;
  bool prohibida_ = false;
};

}  // namespace rojalia

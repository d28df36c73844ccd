/*
 * Freezes and resumes the battle and leads out of it, keeping the clock, the listeners and the
 * overlay in step.
 */
#include "game/battle/match/pausa.h"

namespace rojalia {
namespace {

constexpr double kMsFundidoPausa = 300;
constexpr double kMsFundidoReinicio = 650;
constexpr double kMsFundidoSalida = 700;

}  // namespace

Pausa::Pausa(const ParametrosPartida& partida, RelojBatalla& reloj, Navegador& navegador)
    : partida_(partida), reloj_(reloj), navegador_(navegador) {}

bool Pausa::pausarPartida() {
  // A battle that is already frozen is refused, so a second overlay is never requested.
  if (prohibida_ || reloj_.enPausa()) return false;
  congelarPartida(true);
  navegador_.mostrarPausa(*this, kMsFundidoPausa);
  return true;
}

void Pausa::reanudarPartida() {
  congelarPartida(false);
}

void Pausa::reiniciarPartida() {
  navegador_.irAReiniciar(partida_, kMsFundidoReinicio);
}

void Pausa::salirPartida() {
  navegador_.irAMenuPrincipal({.mundo = mundoDe(partida_.nivel)}, kMsFundidoSalida);
}

void Pausa::congelarPartida(bool congelada) {
  // The clock changes first, so listeners that ask it find the new state.
  reloj_.setPausa(congelada);
  alCambiar(congelada);
}

}  // namespace rojalia

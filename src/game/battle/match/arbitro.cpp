/*
 * Applies each enemy's departure to the score and closes the battle with a victory or a defeat.
 * Both endings pass through decidir first, then collect the reward, turn the music off and show
 * the result after a delay.
 */
#include "game/battle/match/arbitro.h"

#include <utility>

namespace rojalia {
namespace {

// In both endings the result waits 100 ms longer than the time given to the music.
constexpr double kMsMusicaVictoria = 1400;
constexpr double kMsHastaGanada = 1500;
constexpr double kMsMusicaDerrota = 500;
constexpr double kMsHastaPerdida = 600;
constexpr double kMsFundidoResultado = 1100;

}  // namespace

Arbitro::Arbitro(engine::Node& duenio, Marcador& marcador, Botin& botin, SonidoBatalla& sonido,
                 Navegador& navegador, ControlesPartida& controles)
    : duenio_(duenio),
      marcador_(marcador),
      botin_(botin),
      sonido_(sonido),
      navegador_(navegador),
      controles_(controles) {}

void Arbitro::anotar(const RegistroEnemigo& enemigo, Baja baja) {
  if (baja == Baja::Derribado) {
    marcador_.sumarRecursos(enemigo.datos().recursos);
  } else {
    marcador_.restarVida(enemigo.datos().danio);
    // Marcador stops at 0, so equality is enough. Later escapes come here again, and decidir turns
    // them away.
    if (marcador_.vidaJugador() == 0) partidaPerdida();
  }
}

void Arbitro::partidaGanada() {
  // Deciding comes before collecting, so a battle is paid only once.
  if (!decidir()) return;
  ParametrosGanada resultado = botin_.cobrarVictoria(marcador_.vidaJugador());
  resultado.volumen = sonido_.apagarMusica(kMsMusicaVictoria);
  duenio_.after(kMsHastaGanada, [this, resultado] {
    navegador_.mostrarGanada(controles_, resultado, kMsFundidoResultado);
  });
}

void Arbitro::partidaPerdida() {
  if (!decidir()) return;
  ParametrosPerdida resultado = botin_.cobrarDerrota();
  resultado.volumen = sonido_.apagarMusica(kMsMusicaDerrota);
  duenio_.after(kMsHastaPerdida, [this, resultado] {
    navegador_.mostrarPerdida(controles_, resultado, kMsFundidoResultado);
  });
}

bool Arbitro::decidir() {
  // The flag is set before the signal goes out, so a listener that leads back here finds the
  // battle already decided.
  if (std::exchange(decidida_, true)) return false;
  alDecidir();
  return true;
}

}  // namespace rojalia

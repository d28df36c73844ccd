/*
 * Works out and stores the reward of a battle: the coins gathered over time are added up frame by
 * frame, and then go into the sum for a victory or a defeat.
 */
#include "game/battle/match/botin.h"

#include "game/battle/match/recompensa.h"

namespace rojalia {
namespace {

constexpr int kFramesPorMoneda = 50;

}  // namespace

Botin::Botin(const ParametrosPartida& partida, const InfoNivel& nivel, Progreso& progreso)
    : partida_(partida), nivel_(nivel), progreso_(progreso) {}

void Botin::contarMonedasTiempo(engine::Node& duenio, const RelojBatalla& reloj) {
  // The lambda is mutable because it carries its own cadence from frame to frame. A second call
  // would add a second counter and pay the time twice.
  reloj.cadaFrame(duenio, [this, moneda = Cadencia(kFramesPorMoneda)](int velocidad) mutable {
    if (moneda.avanzar(velocidad)) ++monedasTiempo_;
    return engine::Step::Continue;
  });
}

ParametrosGanada Botin::cobrarVictoria(int vidas) {
  const Premio premio = premioDeVictoria(nivel_, partida_.dificultad, vidas, monedasTiempo_);
  // The balances must be read before the reward is stored, or the result would count it in the old
  // amounts.
  ParametrosGanada resultado{.monedasAnt = progreso_.saldo(Divisa::Monedas),
                             .diamantesAnt = progreso_.saldo(Divisa::Diamantes),
                             .estrellas = premio.estrellas,
                             .nivel = partida_.nivel,
                             .dificultad = partida_.dificultad};
  // If storing fails, the stars are still reported, but no coins or diamonds.
  if (progreso_.guardarVictoria(partida_.nivel, premio)) {
    resultado.monedasPartida = premio.monedas;
    resultado.diamantesPartida = premio.diamantes;
  }
  return resultado;
}

ParametrosPerdida Botin::cobrarDerrota() {
  const int monedas = monedasDeDerrota(partida_.dificultad, monedasTiempo_);
  ParametrosPerdida resultado{.monedasAnt = progreso_.saldo(Divisa::Monedas)};
  if (progreso_.acreditar({.divisa = Divisa::Monedas, .cantidad = monedas})) {
    resultado.monedasPartida = monedas;
  }
  return resultado;
}

}  // namespace rojalia

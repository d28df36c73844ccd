/*
 * Keeps the enemies within a tower's reach and the one it aims at, preferring the one with the
 * least way left to go. The target has three states: none, an enemy, or a change that is due,
 * which lasts until the next call to choose.
 */
#include "game/battle/targeting/mira.h"

#include <algorithm>

namespace rojalia {
namespace {

double distanciaRestante(const EnemigoRef& enemigo) {
  return enemigo->marcha().distanciaRestante();
}

}  // namespace

bool Mira::enemigoEntra(const EnemigoRef& enemigo) {
  colaEnemigos_.push_back(enemigo);
  const EnemigoRef actual = objetivo();
  // A tie keeps the current target. While a change is due the newcomer only queues, and the coming
  // choice will weigh it with the rest.
  const bool loReleva = actual ? distanciaRestante(enemigo) < distanciaRestante(actual)
                               : std::holds_alternative<SinObjetivo>(target_);
  if (loReleva) target_ = enemigo;
  return loReleva;
}

void Mira::enemigoSale(const RegistroEnemigo& enemigo) {
  const auto esEl = [&enemigo](const EnemigoRef& otro) { return otro.get() == &enemigo; };
  if (std::erase_if(colaEnemigos_, esEl) == 0) return;
  // Any queued enemy that leaves calls for a new choice, even if it was not the target.
  target_ = colaEnemigos_.empty() ? Target{SinObjetivo{}} : Target{Cambio{}};
}

bool Mira::elegirObjetivo() {
  if (!std::holds_alternative<Cambio>(target_)) return false;
  // The queue is not empty here, as a change is set only when somebody is left in it.
  target_ = *std::ranges::min_element(colaEnemigos_, {}, distanciaRestante);
  return true;
}

EnemigoRef Mira::objetivo() const {
  const auto* enemigo = std::get_if<EnemigoRef>(&target_);
  return enemigo != nullptr ? *enemigo : nullptr;
}

}  // namespace rojalia

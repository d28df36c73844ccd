/*
 * Runs the fades and the pop-in of menu nodes as tweens, handing the caller's callback to the
 * tween as its completion step.
 */
#include "game/menus/toolkit/transiciones.h"

#include <utility>

namespace rojalia {
namespace {

void fundir(engine::Node& capa, bool entra, double ms, std::function<void()> despues) {
  // A fade still under way is dropped first, or two tweens would pull the alpha in opposite
  // directions.
  capa.cancelTweens();
  capa.setInputEnabled(entra);
  capa.tween({.ms = ms, .alpha = entra ? 1 : 0, .onComplete = std::move(despues)});
}

}  // namespace

void aparecer(engine::Node& capa, double ms, std::function<void()> despues) {
  fundir(capa, true, ms, std::move(despues));
}

void desaparecer(engine::Node& capa, double ms, std::function<void()> despues) {
  fundir(capa, false, ms, std::move(despues));
}

void brotar(engine::Node& nodo, double desde, double ms, std::function<void()> despues) {
  nodo.setScale(desde);
  nodo.tween({.ms = ms,
              .scale = engine::uniform(1),
              .easing = engine::Easing::OutBack,
              .onComplete = std::move(despues)});
}

}  // namespace rojalia

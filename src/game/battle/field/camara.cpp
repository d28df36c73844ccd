/*
 * Touches on the world become changes to encuadre_, which is then applied to the field: one finger
 * drags, two zoom.
 */
#include "game/battle/field/camara.h"

#include <utility>

namespace rojalia {
namespace {

constexpr std::size_t kDedosDeUnPellizco = 2;

}  // namespace

Camara::Camara(Campo& campo, engine::Vec2 pantalla)
    : campo_(campo), encuadre_(campo.tamanio(), pantalla) {
  campo_.encuadrar(encuadre_);
}

void Camara::activarZoom() {
  campo_.grupoMundo().onTouch("camara", [this](const engine::Touch& toque) {
    tocar(toque);
    return true;
  });
}

void Camara::tocar(const engine::Touch& toque) {
  if (toque.phase == engine::TouchPhase::Moved) {
    // A finger that was not taken in, such as a third one, moves nothing.
    if (puntos_.contains(toque.id)) mover(toque.id, toque.position);
    return;
  }
  // Whatever is not a move ends the finger's old entry; a new touch then starts afresh.
  puntos_.erase(toque.id);
  if (toque.phase == engine::TouchPhase::Began && puntos_.size() < kDedosDeUnPellizco) {
    puntos_[toque.id] = toque.position;
    campo_.grupoMundo().takeFocus(toque);
  }
}

void Camara::mover(int dedo, engine::Vec2 posicion) {
  // Stores the new place and yields the way from the old one, so each move counts once.
  const engine::Vec2 avance = posicion - std::exchange(puntos_[dedo], posicion);
  if (puntos_.size() == 1) encuadre_.arrastrar(avance);
  for (const auto& [otro, quieto] : puntos_) {
    if (otro == dedo) continue;
    // The centre of two fingers moves half as far as the one that moved.
    if (const auto paso = obtenerZoom(avance / 2, quieto, posicion)) encuadre_.ampliar(*paso);
  }
  campo_.encuadrar(encuadre_);
}

}  // namespace rojalia

/*
 * Ties sprites, which run on the engine's clock, to the battle by hooks that look at the battle
 * clock. Turning swaps the sequence under a sprite without losing its place, while the other
 * functions leave a callback on it that skips entries, holds it in a pause or waits for its end.
 * Those callbacks keep references, so the clock must outlive them.
 */
#include "game/battle/sprites/animacion.h"

#include <utility>

#include "game/content/direccion.h"

namespace rojalia {

using engine::Sprite;
using engine::Step;

void orientar(Sprite& sprite, double grados) {
  const auto& secuencias = sprite.sheet().sequences;
  const Direccion direccion = direccionGrados(grados, static_cast<int>(secuencias.size()));
  const engine::Sequence& nueva = secuencias.at(static_cast<std::size_t>(direccion.numero));
  // Already facing that way: going on would set the same sequence again for nothing.
  if (&nueva == &sprite.sequence()) return;

  // Read before the switch and put back after it, so a runner at entry 7 goes on from entry 7 in
  // the new direction.
  const int entrada = sprite.entry();
  const bool enMarcha = sprite.isPlaying();
  sprite.setSequence(nueva.name);
  sprite.setEntry(entrada);
  if (enMarcha) sprite.play();
}

void seguirVelocidad(Sprite& sprite, const RelojBatalla& reloj) {
  sprite.setListener([&sprite, &reloj](engine::SpriteEvent evento) {
    if (evento == engine::SpriteEvent::Began || reloj.velocidadJuego() < 2) return;
    // A sequence played once stops at its last entry, which must show like the others.
    const bool unaVez = sprite.sequence().repeat == engine::Repeat::Once;
    // A looping sequence wraps round: of 8 entries, 7 moves on to 8, and 8 to 1.
    sprite.setEntry(unaVez ? sprite.entry() + 1 : sprite.entry() % sprite.entryCount() + 1);
  });
}

void reproducirSinPausas(Sprite& sprite, const RelojBatalla& reloj) {
  sprite.play();
  sprite.everyFrame([&sprite, &reloj] {
    const bool fin = reloj.escenaTerminada() || sprite.hasEnded();
    if (fin || reloj.enPausa()) {
      sprite.pause();
    } else if (!sprite.isPlaying()) {
      sprite.play();
    }
    return fin ? Step::Done : Step::Continue;
  });
}

void alAcabar(Sprite& sprite, const RelojBatalla& reloj, std::function<void()> accion) {
  reloj.cadaFrame(sprite, [&sprite, accion = std::move(accion)](int /*velocidad*/) {
    if (!sprite.hasEnded()) return Step::Continue;
    // The action may remove the sprite, so nothing touches it afterwards. Done keeps the action
    // from running twice.
    accion();
    return Step::Done;
  });
}

}  // namespace rojalia

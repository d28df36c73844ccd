#pragma once

#include <functional>

#include "engine/display/sprite.h"
#include "game/battle/time/reloj_batalla.h"

// Sprites play on the engine's clock. These make one face a way and follow battle time.

namespace rojalia {

/// Turns a sprite that has one sequence per direction to the nearest of them, in mid-stride.
void orientar(engine::Sprite& sprite, double grados);

/// At double speed the sprite skips every other entry.
void seguirVelocidad(engine::Sprite& sprite, const RelojBatalla& reloj);

/// Plays the sprite, but not while the battle is paused.
void reproducirSinPausas(engine::Sprite& sprite, const RelojBatalla& reloj);

/// Calls `accion` on the first frame of battle time that finds the sprite ended: it has shown its
/// last entry for that entry's share of the time.
void alAcabar(engine::Sprite& sprite, const RelojBatalla& reloj, std::function<void()> accion);

}  // namespace rojalia

#pragma once

#include "game/battle/main_game.h"
#include "support/rig.h"

// Playing a battle by touches alone, as a player does. Slots are numbered from 1.
namespace rojalia {

/// Throws when no battle is shown.
[[nodiscard]] MainGame& battle(Rig& rig);
[[nodiscard]] Hueco& slot(Rig& rig, int number);

void tapStart(Rig& rig);
/// Returns once the speed has changed.
void tapSpeed(Rig& rig);
/// Returns once the overlay is fully shown.
void tapPause(Rig& rig);

/// Drags the world until a point of it is as near the middle of the screen as it can get.
void lookAt(Rig& rig, Vec2 point);
/// Taps a slot, or its tower, where no neighbour is in the way.
void tapSlot(Rig& rig, int number);
/// Looks at the slot, taps it and waits until its ring is open.
void openRing(Rig& rig, int number);
/// Taps the item whose picture is `name` + ".png": "misil", "tick", "nl2", "vender".
void tapRingItem(Rig& rig, std::string_view name);
/// Closes a ring that is still open, and waits until it is gone.
void closeRing(Rig& rig);

// Each goes through a whole ring, in about 40 frames, and returns whether the game allowed it.
bool buildTower(Rig& rig, int number, TipoTorre type);
bool upgradeTower(Rig& rig, int number);
bool sellTower(Rig& rig, int number);

/// Gives the player every tower type up to this level, for battles that are opened afterwards.
void ownTowers(Rig& rig, int level);

}  // namespace rojalia

#pragma once

#include "support/rig.h"

// The two tutorials by taps alone, as a new player gets through them: by what is on the screen.
namespace rojalia {

/// The point just ahead of a hand's fingertip.
[[nodiscard]] Vec2 pointedAt(const engine::Picture& hand);

/// Whether a mascot's line or a note is on the screen.
[[nodiscard]] bool showsLine(Rig& rig);
/// Taps where the hand points, or anywhere if there is none, and lets the buttons slide out.
void followHand(Rig& rig);
/// Follows the hand once, and sits through the wave that this may start. Returns whether the
/// tutorial has another line.
bool nextLine(Rig& rig);
/// The rest of the tour, or of the battle tutorial.
void followTutorial(Rig& rig);

/// From the main menu of a first launch through both tutorials. It leaves the battle of level 1
/// with five towers built, in the countdown of wave 6.
void finishBothTutorials(Rig& rig);

}  // namespace rojalia

/*
 * Plays the tutorials by looking at the screen afresh at each step: find a hand, tap beside it,
 * wait, and see whether a line is still up.
 */
#include "support/tutorial_taps.h"

#include <stdexcept>

#include "game/battle/tutorial/tutorial.h"
#include "support/menu_taps.h"

namespace rojalia {
namespace {

/// From a hand's centre, in lengths of the hand.
constexpr double kReach = 0.75;
constexpr double kSlideMs = Anillo::kMsDeslizar + 2 * kFrameMs;
constexpr double kLongestWaveMs = 60'000;
constexpr int kMostLines = 100;

}  // namespace

Vec2 pointedAt(const engine::Picture& hand) {
  const Vec2 direction = hand.path().ends_with("manoizda.png")   ? Vec2{-1, 0}
                         : hand.path().ends_with("manodcha.png") ? Vec2{1, 0}
                                                                 : Vec2{0, -1};
  const engine::Rect bounds = hand.boundsOnStage();
  // Half a length from the centre is the edge, so 0.75 lands a quarter beyond it: a hand 40 wide,
  // centred at x = 100 and pointing left, gives 100 - 40 * 0.75 = 70.
  return bounds.centre() + bounds.size() * direction * kReach;
}

bool showsLine(Rig& rig) {
  return !shown<Cuadro>(rig.stage().root()).empty();
}

void followHand(Rig& rig) {
  const auto hands = rig.pictures("dialogos/mano");
  rig.tap(hands.empty() ? rig.servicios().layout.centro : pointedAt(*hands.front()));
  if (!hands.empty()) rig.wait(kSlideMs);
}

bool nextLine(Rig& rig) {
  followHand(rig);
  for (Tutorial* tutorial : shown<Tutorial>(rig.stage().root())) {
    // During a wave the tutorial is shown without a line, which would otherwise read as its end.
    rig.waitUntil([tutorial] { return !shown<Cuadro>(*tutorial).empty(); }, kLongestWaveMs);
  }
  return showsLine(rig);
}

void followTutorial(Rig& rig) {
  for (int line = 0; nextLine(rig); ++line) {
    // Reached when the 101st step still finds a line, so that a loop ends in an error.
    if (line == kMostLines) throw std::runtime_error("following the hand leads nowhere");
  }
}

void finishBothTutorials(Rig& rig) {
  followTutorial(rig);
  openWorld(rig, mundoDe(kNivelDelTutorial));
  enterLevel(rig, {.nivel = kNivelDelTutorial});
  followTutorial(rig);
}

}  // namespace rojalia

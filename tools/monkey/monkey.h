#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "support/fake_app_store.h"
#include "support/rig.h"

namespace rojalia {

struct Shown {
  engine::Platform platform;
  std::string screen;
  bool fading;

  auto operator<=>(const Shown&) const = default;
};

/// Events sent while each kind of screen was shown, on each platform, and whether it was fading.
using Coverage = std::map<Shown, long>;

/// One run of the game, on a device and with progress that the seed chooses, in the hands of
/// someone who touches everything and never waits for a fade. Throws when something is wrong.
class Monkey {
 public:
  explicit Monkey(std::uint64_t seed);

  /// Returns the number of events sent, which is fewer when the monkey has quit the game.
  long play(long events, Coverage& coverage);

 private:
  [[nodiscard]] RigOptions chooseDevice(std::uint64_t seed);
  void chooseProgress();
  [[nodiscard]] bool oneIn(int chances) { return random_.between(1, chances) == 1; }
  template <class Range>
  [[nodiscard]] auto anyOf(const Range& choices) {
    return choices[static_cast<std::size_t>(
        random_.between(0, static_cast<int>(std::size(choices)) - 1))];
  }
  [[nodiscard]] Vec2 anywhere();
  [[nodiscard]] Vec2 somethingThatListens();

  void act();
  void answerAsAppStore();
  void enterBattle();
  void decideBattle();
  [[nodiscard]] std::string screen();
  void checkStore();

  engine::Random random_;
  FakeAppStore appStore_;
  Rig rig_;
};

}  // namespace rojalia

// monkey EVENTS [FIRST_SEED]: sends random input through run after run of the game.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>

#include "monkey.h"

int main(int argc, char** argv) {
  constexpr long kEventsPerRun = 20'000;
  std::uint64_t seed = argc > 2 ? std::stoull(argv[2]) : 1;
  rojalia::Coverage coverage;
  try {
    for (long left = argc > 1 ? std::stol(argv[1]) : kEventsPerRun; left > 0; ++seed) {
      // Printed first, because a sanitizer ends the process without a word from us.
      fmt::print(stderr, "seed {}\n", seed);
      left -= rojalia::Monkey(seed).play(std::min(left, kEventsPerRun), coverage);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "monkey: {}\n", error.what());
    return EXIT_FAILURE;
  }
  for (const auto& [screen, events] : coverage) fmt::print("{} {}\n", screen, events);
  return EXIT_SUCCESS;
}

// monkey [EVENTS [FIRST_SEED]]: sends random input through run after run of the game, one seed a
// run, and prints how many events each screen took on each platform.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "monkey.h"

namespace {

std::string_view nameOf(engine::Platform platform) {
  switch (platform) {
    case engine::Platform::Desktop: return "desktop";
    case engine::Platform::Android: return "android";
    case engine::Platform::Ios: return "ios";
  }
  return "?";
}

}  // namespace

int main(int argc, char** argv) {
  constexpr long kEventsPerRun = 20'000;
  if (argc > 3 || (argc > 1 && std::string_view(argv[1]).starts_with('-'))) {
    fmt::print(stderr, "usage: monkey [EVENTS [FIRST_SEED]]\n");
    return argc == 2 && std::string_view(argv[1]) == "--help" ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  rojalia::Coverage coverage;
  try {
    std::uint64_t seed = argc > 2 ? std::stoull(argv[2]) : 1;
    for (long left = argc > 1 ? std::stol(argv[1]) : kEventsPerRun; left > 0; ++seed) {
      // Printed first, because a sanitizer ends the process without a word from us.
      fmt::print(stderr, "seed {}\n", seed);
      left -= rojalia::Monkey(seed).play(std::min(left, kEventsPerRun), coverage);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "monkey: {}\n", error.what());
    return EXIT_FAILURE;
  }
  for (const auto& [shown, events] : coverage) {
    fmt::print("{} {}{} {}\n", nameOf(shown.platform), shown.screen, shown.fading ? " fading" : "",
               events);
  }
  return EXIT_SUCCESS;
}

#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// Gives the same numbers for the same seed with every compiler, which the standard library's
/// distributions do not.
class Random {
 public:
  explicit Random(std::uint64_t seed) : generator_(seed) {}

  /// A whole number from `low` to `high`, both included.
  int between(int low, int high) {
    const auto choices = static_cast<std::uint64_t>(high - low) + 1;
    return low + static_cast<int>(generator_() % choices);
  }

  /// A real number from 0 up to, but not including, 1.
  double unit() { return static_cast<double>(generator_() >> 11) * 0x1p-53; }

 private:
  std::mt19937_64 generator_;
};

}  // namespace engine

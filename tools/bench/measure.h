#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

[[nodiscard]] double millisecondsOf(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

[[nodiscard]] inline double percentile(std::vector<double> samples, double percent) {
  std::ranges::sort(samples);
  return samples.at(
      static_cast<std::size_t>(static_cast<double>(samples.size() - 1) * percent / 100));
}

/// A figure of the kernel's account of this process, such as "VmRSS:".
[[nodiscard]] inline double megabytesOf(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (double kilobytes = 0; word == field && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error("cannot read " + field);
}

}  // namespace bench

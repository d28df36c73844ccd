#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

/// The middle sample; of an even count, the mean of the two middle ones.
[[nodiscard]] inline double median(std::vector<double> samples) {
  std::ranges::sort(samples);
  const std::size_t half = samples.size() / 2;
  return samples.size() % 2 ? samples.at(half) : (samples.at(half - 1) + samples.at(half)) / 2;
}

/// The change from one sample to the next that most pairs of samples agree on: the median of the
/// slopes between every two of them (Theil and Sen's), which a few odd samples cannot move.
[[nodiscard]] inline double robustSlope(const std::vector<double>& samples) {
  std::vector<double> slopes;
  for (std::size_t from = 0; from < samples.size(); ++from) {
    for (std::size_t to = from + 1; to < samples.size(); ++to)
      slopes.push_back((samples[to] - samples[from]) / static_cast<double>(to - from));
  }
  return median(std::move(slopes));
}

/// A figure of the kernel's account of this process, such as "VmRSS:".
[[nodiscard]] inline double megabytesOf(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (double kilobytes = 0; word == field && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error("cannot read " + field);
}

/// The resident memory once the allocator has handed back to the system what it holds free. Left
/// alone, glibc keeps some of the buffers that were freed, more at one moment than at another, and
/// the reading would step by some 25 MB with nothing held.
[[nodiscard]] inline double settledResidentMegabytes() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
  return megabytesOf("VmRSS:");
}

}  // namespace bench

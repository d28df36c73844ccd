#pragma once

#include <chrono>

namespace desktop {

/// Sleeps between frames so that they come at a steady rate, whatever the monitor's.
class FramePacer {
 public:
  explicit FramePacer(int framesPerSecond);

  /// Waits for the next frame, and returns the milliseconds by which the game's clock advances.
  double wait();

 private:
  using Clock = std::chrono::steady_clock;

  Clock::duration period_;
  Clock::time_point due_ = Clock::now();
};

}  // namespace desktop

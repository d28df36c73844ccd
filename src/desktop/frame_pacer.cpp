#include "desktop/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace desktop {

using namespace std::chrono_literals;

FramePacer::FramePacer(int framesPerSecond) : period_(Clock::duration(1s) / framesPerSecond) {}

double FramePacer::wait() {
  // Building a scene takes long, and its fade must not be over by the time that it shows.
  constexpr Clock::duration kLongestFrame = 100ms;

  due_ += period_;
  Clock::duration elapsed = period_;
  if (const auto late = Clock::now() - due_; late > period_) {
    // Frames that are lost are not made up for, but the clock keeps up with the wall's.
    due_ += late;
    elapsed = std::min(period_ + late, kLongestFrame);
  }
  std::this_thread::sleep_until(due_);
  return std::chrono::duration<double, std::milli>(elapsed).count();
}

}  // namespace desktop

#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

/// The parts of a frame, in the order in which they run.
enum class Phase { Timers, Tweens, Sprites, Tasks, Sensors };

enum class Step { Continue, Done };
using Task = std::function<Step()>;

class Job;

/// Keeps the clock and runs everything that happens over time.
class Scheduler {
 public:
  /// Runs `task` once a frame until it is done, is cancelled or its owner is gone. A task added
  /// while its own phase runs starts in the next frame.
  Job add(Phase phase, const Tracked& owner, Task task);

  void advance(double elapsedMs);

  /// Milliseconds since the start. It stands still within a frame.
  [[nodiscard]] double now() const { return now_; }
  [[nodiscard]] bool hasReached(double ms) const;
  [[nodiscard]] double lastFrameMs() const { return lastFrameMs_; }
  /// How many jobs are still going to run.
  [[nodiscard]] std::size_t jobCount() const;

 private:
  friend class Job;

  struct Entry {
    Handle<const Tracked> owner;
    Task task;
    bool over = false;

    [[nodiscard]] bool isRunning() const { return !over && owner; }
  };
  using Queue = std::vector<std::shared_ptr<Entry>>;

  static void run(Queue& queue);

  std::array<Queue, static_cast<std::size_t>(Phase::Sensors) + 1> queues_;
  double now_ = 0;
  double lastFrameMs_ = 0;
};

/// A way to stop a timer, a tween or a task early. Dropping it stops nothing.
class Job {
 public:
  Job() = default;

  void cancel();
  [[nodiscard]] bool isRunning() const;

 private:
  friend class Scheduler;

  explicit Job(const std::shared_ptr<Scheduler::Entry>& entry) : entry_(entry) {}

  std::weak_ptr<Scheduler::Entry> entry_;
};

}  // namespace engine

/*
 * Runs per-frame tasks from one queue per phase, in phase order, after moving the clock on. A Job
 * holds a weak pointer to its queue entry: cancelling sets a flag there, and run() erases
 * finished, cancelled and ownerless entries after its pass.
 */
#include "engine/time/scheduler.h"

#include <algorithm>
#include <utility>

namespace engine {

Job Scheduler::add(Phase phase, const Tracked& owner, Task task) {
  Queue& queue = queues_[static_cast<std::size_t>(phase)];
  return Job(queue.emplace_back(std::make_shared<Entry>(Entry{owner, std::move(task)})));
}

void Scheduler::advance(double elapsedMs) {
  now_ += elapsedMs;
  lastFrameMs_ = elapsedMs;
  // A task added to a later phase still runs in this frame.
  for (Queue& queue : queues_) run(queue);
}

bool Scheduler::hasReached(double ms) const {
  // Sixty sixtieths of a second must count as a second.
  constexpr double kRounding = 1e-4;
  return now_ + kRounding >= ms;
}

std::size_t Scheduler::jobCount() const {
  std::size_t count = 0;
  for (const Queue& queue : queues_) {
    count += static_cast<std::size_t>(std::ranges::count_if(queue, &Entry::isRunning));
  }
  return count;
}

void Scheduler::run(Queue& queue) {
  // By index, because a task may add others.
  for (std::size_t i = 0, count = queue.size(); i < count; ++i) {
    // The entry has its own allocation, so this reference holds even if a task's add() reallocates
    // the queue.
    Entry& entry = *queue[i];
    if (entry.isRunning() && entry.task() == Step::Done) entry.over = true;
  }
  std::erase_if(queue, [](const auto& entry) { return !entry->isRunning(); });
}

void Job::cancel() {
  if (const auto entry = entry_.lock()) entry->over = true;
  entry_.reset();
}

bool Job::isRunning() const {
  const auto entry = entry_.lock();
  return entry && entry->isRunning();
}

}  // namespace engine

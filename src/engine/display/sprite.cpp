/*
 * Plays sequences of frames from a sprite sheet and tells a listener about each step. play starts
 * a scheduler job that calls animate every frame; animate turns elapsed time into calls of
 * stepForward, which moves entry_ and notifies. Pausing just clears playing_, and the job ends
 * itself at its next run.
 */
#include "engine/display/sprite.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/display/stage.h"

namespace engine {
namespace {

Vec2 pixels(int x, int y) {
  return {static_cast<double>(x), static_cast<double>(y)};
}

}  // namespace

Sprite::Sprite(Stage& stage, std::shared_ptr<const SpriteSheet> sheet)
    : Node(stage),
      sheet_(std::move(sheet)),
      image_(stage.renderer().image(sheet_->picture)),
      sequence_(&sheet_->sequences.at(0)) {}

void Sprite::setSequence(std::string_view name) {
  const auto found = std::ranges::find(sheet_->sequences, name, &Sequence::name);
  if (found == sheet_->sequences.end()) {
    throw std::invalid_argument(fmt::format("{} has no sequence \"{}\"", sheet_->picture, name));
  }
  // Points into the sheet, which sheet_ keeps alive.
  sequence_ = &*found;
  entry_ = 1;
  msOnEntry_ = 0;
  progress_ = Progress::Fresh;
  playing_ = false;
}

void Sprite::setEntry(int entry) {
  entry_ = std::clamp(entry, 1, entryCount());
  // Moving an ended sprite off its last entry lets play() go on from there instead of from entry
  // 1.
  if (progress_ == Progress::Ended && entry_ < entryCount()) progress_ = Progress::Begun;
}

void Sprite::play() {
  if (playing_) return;
  playing_ = true;
  // After a pause and play within one frame the old job is still running and is reused, or the
  // sprite would advance twice a frame.
  if (!animation_.isRunning()) {
    animation_ = stage().scheduler().add(Phase::Sprites, *this, [this] {
      animate();
      return playing_ ? Step::Continue : Step::Done;
    });
  }
  if (progress_ == Progress::Ended) entry_ = 1;
  // Began is raised for a fresh or ended sequence, but not on resuming after a pause.
  if (std::exchange(progress_, Progress::Begun) != Progress::Begun) notify(SpriteEvent::Began);
}

void Sprite::pause() {
  playing_ = false;
}

void Sprite::setListener(Listener listener) {
  listener_ = listener ? std::make_shared<const Listener>(std::move(listener)) : nullptr;
}

Rect Sprite::extent() const {
  const Frame& shown = frame();
  // For an untrimmed frame of 100 by 80 with its trimmed part at (10, 5), the corner is (-50 + 10,
  // -40 + 5) = (-40, -35).
  return Rect::at(anchorBox().min + pixels(shown.sourceX, shown.sourceY),
                  pixels(shown.width, shown.height));
}

Rect Sprite::anchorBox() const {
  return Rect::around({}, pixels(frame().sourceWidth, frame().sourceHeight));
}

void Sprite::paint(const Pen& pen) const {
  const Rect target = pen.transform.apply(extent());
  if (!overlaps(target, pen.clip)) return;
  const Frame& shown = frame();
  const Vec2 sheetSize = sheet_->pictureSize;
  const Rect source =
      Rect::at(pixels(shown.x, shown.y) / sheetSize, pixels(shown.width, shown.height) / sheetSize);
  pen.renderer.draw(ImageQuad{*image_, source, target, tint_.faded(pen.alpha)});
}

const Frame& Sprite::frame() const {
  // Both lookups count from 1: entry 2 of the frames {5, 6} is position 6, at index 5 in the
  // sheet.
  const int position = sequence_->frames[static_cast<std::size_t>(entry_ - 1)];
  return sheet_->frames[static_cast<std::size_t>(position - 1)];
}

void Sprite::animate() {
  if (!playing_) return;
  // Without a duration the sequence advances one entry per frame.
  if (sequence_->ms <= 0) {
    stepForward();
    return;
  }
  constexpr double kRounding = 1e-6;
  msOnEntry_ += stage().scheduler().lastFrameMs();
  // A short sequence takes several steps in a frame, and the listener may stop it at any of them.
  while (playing_ && isAlive() && sequence_->ms > 0) {
    // ms covers the whole sequence: 400 ms over 4 entries is 100 each, so a frame of 250 ms takes
    // two steps and carries 50 over. It is worked out anew each time because the listener may have
    // changed the sequence.
    const double entryMs = sequence_->ms / entryCount();
    // The tolerance keeps a sum that rounding left just short of the limit from waiting another
    // frame.
    if (msOnEntry_ + kRounding < entryMs) break;
    msOnEntry_ -= entryMs;
    stepForward();
  }
}

void Sprite::stepForward() {
  // The last entry has its share of the time like the others: the end comes after it.
  if (sequence_->repeat == Repeat::Once && entry_ >= entryCount()) {
    msOnEntry_ = 0;
    playing_ = false;
    // The state is set before the event, so a listener that calls play() restarts from entry 1.
    progress_ = Progress::Ended;
    notify(SpriteEvent::Ended);
    return;
  }
  // Of 3 entries, 1 leads to 2 and 3 wraps to 1. A repeating sequence of one entry raises Loop at
  // every step.
  entry_ = entry_ % entryCount() + 1;
  notify(entry_ == 1 ? SpriteEvent::Loop : SpriteEvent::Next);
}

void Sprite::notify(SpriteEvent event) {
  // Events caused by the listener itself are dropped, which prevents recursion.
  if (!listener_ || notifying_) return;
  const auto listener = listener_;  // It may replace itself.
  notifying_ = true;
  (*listener)(event);
  notifying_ = false;
}

}  // namespace engine

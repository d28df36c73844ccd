#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/display/node.h"
#include "engine/display/sprite_sheet.h"
#include "engine/ports/renderer.h"

namespace engine {

/// Began comes when a sequence is first played. Each step after that raises one of the others:
/// Next on showing the next entry, Loop on wrapping round to the first, and Ended when a sequence
/// played once has shown its last entry for as long as any other, and stops there.
enum class SpriteEvent { Began, Next, Loop, Ended };

/// An animated picture. It is placed by its untrimmed frame, but its size, and what a touch can
/// hit, is the trimmed rectangle of the frame that it shows. Entries count from 1.
class Sprite : public Node {
 public:
  using Listener = std::function<void(SpriteEvent)>;

  /// Stands on the first entry of the first sequence.
  Sprite(Stage& stage, std::shared_ptr<const SpriteSheet> sheet);

  /// Stops, on the sequence's first entry. An unknown name throws.
  void setSequence(std::string_view name);
  void setEntry(int entry);
  /// A sequence that has ended starts again.
  void play();
  void pause();
  /// Nothing that the listener does to the sprite raises another event.
  void setListener(Listener listener);
  void setTint(Color tint) { tint_ = tint; }

  [[nodiscard]] const SpriteSheet& sheet() const { return *sheet_; }
  [[nodiscard]] const Sequence& sequence() const { return *sequence_; }
  [[nodiscard]] int entry() const { return entry_; }
  [[nodiscard]] int entryCount() const { return static_cast<int>(sequence_->frames.size()); }
  [[nodiscard]] bool isPlaying() const { return playing_; }
  /// A sequence played once has shown its last entry for its share of the time.
  [[nodiscard]] bool hasEnded() const { return progress_ == Progress::Ended; }

  [[nodiscard]] Rect extent() const override;

 protected:
  void paint(const Pen& pen) const override;
  [[nodiscard]] Rect anchorBox() const override;

 private:
  enum class Progress { Fresh, Begun, Ended };

  [[nodiscard]] const Frame& frame() const;
  void animate();
  void stepForward();
  void notify(SpriteEvent event);

  std::shared_ptr<const SpriteSheet> sheet_;
  std::shared_ptr<Image> image_;
  const Sequence* sequence_;
  int entry_ = 1;
  double msOnEntry_ = 0;
  Progress progress_ = Progress::Fresh;
  bool playing_ = false;
  bool notifying_ = false;
  Job animation_;
  std::shared_ptr<const Listener> listener_;
  Color tint_;
};

}  // namespace engine

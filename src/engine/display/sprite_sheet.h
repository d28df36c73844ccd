#pragma once

#include <string>
#include <vector>

#include "engine/core/repeat.h"
#include "engine/core/vec2.h"

namespace engine {

/// One picture of a sheet, in pixels.
struct Frame {
  // The trimmed rectangle in the sheet.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  // Where that rectangle lies in the untrimmed frame, and that frame's size.
  int sourceX = 0;
  int sourceY = 0;
  int sourceWidth = 0;
  int sourceHeight = 0;
};

struct Sequence {
  std::string name;
  /// The frame that each entry shows, as its position in the sheet counted from 1.
  std::vector<int> frames;
  /// The time of one pass. With 0, each entry lasts one frame of the display.
  double ms = 0;
  Repeat repeat = Repeat::Forever;
};

/// All that the sprites of one kind share.
struct SpriteSheet {
  std::string picture;
  Vec2 pictureSize;
  std::vector<Frame> frames;
  std::vector<Sequence> sequences;
};

}  // namespace engine

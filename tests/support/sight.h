#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/display/group.h"
#include "engine/display/picture.h"
#include "engine/display/sprite.h"
#include "engine/display/text.h"

namespace rojalia {

// What a player could see under a node, back to front: whatever is neither hidden nor fully
// transparent. It may still be covered, or off the screen.

template <class T>
[[nodiscard]] std::vector<T*> shown(engine::Node& node) {
  std::vector<T*> found;
  const auto visit = [&found](const auto& self, engine::Node& each) -> void {
    if (!each.isShown()) return;
    if (auto* match = dynamic_cast<T*>(&each)) found.push_back(match);
    if (const engine::Group* group = each.asGroup()) {
      for (const auto& child : group->children()) self(self, *child);
    }
  };
  visit(visit, node);
  return found;
}

/// Those whose file's path holds `pathPart`.
[[nodiscard]] std::vector<engine::Picture*> shownPictures(engine::Node& node,
                                                          std::string_view pathPart);
[[nodiscard]] std::vector<engine::Sprite*> shownSprites(engine::Node& node,
                                                        std::string_view pathPart);
/// A text as it reads, without the control character that some begin with.
[[nodiscard]] std::string wording(const engine::Text& text);
/// A caption with a shadow is there twice.
[[nodiscard]] std::vector<std::string> shownTexts(engine::Node& node);

}  // namespace rojalia

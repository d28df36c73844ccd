/*
 * Narrows what `shown` gathers under a node to pictures or sprites by part of their path, and
 * texts by their wording. The pointers returned are to nodes of the tree itself, so they hold only
 * while those nodes live.
 */
#include "support/sight.h"

namespace rojalia {

std::vector<engine::Picture*> shownPictures(engine::Node& node, std::string_view pathPart) {
  auto pictures = shown<engine::Picture>(node);
  std::erase_if(pictures,
                [&](const auto* each) { return each->path().find(pathPart) == std::string::npos; });
  return pictures;
}

std::vector<engine::Sprite*> shownSprites(engine::Node& node, std::string_view pathPart) {
  auto sprites = shown<engine::Sprite>(node);
  std::erase_if(sprites, [&](const auto* each) {
    return each->sheet().picture.find(pathPart) == std::string::npos;
  });
  return sprites;
}

std::string wording(const engine::Text& text) {
  std::string words = text.text();
  // Takes out every backspace, wherever it stands.
  std::erase(words, '\b');
  return words;
}

std::vector<std::string> shownTexts(engine::Node& node) {
  std::vector<std::string> texts;
  for (const engine::Text* text : shown<engine::Text>(node)) texts.push_back(wording(*text));
  return texts;
}

}  // namespace rojalia

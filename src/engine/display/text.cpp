/*
 * Lays text out when it is set and paints from the stored rows. Line feeds cut it into paragraphs,
 * and each paragraph gives one row or, with a wrap width, as many as it needs. Even empty text has
 * one row, which the size and the row height rely on.
 */
#include "engine/display/text.h"

#include <algorithm>
#include <utility>

#include "engine/display/stage.h"

namespace engine {
namespace {

// The pieces are views into the text, which must outlive them. Two separators in a row give an
// empty piece.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

bool drawsNothing(char c) {
  // Bytes of multi-byte UTF-8 characters are negative where char is signed, and would pass for
  // control characters without the cast.
  return static_cast<unsigned char>(c) < ' ' && c != '\n';
}

}  // namespace

Text::Text(Stage& stage, std::string text, const TextStyle& style)
    : Node(stage), text_(std::move(text)), style_(style) {
  layOut();
}

void Text::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layOut();
}

void Text::layOut() {
  std::string shown = text_;
  std::erase_if(shown, drawsNothing);
  rows_.clear();
  for (const std::string_view paragraph : split(shown, '\n')) addParagraph(paragraph);

  const double widest = std::ranges::max(rows_, {}, &Row::width).width;
  size_ = {std::max(widest, style_.wrapWidth.value_or(0)),
           measure("").y * static_cast<double>(rows_.size())};
}

void Text::addParagraph(std::string_view paragraph) {
  if (!style_.wrapWidth) {
    rows_.push_back({std::string(paragraph), measure(paragraph).x});
    return;
  }
  Row row{"", 0};
  for (const std::string_view word : split(paragraph, ' ')) {
    std::string longer = row.text.empty() ? std::string(word) : row.text + ' ' + std::string(word);
    // A word wider than the wrap width gets a row to itself and is not cut.
    if (!row.text.empty() && measure(longer).x > *style_.wrapWidth) {
      rows_.push_back(row);
      longer = word;
    }
    row = {longer, measure(longer).x};
  }
  rows_.push_back(row);
}

Vec2 Text::measure(std::string_view line) const {
  return stage().renderer().measure(style_.font, line) * style_.size;
}

void Text::paint(const Pen& pen) const {
  const double rowHeight = size_.y / static_cast<double>(rows_.size());
  double top = -size_.y / 2;
  for (const Row& row : rows_) {
    // In a text 100 wide, a row of 60 starts at -30 when centred and at -50 when aligned left.
    const double left = (style_.align == Align::Centre ? row.width : size_.x) / -2;
    const Rect target = pen.transform.apply(Rect::at({left, top}, {row.width, rowHeight}));
    if (overlaps(target, pen.clip)) {
      pen.renderer.draw(TextRun{row.text, style_.font, pen.transform.scale * style_.size, target,
                                style_.color.faded(pen.alpha)});
    }
    top += rowHeight;
  }
}

}  // namespace engine

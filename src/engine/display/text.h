#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/node.h"
#include "engine/ports/renderer.h"

namespace engine {

enum class Align { Left, Centre };

struct TextStyle {
  double size = 0;
  Color color = kWhite;
  Font font = Font::Game;
  /// Lines break between words so as to fit this, and the text counts as this wide.
  std::optional<double> wrapWidth;
  Align align = Align::Centre;
};

/// UTF-8 text. A line feed starts a new line; the other control characters draw nothing.
class Text : public Node {
 public:
  struct Row {
    std::string text;
    double width;
  };

  Text(Stage& stage, std::string text, const TextStyle& style);

  [[nodiscard]] const std::string& text() const { return text_; }
  void setText(std::string text);
  void setColor(Color color) { style_.color = color; }
  /// The lines as they are shown.
  [[nodiscard]] const std::vector<Row>& rows() const { return rows_; }

  [[nodiscard]] Rect extent() const override { return Rect::around({}, size_); }

 protected:
  void paint(const Pen& pen) const override;

 private:
  void layOut();
  void addParagraph(std::string_view paragraph);
  [[nodiscard]] Vec2 measure(std::string_view line) const;

  std::string text_;
  TextStyle style_;
  std::vector<Row> rows_;
  Vec2 size_;
};

}  // namespace engine

#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/rect.h"

namespace engine {

/// A picture file, as the renderer that made it keeps it.
class Image {
 public:
  virtual ~Image() = default;

  [[nodiscard]] virtual const std::string& path() const = 0;
};

enum class Font { Game, SystemBold };

struct ImageQuad {
  Image& image;
  /// The part to draw, from (0, 0) to (1, 1) for the whole picture.
  Rect source;
  Rect target;
  Color tint;
  bool greyscale = false;
};

/// One line of text that fills `target`.
struct TextRun {
  std::string_view text;
  Font font;
  /// The font's size in pixels across and down; they differ when the text is squashed.
  Vec2 size;
  Rect target;
  Color color;
};

struct Vertex {
  Vec2 position;
  Color color;
};

/// Triangles, as three indices each.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

/// Paths are relative to the assets folder. A missing or broken file throws AssetError.
class Renderer {
 public:
  virtual ~Renderer() = default;

  /// The picture is decoded when it is first drawn.
  [[nodiscard]] virtual std::shared_ptr<Image> image(std::string_view path) = 0;
  /// Decodes pictures now that will be drawn at about `scale` pixels to one of theirs.
  virtual void prepare(std::span<const std::shared_ptr<Image>> images, double scale) = 0;
  /// Frees the pictures that nobody holds.
  virtual void releaseUnused() = 0;
  /// The white rectangle of a mask picture, in its pixels from its centre.
  [[nodiscard]] virtual Rect maskWindow(std::string_view path) = 0;
  /// The width and the line height of one line of text in a font of size 1.
  [[nodiscard]] virtual Vec2 measure(Font font, std::string_view text) = 0;

  // Drawing is in the pixels of the output.
  virtual void setClip(const Rect& clip) = 0;
  virtual void draw(const ImageQuad& quad) = 0;
  virtual void draw(const TextRun& run) = 0;
  virtual void draw(const Mesh& mesh) = 0;
};

}  // namespace engine

/*
 * Pictures, texts and meshes all end up as triangles for SDL_RenderGeometry. image() only finds a
 * file and caches a handle; its pixels are decoded by prepare() ahead of time, or by draw() on
 * first use. Decoding runs on background threads queued in decoding_, but every upload to a
 * texture happens on the thread that calls the renderer. A frame runs from beginFrame() through
 * the draw() calls to present(), which also takes in one finished background picture.
 * releaseUnused() drops the pictures that nobody else holds.
 */
#include "desktop/graphics/sdl_renderer.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/asset_error.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace desktop {
namespace {

using engine::Rect;
using engine::Vec2;

/// More would be faster still, but each holds a whole picture in memory.
constexpr std::size_t kDecoderThreads = 4;

// The handle that callers keep. Colour and grey are separate mipmaps of the same file, and each
// takes memory for pixels only once it is loaded.
class SdlImage : public engine::Image {
 public:
  SdlImage(std::string_view path, const std::filesystem::path& file, int maxSide)
      : path_(path), colour_(file, false, maxSide), grey_(file, true, maxSide) {}

  [[nodiscard]] const std::string& path() const override { return path_; }
  [[nodiscard]] Mipmap& mipmap(bool greyscale = false) { return greyscale ? grey_ : colour_; }

 private:
  std::string path_;
  Mipmap colour_;
  Mipmap grey_;
};

/// Left to itself, glibc learns to keep freed pictures for reuse: some 200 MB after a battle.
void returnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
  constexpr int kLargeBlock = 1 << 20;
  // Blocks from this size up, such as a 512 by 512 picture of 4 bytes a pixel, get their own
  // mapping, which goes back to the system when freed. Setting the threshold also stops glibc from
  // raising it by itself.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

/// Memory freed amid the heap, or in the arenas of threads that have ended, would otherwise stay
/// resident, and each battle would find it laid out differently.
void returnFreedPagesToTheSystem() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

int maxTextureSide(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  // SDL reports 0 where there is no limit. The largest int then makes every picture fit at level
  // 0.
  return info.max_texture_width > 0 ? info.max_texture_width : std::numeric_limits<int>::max();
}

SDL_Vertex vertex(Vec2 position, engine::Color color, Vec2 source = {}) {
  const auto point = [](Vec2 v) {
    return SDL_FPoint{static_cast<float>(v.x), static_cast<float>(v.y)};
  };
  // Expects shares from 0 to 1; 0.5 becomes 128.
  const auto byte = [](double share) { return static_cast<Uint8>(std::lround(share * 255)); };
  return {
      point(position), {byte(color.r), byte(color.g), byte(color.b), byte(color.a)}, point(source)};
}

}  // namespace

// fonts_ must be declared before texts_, which is built from it. The allocator is set up here,
// before any picture is loaded.
SdlRenderer::SdlRenderer(SDL_Renderer& renderer, const DataFolder& data, double pixelsPerUnit)
    : renderer_(renderer),
      assets_(data.assets()),
      highResolution_(pixelsPerUnit >= 2),
      maxTextureSide_(maxTextureSide(renderer)),
      fonts_(data.fonts()),
      texts_(renderer, fonts_) {
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
  returnLargeBlocksToTheSystem();
  drawEveryKindOnce();
}

void SdlRenderer::drawEveryKindOnce() {
  struct Kind {
    Uint32 format;
    SDL_BlendMode blendMode;
  };
  // Pictures with and without transparency, and texts as the font library renders them.
  constexpr std::array kKinds{Kind{SDL_PIXELFORMAT_RGBA32, SDL_BLENDMODE_BLEND},
                              Kind{SDL_PIXELFORMAT_RGBA32, SDL_BLENDMODE_NONE},
                              Kind{SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_BLEND}};
  // A side that is a power of two is sampled by another program than one that is not.
  constexpr std::array kSides{2, 3};
  // Nine clear pixels are enough for the largest texture below, 3 by 3.
  constexpr std::array<Uint32, 9> kClear{};
  constexpr Rect kOnePixel{{0, 0}, {1, 1}};
  for (const auto& [format, blendMode] : kKinds) {
    for (const int width : kSides) {
      for (const int height : kSides) {
        const Texture texture(
            SDL_CreateTexture(&renderer_, format, SDL_TEXTUREACCESS_STATIC, width, height));
        if (!texture) throw sdlError("cannot make a texture");
        SDL_UpdateTexture(texture.get(), nullptr, kClear.data(),
                          width * static_cast<int>(sizeof kClear[0]));
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture.get(), blendMode);
        drawQuad(*texture, kOnePixel, kOnePixel, engine::Color{});
      }
    }
  }
  // A mesh has no texture, which makes it one more kind to draw.
  draw(engine::Mesh{.vertices = {{{0, 0}, {}}, {{1, 0}, {}}, {{0, 1}, {}}}, .indices = {0, 1, 2}});
  // SDL batches its drawing, so without the flush the work would wait for a later frame.
  SDL_RenderFlush(&renderer_);
}

void SdlRenderer::beginFrame() {
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&renderer_);
}

void SdlRenderer::present() {
  SDL_RenderPresent(&renderer_);
  // The rest runs after the frame is shown. The wait of zero only asks whether the oldest decoding
  // is done, and at most one picture is uploaded per frame.
  texts_.endFrame();
  if (!decoding_.empty() &&
      decoding_.front().result.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    finishDecoding();
  }
}

std::filesystem::path SdlRenderer::locate(std::string_view path) const {
  std::filesystem::path plain = assets_ / path;
  std::filesystem::path twin = plain;
  twin.replace_filename(plain.stem().string() + "@2x" + plain.extension().string());
  if (highResolution_ && exists(twin)) return twin;
  if (!exists(plain)) throw engine::AssetError(plain.string() + " is missing");
  return plain;
}

std::shared_ptr<engine::Image> SdlRenderer::image(std::string_view path) {
  if (const auto found = images_.find(path); found != images_.end()) return found->second;
  // A missing file throws here, when the picture is asked for, and not while it is drawn.
  auto image = std::make_shared<SdlImage>(path, locate(path), maxTextureSide_);
  images_.emplace(path, image);
  return image;
}

// Returns only when every decoding has been uploaded, including one that draw() had started.
// Pictures that already have the level, or a finer one, are skipped.
void SdlRenderer::prepare(std::span<const std::shared_ptr<engine::Image>> images, double scale) {
  const int level = Mipmap::levelFor(scale);
  bool decoded = false;
  for (const auto& image : images) {
    Mipmap& mipmap = static_cast<SdlImage&>(*image).mipmap();
    if (mipmap.has(level)) continue;
    // Makes room before starting another, so no more than kDecoderThreads decodings are ever
    // queued.
    if (decoding_.size() == kDecoderThreads) finishSoonest();
    decoding_.push_back({&mipmap, mipmap.decodeInBackground(level)});
    decoded = true;
  }
  while (!decoding_.empty()) finishSoonest();
  // The decoders' threads leave their buffers behind.
  if (decoded) returnFreedPagesToTheSystem();
}

// There must be at least one decoding in the queue, since the loop returns only after an upload.
// Each round checks all of them, then rests up to a millisecond on the first.
void SdlRenderer::finishSoonest() {
  constexpr std::chrono::milliseconds kPoll(1);
  for (;;) {
    for (auto each = decoding_.begin(); each != decoding_.end(); ++each) {
      if (each->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
      // Taken out of the queue before get(), which rethrows any error from the decoding, so a
      // failed one does not stay behind.
      auto [mipmap, result] = std::move(*each);
      decoding_.erase(each);
      mipmap->upload(renderer_, result.get());
      return;
    }
    (void)decoding_.front().result.wait_for(kPoll);
  }
}

void SdlRenderer::finishDecoding() {
  auto [mipmap, result] = std::move(decoding_.front());
  decoding_.pop_front();
  // get() blocks until the thread is done; present() calls this only when the result is ready.
  mipmap->upload(renderer_, result.get());
}

void SdlRenderer::releaseUnused() {
  // Must come first. Destroying a future from std::async waits for its thread, which still reads
  // the mipmap that the next line may free.
  decoding_.clear();
  // A count of 1 means that only this map still holds the picture.
  std::erase_if(images_, [](const auto& pair) { return pair.second.use_count() == 1; });
  returnFreedPagesToTheSystem();
}

Rect SdlRenderer::maskWindow(std::string_view path) {
  auto found = masks_.find(path);
  // The bounds are kept because finding them decodes and scans the whole picture. They are in
  // pixels of the plain file, as no "@2x" twin is looked up here.
  if (found == masks_.end())
    found = masks_.emplace(path, Bitmap::load(assets_ / path).lightArea()).first;
  return found->second;
}

Vec2 SdlRenderer::measure(engine::Font font, std::string_view text) {
  return fonts_.measure(font, std::string(text));
}

void SdlRenderer::setClip(const Rect& clip) {
  const auto pixel = [](double value) { return static_cast<int>(std::lround(value)); };
  const int left = pixel(clip.min.x);
  const int top = pixel(clip.min.y);
  // The edges are rounded, not the size, so that neighbouring clips meet without a gap. From 10.4
  // to 20.6 gives 10 to 21, a width of 11, where rounding the width itself would give 10.
  const SDL_Rect rect{left, top, pixel(clip.max.x) - left, pixel(clip.max.y) - top};
  SDL_RenderSetClipRect(&renderer_, &rect);
}

void SdlRenderer::draw(const engine::ImageQuad& quad) {
  // The cast requires an image that came from this renderer's image().
  Mipmap& mipmap = static_cast<SdlImage&>(quad.image).mipmap(quad.greyscale);
  // A picture that nobody prepared may grow on the screen, so it is loaded whole.
  if (!mipmap.isLoaded()) mipmap.upload(renderer_, mipmap.decode(0));
  // One that outgrows what was prepared, as under a zoom, stays soft until a finer level is ready.
  const int wanted = mipmap.levelForWidth(quad.target.width() / quad.source.width());
  // Only one such decoding runs at a time. Another picture that needs a finer level asks again
  // when it is next drawn.
  if (!mipmap.has(wanted) && decoding_.empty())
    decoding_.push_back({&mipmap, mipmap.decodeInBackground(wanted)});

  const Mipmap::Level& level = mipmap.nearest(wanted);
  // Without a graphics card, blending a whole background costs milliseconds.
  const bool solid = level.opaque && quad.tint.a >= 1;
  SDL_SetTextureBlendMode(level.texture.get(), solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  // Leaves out the padding of odd sizes. A picture 5 wide has 3 pixels at level 1, standing for 6,
  // so only 5/6 of that texture is used.
  drawQuad(*level.texture, {quad.source.min * level.coverage, quad.source.max * level.coverage},
           quad.target, quad.tint);
}

void SdlRenderer::draw(const engine::TextRun& run) {
  const auto [texture, target] = texts_.place(run);
  // A run without a texture is skipped.
  if (texture) drawQuad(*texture, {{0, 0}, {1, 1}}, target, run.color);
}

void SdlRenderer::draw(const engine::Mesh& mesh) {
  // Clearing keeps the capacity, so the buffer is reused from mesh to mesh.
  vertices_.clear();
  for (const auto& [position, color] : mesh.vertices) vertices_.push_back(vertex(position, color));
  SDL_RenderGeometry(&renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                     mesh.indices.data(), static_cast<int>(mesh.indices.size()));
}

void SdlRenderer::drawQuad(SDL_Texture& texture, const Rect& source, const Rect& target,
                           engine::Color color) {
  // Two triangles that share the diagonal from the first corner to the third. The corners go round
  // from the target's minimum, and the source is in shares of the texture.
  constexpr std::array kIndices{0, 1, 2, 0, 2, 3};
  const std::array corners{
      vertex(target.min, color, source.min),
      vertex({target.max.x, target.min.y}, color, {source.max.x, source.min.y}),
      vertex(target.max, color, source.max),
      vertex({target.min.x, target.max.y}, color, {source.min.x, source.max.y}),
  };
  SDL_RenderGeometry(&renderer_, &texture, corners.data(), corners.size(), kIndices.data(),
                     kIndices.size());
}

}  // namespace desktop

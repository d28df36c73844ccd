#include "decoded_pixels.h"

#include <gmock/gmock.h>

#include "desktop/graphics/bitmap.h"
#include "desktop/graphics/mipmap.h"
#include "support/files.h"

namespace bench {
namespace {

std::int64_t pixelsOf(const std::filesystem::path& path) {
  const engine::Vec2 size = rojalia::imageSize(path);
  return static_cast<std::int64_t>(size.x) * static_cast<std::int64_t>(size.y);
}

// The renderer decodes on its own threads what it prepares, and on the spot what it does not.
TEST(DecodedPixelsTest, CountsThePicturesThatTheRendererDecodesOnAnyThread) {
  const std::filesystem::path png = "imagenes/gameplay/vida.png";
  const std::filesystem::path jpeg = "imagenes/gameplay/mascarabarra.jpg";
  const desktop::Mipmap mipmap(rojalia::assetsFolder() / png, false, 4096);
  const std::int64_t before = decodedPixels();

  (void)mipmap.decodeInBackground(1).get();
  (void)desktop::Bitmap::load(rojalia::assetsFolder() / jpeg);

  EXPECT_EQ(decodedPixels() - before, pixelsOf(png) + pixelsOf(jpeg));
}

}  // namespace
}  // namespace bench

/*
 * Draws through SdlRenderer into plain memory and compares single pixels. A test paints PNG files
 * into a temporary assets folder, puts pictures on the stage, and calls draw, which runs one full
 * frame and returns the bitmap. The fixture's members form a chain in which each link uses earlier
 * ones: folder, data, bitmap, surface, SDL renderer, renderer and stage. Their order therefore
 * matters both when they are built and when they are destroyed.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <fstream>

#include "desktop/graphics/bitmap.h"
#include "desktop/graphics/sdl_renderer.h"
#include "engine/core/asset_error.h"
#include "engine/display/picture.h"
#include "engine/display/shapes.h"
#include "engine/display/stage.h"
#include "engine/display/text.h"
#include "support/files.h"

namespace desktop {
namespace {

using engine::Picture;
using engine::Vec2;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

// The surface borrows the bitmap's pixels without copying or freeing them, so the bitmap must
// outlive it. RGBA32 fixes the order of the bytes whatever the machine's endianness.
Surface surfaceOver(Bitmap& bitmap) {
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(&bitmap.at(0, 0), bitmap.width(),
                                                    bitmap.height(), 32, bitmap.pitch(),
                                                    SDL_PIXELFORMAT_RGBA32));
}

/// Draws 32 x 32 units on 64 x 64 pixels in memory, from pictures that each test paints.
class RendererTest : public testing::Test {
 protected:
  // Runs while the members are being built and needs the folder to exist already. Fonts are linked
  // from the real data, but assets starts empty, so tests see just the pictures they paint.
  DataFolder makeData() {
    create_directory(folder.path() / "assets");
    create_directory_symlink(rojalia::dataFolder().fonts(), folder.path() / "fonts");
    return {folder.path()};
  }

  void paint(const std::string& name, int side, const std::function<Rgba(int, int)>& colour) const {
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) bitmap.at(x, y) = colour(x, y);
    }
    IMG_SavePNG(surfaceOver(bitmap).get(), (data.assets() / name).c_str());
  }

  // At this size around the centre of the stage, a picture fills the whole output.
  Picture& show(std::string_view name) { return centre.add<Picture>(name, Vec2{32, 32}); }

  const Bitmap& draw() {
    renderer.beginFrame();
    stage.draw({{}, output.size()});
    renderer.present();
    return output;
  }

  rojalia::TemporaryFolder folder;
  DataFolder data = makeData();
  Bitmap output{64, 64};
  Surface surface = surfaceOver(output);
  Owned<SDL_Renderer, SDL_DestroyRenderer> sdl{SDL_CreateSoftwareRenderer(surface.get())};
  SdlRenderer renderer{*sdl, data, 2};
  engine::Stage stage{renderer, engine::Screen::filling({64, 64}, {32, 32})};
  engine::Group& centre = stage.root().place({.at = {16, 16}});
};

TEST_F(RendererTest, AFinePatternShrinksToItsAverageInsteadOfShimmering) {
  paint("stripes.png", 500, [](int x, int) { return x % 2 == 0 ? kWhite : kBlack; });
  show("stripes.png");
  draw();
  // Almost eight stripes fall on each pixel. Picking one of them would give black or white; their
  // average is near 128.
  for (int x = 0; x < 64; ++x) EXPECT_NEAR(output.at(x, 30).g, 128, 8) << x;
}

TEST_F(RendererTest, APicturePreparedSmallSharpensOnceItIsShownLarge) {
  paint("stripes.png", 64, [](int x, int) { return x % 2 == 0 ? kWhite : kBlack; });
  renderer.prepare(std::vector{renderer.image("stripes.png")}, 0.25);
  show("stripes.png");
  EXPECT_NEAR(draw().at(10, 30).g, 128, 8);
  // The sharp picture may arrive some frames later, so this keeps drawing, with a pause of 1 ms,
  // and gives up after 10,000 frames. At full size one stripe covers one pixel: even columns
  // white, odd ones black.
  for (int frame = 0; frame < 10'000 && draw().at(10, 30) != kWhite; ++frame) SDL_Delay(1);
  EXPECT_EQ(output.at(11, 30), kBlack);
}

TEST_F(RendererTest, PrefersTheDoubleSizeFileAndCanTintOrGreyIt) {
  paint("a.png", 32, [](int, int) { return kWhite; });
  paint("a@2x.png", 64, [](int, int) { return kRed; });
  Picture& picture = show("a.png");
  // Red can come from the @2x file alone, as the plain one is white.
  EXPECT_EQ(draw().at(9, 20), kRed);
  picture.setTint(engine::grey(0.5));
  EXPECT_NEAR(draw().at(9, 20).r, 128, 2);
  picture.setTint(engine::kWhite);
  picture.setGreyscale(true);
  // Red counts for 0.299 of the brightness: 255 x 0.299 is about 76.
  EXPECT_EQ(draw().at(9, 20), (Rgba{76, 76, 76, 255}));
}

TEST_F(RendererTest, AMaskShowsWhatIsUnderItsWhiteAsItSlides) {
  paint("bar.png", 64, [](int, int) { return kRed; });
  paint("mask.png", 40, [](int x, int) { return x >= 4 && x < 36 ? kWhite : kBlack; });
  show("bar.png").setMask("mask.png", {-12, 0});
  // The mask's centre lies at 16 - 12 = 4 units and its white reaches 16 units further right, to
  // 20. At two pixels per unit that makes column 39 the last red one.
  EXPECT_EQ(draw().at(39, 30), kRed);
  EXPECT_EQ(output.at(40, 30), kBlack);
}

TEST_F(RendererTest, ACircleHasASmoothEdge) {
  centre.add<engine::Circle>(14, engine::kWhite);
  draw();
  int between = 0;
  for (int y = 8; y < 32; ++y) {
    // Adds one for each pixel that is neither nearly black nor nearly white. A jagged edge would
    // leave the sum at zero.
    for (int x = 0; x < 32; ++x) between += output.at(x, y).r > 40 && output.at(x, y).r < 215;
  }
  EXPECT_GT(between, 10);
  EXPECT_EQ(output.at(30, 20), kWhite);
  EXPECT_EQ(output.at(6, 6), kBlack);
}

TEST_F(RendererTest, TextIsDrawnWhereItWasMeasured) {
  auto& text = centre.add<engine::Text>("old", engine::TextStyle{.size = 9});
  draw();
  // Changing the text after a first draw shows that the old image is not kept. The control
  // character must add neither ink nor width.
  text.setText("\bHUMO");
  const engine::Rect ink = draw().lightArea();
  EXPECT_NEAR(ink.width(), 2 * text.size().x, 4);
  // The text stands in the middle and lightArea measures from there, so its centre is near zero.
  EXPECT_NEAR(length(ink.centre()), 0, 2);
}

TEST_F(RendererTest, AMissingOrBrokenPictureIsNamed) {
  std::ofstream(data.assets() / "broken.png") << "no picture";
  for (const char* name : {"missing.png", "broken.png"}) {
    const auto load = [&] { renderer.prepare(std::vector{renderer.image(name)}, 1); };
    EXPECT_THAT(load, testing::ThrowsMessage<engine::AssetError>(testing::HasSubstr(name)));
  }
}

TEST(Bitmap, ACutOutKeepsItsColourUpToItsEdge) {
  Bitmap bitmap(8, 8);
  bitmap.at(3, 3) = kRed;
  Bitmap half = bitmap.halved();
  half.bleedEdges();
  // One opaque pixel among four gives an alpha of 255 / 4, rounded to 64, while the red stays at
  // 255 instead of darkening. The clear neighbour then takes on the red too, so that smoothing
  // across the edge mixes in no black.
  EXPECT_EQ(half.at(1, 1), (Rgba{255, 0, 0, 64}));
  EXPECT_EQ(half.at(2, 2), (Rgba{255, 0, 0, 0}));
}

}  // namespace
}  // namespace desktop

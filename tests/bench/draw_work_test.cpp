/*
 * Checks the measuring of drawing work: first the area of a triangle inside a window, then the
 * totals that DrawWork gathers from calls shaped like the renderer's. The expected areas are
 * worked out by hand from simple right triangles and rectangles. DrawWork reports area in screens,
 * so overlapping layers add up instead of hiding one another.
 */
#include "draw_work.h"

#include <gmock/gmock.h>

#include <array>

#include "clipped_area.h"

namespace bench {
namespace {

using engine::Rect;
using engine::Vec2;

constexpr Rect kWindow{{0, 0}, {100, 50}};

struct AreaCase {
  const char* name;
  std::array<Vec2, 3> triangle;
  double area;

  // GoogleTest finds this by argument lookup and prints the case's name in its messages instead of
  // the raw bytes.
  friend void PrintTo(const AreaCase& each, std::ostream* out) { *out << each.name; }
};

class AreaWithinTest : public testing::TestWithParam<AreaCase> {};

TEST_P(AreaWithinTest, CountsOnlyWhatLiesInTheWindow) {
  EXPECT_NEAR(areaWithin(GetParam().triangle, kWindow), GetParam().area, 1e-9);
}

// The window covers 5000. In AcrossOneSide the triangle's part right of x = 0 has legs of 10,
// hence 50; in AcrossACorner the part inside has legs of 20, hence 200.
INSTANTIATE_TEST_SUITE_P(
    Triangles, AreaWithinTest,
    testing::Values(
        AreaCase{"Inside", {{{10, 10}, {30, 10}, {10, 30}}}, 200},
        AreaCase{"InsideTurningTheOtherWay", {{{10, 10}, {10, 30}, {30, 10}}}, 200},
        AreaCase{"AcrossOneSide", {{{-10, 0}, {10, 0}, {-10, 20}}}, 50},
        AreaCase{"AcrossACorner", {{{-10, -10}, {30, -10}, {-10, 30}}}, 200},
        // Its sides cut three corners off the window, of 10 x 10, 10 x 20 and
        // 30 x 20, and the fourth corner lies inside it.
        AreaCase{"AcrossEverySide",
                 {{{190.0 / 3, -160.0 / 3}, {157.5, 135}, {-12, 22}}},
                 5000 - 50 - 100 - 300},
        AreaCase{"OverTheWholeWindow", {{{-1000, -1000}, {3000, -1000}, {-1000, 3000}}}, 5000},
        AreaCase{"Outside", {{{200, 0}, {300, 0}, {200, 10}}}, 0},
        AreaCase{"TouchingFromOutside", {{{100, 0}, {120, 0}, {100, 20}}}, 0},
        AreaCase{"Flat", {{{10, 10}, {20, 20}, {30, 30}}}, 0}),
    [](const auto& each) { return each.param.name; });

TEST(AreaWithinTest, AnEmptyWindowHoldsNothing) {
  EXPECT_EQ(areaWithin({{{-10, -10}, {30, -10}, {-10, 30}}}, Rect{{20, 20}, {20, 40}}), 0);
}

SDL_Vertex at(float x, float y) {
  return {{x, y}, {255, 255, 255, 255}, {0, 0}};
}

class DrawWorkTest : public testing::Test {
 protected:
  /// The whole screen, as the renderer sends a picture: four corners and six indices.
  void drawScreen() { work.triangles(nullptr, kCorners, kIndices); }

  // Two triangles that share the diagonal from corner 0 to corner 2, so each drawScreen adds two
  // to the count and exactly one screen of area.
  static constexpr std::array kIndices{0, 1, 2, 0, 2, 3};
  const std::array<SDL_Vertex, 4> kCorners{at(0, 0), at(200, 0), at(200, 100), at(0, 100)};
  DrawWork work{{200, 100}};
};

TEST_F(DrawWorkTest, CountsEachLayerOverTheScreenAsOneScreen) {
  drawScreen();
  drawScreen();
  EXPECT_EQ(work.triangleCount(), 4);
  EXPECT_DOUBLE_EQ(work.screens(), 2);
}

TEST_F(DrawWorkTest, CutsTrianglesToTheClipRectangleAndTheScreen) {
  // The left half of the screen, and a rectangle that reaches past its bottom right corner.
  constexpr SDL_Rect kLeftHalf{0, 0, 100, 100};
  constexpr SDL_Rect kPastTheCorner{150, 50, 100, 100};
  work.clip(&kLeftHalf);
  drawScreen();
  work.clip(&kPastTheCorner);
  drawScreen();
  work.clip(nullptr);
  drawScreen();
  // The second rectangle overlaps the screen by 50 x 50, which is 2500 of 20,000 pixels or 0.125.
  // The null clip then lifts the limit, and the last layer counts whole.
  EXPECT_DOUBLE_EQ(work.screens(), 0.5 + 0.125 + 1);
}

TEST_F(DrawWorkTest, TakesEachThreeVerticesAsATriangleWithoutIndices) {
  const std::array corners{at(0, 0), at(200, 0), at(0, 100), at(10, 10), at(20, 10), at(10, 20)};
  work.triangles(nullptr, corners, {});
  EXPECT_EQ(work.triangleCount(), 2);
  // Half of 200 x 100 plus half of 10 x 10. The small triangle lies within the large one and is
  // still counted in full.
  EXPECT_DOUBLE_EQ(work.screens(), (10'000 + 50) / 20'000.0);
}

TEST_F(DrawWorkTest, RestartsAtNothingAndKeepsTheClipRectangle) {
  constexpr SDL_Rect kLeftHalf{0, 0, 100, 100};
  work.clip(&kLeftHalf);
  drawScreen();
  work.restart();
  EXPECT_EQ(work.triangleCount(), 0);
  drawScreen();
  // Either a lost clip rectangle or work left over from before the restart would give 1 here.
  EXPECT_DOUBLE_EQ(work.screens(), 0.5);
}

}  // namespace
}  // namespace bench

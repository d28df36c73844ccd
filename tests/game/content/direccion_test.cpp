/*
 * Pins how an angle or a vector becomes the name of one of 16, 32 or 64 evenly spaced directions,
 * with full turns wrapped and the zero vector named 0g.
 */
#include "game/content/direccion.h"

#include <gtest/gtest.h>

namespace rojalia {
namespace {

TEST(Direccion, AnAngleTakesTheNearestNameAndATieGoesCounterClockwise) {
  // Sixteen directions stand 22.5 degrees apart, so 11.25 is a tie and goes up to 22y5g, while
  // 11.24 falls back to 0g. With 32, 354.375 ties between 348.75 and 360, which is 0g.
  const struct {
    double grados;
    int angulos;
    const char* nombre;
  } casos[] = {
      {100, 16, "90g"},      {100, 32, "101y25g"},  {100, 64, "101y25g"}, {350, 16, "0g"},
      {350, 32, "348y75g"},  {355, 64, "354y375g"}, {11.25, 16, "22y5g"}, {11.24, 16, "0g"},
      {5.625, 32, "11y25g"}, {354.375, 32, "0g"},   {-22, 32, "337y5g"},
  };
  for (const auto& [grados, angulos, nombre] : casos) {
    EXPECT_EQ(nombreDireccion(direccionGrados(grados, angulos)), nombre) << grados;
  }
}

TEST(Direccion, NinetyDegreesIsUpTheScreen) {
  const std::pair<engine::Vec2, const char*> casos[] = {
      {{3, 0}, "0g"},   {{0, -3}, "90g"},   {{-3, 0}, "180g"}, {{0, 3}, "270g"},
      {{2, 2}, "315g"}, {{-2, -2}, "135g"}, {{0, 0}, "0g"},
  };
  for (const auto& [vector, nombre] : casos) {
    EXPECT_EQ(nombreDireccion(direccionHacia(vector, 32)), nombre);
  }
  EXPECT_NEAR(anguloDe(vectorUnitario(200)), 200, 1e-9);
}

}  // namespace
}  // namespace rojalia

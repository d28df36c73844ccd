/*
 * Checks how the battle's view is framed, dragged and zoomed. The Encuadre tests work on plain
 * numbers, with the position in world units and drags in screen units. The Camara tests send
 * touches through a real battle, where taps, drags and pinches share the same fingers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "batalla.h"

namespace rojalia {
namespace {

using engine::TouchPhase;

constexpr Vec2 kNivel1{2048, 1536};
constexpr Vec2 kPantalla{480, 320};

TEST(Encuadre, TheWorldMovesOnlyWhereItOverflowsTheScreen) {
  Encuadre encuadre(kNivel1, kPantalla);
  // The width fits at 480 / 2048 = 0.234375, where the height is 360 and overflows by 40. That is
  // 170.67 world units, and half of it centres the view.
  EXPECT_NEAR(encuadre.posicion().y, -85.33, 0.01);
  encuadre.arrastrar({50, 10});
  EXPECT_EQ(encuadre.posicion().x, 0);
  EXPECT_NEAR(encuadre.posicion().y, -85.33 + 10 / 0.234375, 0.01);
  encuadre.arrastrar({-500, -500});
  EXPECT_NEAR(encuadre.posicion().y, -170.67, 0.01);

  // A 4:3 screen has the shape of the level, so nothing overflows and no drag can move it.
  Encuadre cuatroTercios(kNivel1, {1280.0 / 3, 320});
  cuatroTercios.arrastrar({-30, 30});
  EXPECT_NEAR(length(cuatroTercios.posicion()), 0, 1e-9);
}

TEST(Encuadre, ZoomStaysBetweenTheFitAndALimitThatGrowsWithTheWorld) {
  EXPECT_NEAR(Encuadre(kNivel1 * 2, kPantalla).maxZoom(), 17.0 / 9, 1e-6);
  Encuadre encuadre(kNivel1, kPantalla);
  for (int paso = 0; paso < 50; ++paso) encuadre.ampliar({.factor = 1.01});
  // Only 36 of the 50 steps take effect, and the zoom stays a whole power of 1.01 instead of being
  // cut to the limit.
  EXPECT_NEAR(encuadre.zoom(), std::pow(1.01, 36), 1e-9);
  // Multiplied by 0.99 for each step taken, so it is close to 1 / zoom but not equal to it.
  EXPECT_NEAR(encuadre.contraZoom(), std::pow(0.99, 36), 1e-9);
  for (int paso = 0; paso < 50; ++paso) encuadre.ampliar({.factor = 0.99});
  EXPECT_EQ(encuadre.zoom(), 1);
}

TEST(Encuadre, APinchZoomsInWhenTheMovingFingerLeavesTheOther) {
  const double empuje = 12 * std::pow(0.01, 0.2);
  const struct {
    Vec2 avance, quieto, movido;
    double factor;
    Vec2 desplazamiento;
  } casos[] = {
      {{-1, 5}, {340, 60}, {100, 60}, 1.01, {-12 * 1.01 - 7, -empuje * 1.01 + 0.6}},
      {{1, 0}, {140, 260}, {100, 60}, 0.99, {12 * 0.99 - 3.5, empuje * 0.99 + 6}},
      {{0, 1}, {140, 60}, {140, 90}, 1.01, {-empuje * 1.01 - 6, -12 * 1.01 + 8}},
      {{0, -1}, {340, 260}, {340, 290}, 0.99, {empuje * 0.99 + 10, 12 * 0.99 + 4}},
  };
  for (const auto& caso : casos) {
    // In the first case the still finger is at x 340 and the other at 100, so a step of -1 widens
    // the gap and gives 1.01. In the second, +1 moves towards 140 and gives 0.99.
    const PasoZoom paso = obtenerZoom(caso.avance, caso.quieto, caso.movido).value_or(PasoZoom{});
    EXPECT_EQ(paso.factor, caso.factor);
    EXPECT_NEAR(distance(paso.desplazamiento, caso.desplazamiento), 0, 1e-9);
  }
  EXPECT_FALSE(obtenerZoom({}, {1, 1}, {9, 9}));
}

TEST(Camara, NoDragOrPinchShowsAnEdgeOrBuildsATower) {
  Batalla batalla({.nivel = 15}, {.pixels = {1280, 720}});
  Rig& rig = batalla.rig;
  const engine::Rect pantalla = rig.stage().screen().area();
  const engine::Picture& fondo = rig.picture("escenario15");
  // Runs between frames for the rest of the test, so an edge showing for a single frame fails too.
  // The margin absorbs rounding.
  rig.betweenFrames([&] { ASSERT_TRUE(fondo.boundsOnStage().grown(1e-6).contains(pantalla)); });

  rig.pinch({100, 200}, {120, 200}, {400, 200}, 100);
  EXPECT_GT(batalla.juego.encuadre().zoom(), 1.5);
  rig.drag({450, 250}, {-900, -900});
  rig.pinch({100, 100}, {100, 260}, {100, 110}, 100);
  EXPECT_EQ(batalla.juego.encuadre().zoom(), 1);
  // Starts on a slot, where a touch without movement would open the ring.
  rig.drag(slot(rig, 20).zona().boundsOnStage().centre(), {900, 900});
  EXPECT_EQ(batalla.juego.menuTorres().estado(), Anillo::Estado::Quitado);
}

TEST(Camara, AThirdFingerIsIgnoredAndTheLastOneDragsWithoutAJump) {
  Batalla batalla;
  Rig& rig = batalla.rig;
  const Encuadre& encuadre = batalla.juego.encuadre();
  const Vec2 antes = encuadre.posicion();
  for (const int dedo : {0, 1, 2}) rig.touch(TouchPhase::Began, {100.0 + 90 * dedo, 100}, dedo);

  rig.touch(TouchPhase::Moved, {400, 150}, 2);
  rig.touch(TouchPhase::Ended, {100, 100}, 0);
  rig.touch(TouchPhase::Moved, {190, 110}, 1);

  EXPECT_EQ(encuadre.zoom(), 1);
  // Only the second finger's own 10 units count, turned into world units by the scale; the other
  // two leave no trace.
  EXPECT_DOUBLE_EQ(encuadre.posicion().y, antes.y + 10 / encuadre.escalaFondo());
}

}  // namespace
}  // namespace rojalia

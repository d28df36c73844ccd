// The rules that are plain functions.

#include <gtest/gtest.h>

#include <cmath>

#include "game/battle/attacks/danio.h"
#include "game/battle/attacks/parabola.h"
#include "game/battle/enemies/marcha.h"
#include "game/battle/enemies/refuerzo.h"
#include "game/battle/match/recompensa.h"
#include "game/battle/towers/torreta.h"
#include "game/content/contenido.h"
#include "support/files.h"

namespace rojalia {
namespace {

using engine::Vec2;

TEST(Parabola, ALobAndItsMirrorImageVisitTheKnownPoints) {
  // Point numbers count from 1. The first is already above the start at y 700, and the last lies a
  // little beyond the target.
  const std::pair<std::size_t, Vec2> conocidos[] = {
      {1, {200, 669.04}},     {2, {200, 654.13}},     {3, {202.77, 639.58}},
      {90, {444.05, 783.68}}, {91, {446.83, 801.54}},
  };
  for (const double lado : {1, -1}) {
    const auto puntos = calcularParabola({200, 700}, {200 + lado * 240, 800}, 90);
    // Asking for 90 gives 91 points, the count that the check below relies on.
    ASSERT_EQ(puntos.size(), 91U);
    EXPECT_NEAR(puntos[41].y, 359.49, 0.01);
    for (const auto& [numero, punto] : conocidos) {
      // Mirrors x about the start at 200 and leaves y alone: 202.77 becomes 197.23 for the lob to
      // the left. The tolerance is half of the last decimal listed.
      EXPECT_NEAR(puntos[numero - 1].x, 200 + lado * (punto.x - 200), 0.005) << numero;
      EXPECT_NEAR(puntos[numero - 1].y, punto.y, 0.005) << numero;
    }
  }
}

TEST(Parabola, ALobThatHasNoCurveStillLandsOnItsTarget) {
  // Too far, too far below, and one whose top would lie on its start.
  for (const Vec2 meta : {Vec2{1200, 0}, Vec2{-900, 100}, Vec2{50, 800}, Vec2{0, 1000}}) {
    const auto puntos = calcularParabola({}, meta, 82);
    ASSERT_EQ(puntos.size(), 83U);
    EXPECT_EQ(puntos.back(), meta);
    // Point 41 is halfway through the 83, and y grows downwards, so the lob must pass more than
    // 300 above the middle of the straight line. For the target at y 800 that means a y below 100.
    EXPECT_LT(puntos[41].y, meta.y / 2 - 300);
  }
}

TEST(Parabola, EveryLobIsShortAndFinite) {
  for (int x = -1500; x <= 1500; x += 100) {
    for (int y = -1500; y <= 1500; y += 100) {
      // The grid has 31 by 31 targets and includes the start itself, where distance and direction
      // are both zero.
      const auto puntos = calcularParabola({}, {x * 1.0, y * 1.0}, 105);
      ASSERT_TRUE(puntos.size() >= 2 && puntos.size() <= 300) << x << ", " << y;
      // One test covers both coordinates, since an infinite or NaN x or y makes the length
      // non-finite too.
      ASSERT_TRUE(std::ranges::all_of(puntos, [](Vec2 p) { return std::isfinite(length(p)); }))
          << x << ", " << y;
    }
  }
}

TEST(Danio, DependsOnTheTowerTheClassAndTheOrderOfContact) {
  EXPECT_DOUBLE_EQ(calcularDanio(10, TipoTorre::Metralleta, ClaseEnemigo::Cabezon), 24);
  EXPECT_DOUBLE_EQ(calcularDanio(10, TipoTorre::Mortero, ClaseEnemigo::Tirillas), 4);
  EXPECT_DOUBLE_EQ(calcularDanio(10, TipoTorre::Misil, ClaseEnemigo::Camion), 15);
  EXPECT_DOUBLE_EQ(calcularDanio(10, TipoTorre::Chorro, ClaseEnemigo::Tirillas), 18);
  // These factors fall with the order of contact: a later enemy takes a smaller share of the same
  // blast.
  EXPECT_EQ(factorArea(7), 0.3);
  EXPECT_EQ(factorArea(30), 0.2);
  EXPECT_EQ(factorMortero(3, true), 1.5);
  EXPECT_EQ(factorMortero(2, false), 0.65);
  EXPECT_EQ(factorMortero(9, false), 0.2);
}

TEST(Danio, EveryTowerMeetsEveryClassWithItsOwnFactor) {
  using enum ClaseEnemigo;
  // Gives the order of the columns in factores, so a new class needs a place here and a factor in
  // each row.
  const std::array clases{Cabezon, Tirillas, Ciclado, Tochado, Camion};
  const struct {
    TipoTorre torre;
    std::array<double, kClasesEnemigo.size()> factores;
  } filas[] = {
      {TipoTorre::Metralleta, {2.4, 1.3, 0.9, 1, 1}},
      {TipoTorre::Chorro, {1, 1.8, 1, 1, 1}},
      {TipoTorre::Misil, {0.7, 0.7, 1, 2.05, 1.5}},
      {TipoTorre::Mortero, {0.5, 0.4, 1.6, 0.8, 1}},
      {TipoTorre::Area, {1, 1, 1, 1, 1}},
  };
  constexpr double kDanio = 10;
  for (const auto& fila : filas) {
    for (std::size_t i = 0; i < clases.size(); ++i) {
      // Reads a row by column: Misil against Tochado is the fourth factor, so 10 * 2.05 = 20.5.
      EXPECT_DOUBLE_EQ(calcularDanio(kDanio, fila.torre, clases[i]), kDanio * fila.factores[i])
          << clave(fila.torre) << " against " << clave(clases[i]);
    }
  }
}

TEST(Refuerzo, ColourAndExpertModeMultiplyHealthBarAndPay) {
  const DatosEnemigo experta =
      datosReforzados({ClaseEnemigo::Tirillas, 1, ColorEnemigo::Rosita}, Dificultad::Experto);
  EXPECT_DOUBLE_EQ(experta.vida, 25.92);
  // anchoVida is half the width of the bar, 52 here for a bar of 104.
  EXPECT_DOUBLE_EQ(2 * experta.anchoVida, 104);
  EXPECT_DOUBLE_EQ(experta.recursos, 7 * 1.5 * 2.1);
  // Speed is left out of the multiplying: a Rosita on expert still walks at 1.7.
  EXPECT_EQ(experta.velocidad, 1.7);
  EXPECT_EQ(
      datosReforzados({ClaseEnemigo::Cabezon, 1, ColorEnemigo::Rosita}, Dificultad::Normal).vida,
      6);
  EXPECT_EQ(datosReforzados({ClaseEnemigo::Camion, 5}, Dificultad::Experto).vida, 2880);
}

TEST(Recompensa, AWinIsGradedByTheLivesKept) {
  // The coins expected below fit the sum of 800 and the time coins, times a factor and rounded:
  // 837 * 3.5 = 2929.5 gives 2930, and 837 * 0.8 = 669.6 gives 670. On normal, 835 * 1.2 gives
  // 1002.
  const InfoNivel nivel{.vidaTotal = 20, .monedasPartida = 800};
  const struct {
    Dificultad dificultad;
    int vidas;
    int monedasTiempo;
    std::tuple<int, int, int> premio;
  } casos[] = {
      {Dificultad::Experto, 20, 37, {2930, 3, 5}}, {Dificultad::Experto, 1, 37, {2093, 2, 4}},
      {Dificultad::Normal, 20, 35, {1002, 2, 3}},  {Dificultad::Normal, 10, 37, {837, 1, 2}},
      {Dificultad::Normal, 9, 37, {670, 0, 1}},
  };
  // The normal cases with 10 and 9 lives sit on either side of half the lives: 10 earns 837 coins,
  // a diamond and two stars, 9 earns less of all three.
  for (const auto& caso : casos) {
    const auto [monedas, diamantes, estrellas] =
        premioDeVictoria(nivel, caso.dificultad, caso.vidas, caso.monedasTiempo);
    EXPECT_EQ(std::tuple(monedas, diamantes, estrellas), caso.premio);
  }
  EXPECT_EQ(monedasDeDerrota(Dificultad::Experto, 40), 120);
}

TEST(Giro, ATurretTakesTheShortWay) {
  const auto conElReloj = [](int frameDesde, int frameHasta) {
    // The function takes positions from 0 out of 32, while the checks below use frames counted
    // from 1.
    return giraConElReloj({frameDesde - 1, 32}, {frameHasta - 1, 32});
  };
  // Frames rise against the clock, so 1 to 16 is 15 steps forward and 30 to 3 is 5 across the end,
  // both false. At exactly half a turn the sign decides: 1 to 17 is true and 17 to 1 is false.
  EXPECT_TRUE(conElReloj(1, 17));
  EXPECT_FALSE(conElReloj(17, 1));
  EXPECT_FALSE(conElReloj(30, 3));
  EXPECT_TRUE(conElReloj(3, 30));
  EXPECT_FALSE(conElReloj(1, 16));
  EXPECT_TRUE(conElReloj(16, 1));
}

const Camino kEsquina({.vertices = {{0, 0}, {17, 0}, {17, 340}}, .capa = 1});

TEST(Marcha, AVertexCostsAFrameAndANewSpeedWaitsForIt) {
  Marcha marcha(kEsquina);
  marcha.salir(2);  // 3.4 pixels a frame
  // Three frames at double speed would cover 3 * 6.8 = 20.4 pixels, but the walker is held at the
  // vertex, at 17. The new speed of 1 is not in use yet, as it would have given just 10.2.
  for (int frame = 0; frame < 3; ++frame) marcha.avanzar(2, 1);
  EXPECT_EQ(marcha.posicion(), (Vec2{17, 0}));
  EXPECT_EQ(marcha.rumbo(), 0);

  // The frame that starts the new stretch still takes one old step of 3.4 along x, while the
  // heading is already 270, down the screen. The speed of 1 first shows in the next step, 1.7
  // along y.
  EXPECT_EQ(marcha.avanzar(1, 1), Marcha::Suceso::NuevoTramo);
  EXPECT_DOUBLE_EQ(marcha.posicion().x, 20.4);
  EXPECT_DOUBLE_EQ(marcha.rumbo(), 270);
  marcha.avanzar(1, 1);
  EXPECT_DOUBLE_EQ(marcha.posicion().y, 1.7);
}

TEST(Marcha, TheLeadAimFollowsTheBendsAndStopsAtTheExit) {
  Marcha marcha(kEsquina);
  marcha.salir(2);
  EXPECT_EQ(marcha.prever(0, 1), (Vec2{0, 0}));
  // The aim moves 0.12 pixels per ms times the factor: 100 ms give 12. In the next check 1000 ms
  // at 0.5 give 60, of which 17 reach the corner and 43 go down.
  EXPECT_NEAR(distance(marcha.prever(100, 1), {12, 0}), 0, 1e-9);
  EXPECT_NEAR(distance(marcha.prever(1000, 0.5), {17, 43}), 0, 1e-9);
  // 1080 pixels would run past the 357 of the whole path, so the aim stays on the last vertex.
  EXPECT_EQ(marcha.prever(9000, 1), (Vec2{17, 340}));
}

/// The farthest that a walker gets from the segments of its path.
double mayorDesvio(const Camino& camino, double velocidad, int velocidadJuego) {
  Marcha marcha(camino);
  marcha.salir(velocidad);
  double mayor = 0;
  // destino is the vertex being walked towards, counted from 1. It must advance with NuevoTramo,
  // or the walker would be measured against the stretch it has left.
  for (int destino = 2;;) {
    const Marcha::Suceso suceso = marcha.avanzar(velocidadJuego, velocidad);
    if (suceso == Marcha::Suceso::Final) return mayor;
    if (suceso == Marcha::Suceso::NuevoTramo) ++destino;
    const Vec2 tramo = camino.vertice(destino) - camino.vertice(destino - 1);
    const Vec2 andado = marcha.posicion() - camino.vertice(destino - 1);
    // Projects the walker onto the stretch and clamps to its ends. At (20.4, 0) on the way from
    // (17, 0) to (17, 340) the share is 0 and the stray is 3.4.
    const double parte = std::clamp(dot(andado, tramo) / dot(tramo, tramo), 0.0, 1.0);
    mayor = std::max(mayor, distance(andado, tramo * parte));
  }
}

TEST(Marcha, NobodyStraysFromTheRoadsOfTheShippedLevels) {
  Contenido contenido(assetsFolder());
  for (int nivel = 1; nivel <= kNumNiveles; ++nivel) {
    for (const Camino& camino : construirCaminos(contenido.nivel(nivel))) {
      // Overshoot at a bend grows with the step, so a fast walker at double speed is tried as well
      // as a slow one.
      EXPECT_LE(mayorDesvio(camino, 1.95, 2), 12) << "level " << nivel;
      EXPECT_LE(mayorDesvio(camino, 1, 1), 12) << "level " << nivel;
    }
  }
}

}  // namespace
}  // namespace rojalia

// The fifteen levels that the game ships. Reading one already checks the invariants of the format.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/rect.h"
#include "game/content/contenido.h"
#include "game/content/torres.h"
#include "support/files.h"

namespace rojalia {
namespace {

using engine::Rect;
using engine::Vec2;

// Adds the waves end to end: tiempo and posTiempo of each, and frecuencia of each exit.
int ticksHastaLaUltimaSalida(const InfoNivel& nivel) {
  int ticks = 0;
  for (const Oleada& oleada : nivel.oleadas) {
    ticks += oleada.tiempo + oleada.posTiempo;
    for (const Salida& salida : oleada.salidas) ticks += salida.frecuencia;
  }
  return ticks;
}

// Distance to the nearest vertex; the lines between vertices are not measured. The search starts
// from fondoW, so the result never exceeds the world's width.
double distanciaALaCalle(const InfoNivel& nivel, Vec2 punto) {
  double minima = nivel.fondoW;
  for (const InfoCamino& camino : nivel.caminos) {
    for (const Vec2 vertice : camino.vertices) minima = std::min(minima, distance(punto, vertice));
  }
  return minima;
}

// Reads the level given as the parameter. The members are built in the order they stand in: nivel
// needs contenido, and mundo needs nivel.
class Nivel : public testing::TestWithParam<int> {
 protected:
  Contenido contenido{assetsFolder()};
  const InfoNivel& nivel = contenido.nivel(GetParam());
  const Rect mundo{{}, {nivel.fondoW, nivel.fondoH}};
};

TEST_P(Nivel, TheBackgroundIsAsLargeAsTheWorld) {
  EXPECT_EQ(imageSize(assetsFolder() / nivel.fondo), mundo.size());
}

TEST_P(Nivel, EverySlotHasRoomAndRoadInReachOfAnyTower) {
  // 290, the smallest area in the tower table, so road within it is within reach of the other
  // towers too.
  const double alcanceMinimo = torres::datos(TipoTorre::Area, 1).area;
  // The close pairs of level 1 are those that the tutorial builds on.
  const double separacion = GetParam() == 1 ? 90 : 140;
  for (const InfoHueco& hueco : nivel.huecos) {
    const Vec2 punto = hueco.posicion;
    SCOPED_TRACE(testing::Message() << punto.x << ", " << punto.y);
    EXPECT_TRUE(mundo.contains(punto));
    EXPECT_GT(distanciaALaCalle(nivel, punto), 60);
    EXPECT_LE(distanciaALaCalle(nivel, punto), alcanceMinimo);
    for (const ZonaSinSplash& zona : nivel.zonasSinSplash) EXPECT_FALSE(zona.contiene(punto));
    for (const InfoHueco& otro : nivel.huecos) {
      // Compared by address, so a slot skips itself but two slots in one place still fail.
      EXPECT_TRUE(&otro == &hueco || distance(punto, otro.posicion) >= separacion);
    }
  }
}

TEST_P(Nivel, EnemiesWalkInFromBeyondTheEdgeAtAnExclamationMark) {
  for (const InfoCamino& camino : nivel.caminos) {
    const Vec2 entrada = camino.vertices.front();
    EXPECT_FALSE(mundo.contains(entrada));
    EXPECT_TRUE(std::ranges::any_of(nivel.exclamaciones, [&](Vec2 marca) {
      return mundo.contains(marca) && distance(marca, entrada) < 650;
    }));
  }
}

TEST_P(Nivel, TheWavesLastFiveToTwelveMinutes) {
  // Ten ticks a second. Level 1, with 3402 ticks and the 300 added below, comes to 3702, between
  // 3000 and 7200.
  constexpr int kTicksPorMinuto = 600;
  // The last enemy takes about half a minute more to fall.
  const int ticks = ticksHastaLaUltimaSalida(nivel) + kTicksPorMinuto / 2;
  EXPECT_GE(ticks, 5 * kTicksPorMinuto);
  EXPECT_LE(ticks, 12 * kTicksPorMinuto);
}

// Range leaves out its end, hence the + 1; the tests are named by level number.
INSTANTIATE_TEST_SUITE_P(Todos, Nivel, testing::Range(1, kNumNiveles + 1),
                         testing::PrintToStringParamName());

TEST(Niveles, LevelOneReleasesItsLastEnemyAfter3402Ticks) {
  Contenido contenido(assetsFolder());
  EXPECT_EQ(ticksHastaLaUltimaSalida(contenido.nivel(1)), 3402);
}

TEST(Niveles, EveryKindOfEnemyAppearsInTheCampaign) {
  Contenido contenido(assetsFolder());
  std::set<TipoEnemigo> vistos;
  for (int numero = 1; numero <= kNumNiveles; ++numero) {
    for (const Oleada& oleada : contenido.nivel(numero).oleadas) {
      for (const Salida& salida : oleada.salidas) vistos.insert(salida.tipo);
    }
  }
  // Equal sizes are enough, because the level reader refuses a kind that does not exist. Units
  // inside trucks are not counted.
  EXPECT_EQ(vistos.size(), enemigos::todos().size());
}

}  // namespace
}  // namespace rojalia

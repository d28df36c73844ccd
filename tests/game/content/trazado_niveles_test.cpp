// The values that the level designer fixed, written down from the design and not from the files,
// so that a changed number in a shipped level fails here: the layout of every battlefield.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/content/contenido.h"
#include "support/files.h"

namespace rojalia {
namespace {

using Punto = std::array<double, 2>;
/// x range, then y range: xMin, xMax, yMin, yMax.
using Rectangulo = std::array<double, 4>;

// Gives a position the shape of the table entries, so that x and y are compared together and
// exactly, with no tolerance.
Punto punto(engine::Vec2 v) {
  return {v.x, v.y};
}

// Compares the picture's path and its size in the level data with the table. The picture itself is
// not opened, so a replaced image of another size would not fail here.
TEST(TrazadoNiveles, FourBackgroundsHaveTheirPictureAndSize) {
  struct Fondo {
    int nivel;
    const char* fondo;
    // Width, then height.
    Punto tamano;
  };
  const Fondo fondos[] = {
      {1, "imagenes/escenarios/escenario1.jpg", {2048, 1536}},
      {3, "imagenes/escenarios/escenario3.jpg", {2677, 1536}},
      {4, "imagenes/escenarios/escenario4.jpg", {2414, 1536}},
      {5, "imagenes/escenarios/escenario5.jpg", {2658, 1814}},
  };
  Contenido contenido(assetsFolder());
  for (const Fondo& caso : fondos) {
    const InfoNivel& nivel = contenido.nivel(caso.nivel);
    EXPECT_EQ(nivel.fondo, caso.fondo);
    // The parentheses around Punto{...} are needed: the macro would otherwise take the comma
    // between the braces for the end of an argument.
    EXPECT_EQ((Punto{nivel.fondoW, nivel.fondoH}), caso.tamano) << "level " << caso.nivel;
  }
}

// Checks the layout of every level. The file holds a flat list of slots, from which the test
// rebuilds the groups by their layers before it compares them.
TEST(TrazadoNiveles, EveryLevelHasItsGroundLayersSlotGroupsAndPaths) {
  /// A group's slot count and its layer.
  using Grupo = std::pair<int, int>;
  struct Trazado {
    int nivel;
    TipoHueco suelo;
    int capas;
    // Two neighbouring groups need different layers, since slots in a row that share a layer are
    // counted as one group.
    std::vector<Grupo> grupos;
    // The sum of the group counts, written down a second time as a check on the table: 5 + 1 + 3 =
    // 9 for level 1.
    int huecos;
    // One layer for each path, in the order of the paths. The length of the list therefore fixes
    // the number of paths too, four in level 1.
    std::vector<int> capasDeSalida;
  };
  using enum TipoHueco;
  const Trazado trazados[] = {
      {1, Tierra, 6, {{5, 6}, {1, 2}, {3, 1}}, 9, {5, 4, 3, 4}},
      {2, Tierra, 12, {{4, 12}, {6, 5}, {1, 1}}, 11, {11, 10, 9, 10}},
      {3, Tierra, 10, {{3, 10}, {4, 6}, {2, 5}, {4, 1}}, 13, {9, 8, 7, 4, 3, 2, 8, 3}},
      {4, Tierra, 16, {{4, 16}, {3, 9}, {3, 8}, {1, 4}}, 11, {1, 2, 3, 12, 11, 10, 2, 11}},
      {5,
       Tierra,
       19,
       {{2, 16}, {3, 15}, {1, 11}, {2, 10}, {3, 9}, {3, 5}, {2, 4}},
       16,
       {17, 18, 19, 1, 2, 3, 17, 18, 19, 1, 2, 3, 18, 2}},
      {6,
       Cemento,
       17,
       {{3, 17}, {4, 13}, {5, 9}, {4, 5}, {4, 1}},
       20,
       {16, 15, 14, 4, 3, 2, 16, 15, 14, 4, 3, 2, 15, 3}},
      {7,
       Cemento,
       17,
       {{2, 17}, {6, 13}, {3, 9}, {9, 5}, {1, 1}},
       21,
       {10, 11, 12, 10, 11, 12, 14, 15, 16, 11, 15}},
      {8,
       Ladrillo,
       18,
       {{4, 15}, {4, 14}, {6, 10}, {6, 9}, {8, 5}, {2, 1}},
       30,
       {13, 12, 11, 4, 3, 2, 12}},
      {9, Ladrillo, 20, {{4, 17}, {7, 13}, {8, 9}, {8, 5}, {4, 1}}, 31, {8, 7, 6, 2, 3, 4, 3}},
      {10, Cemento, 9, {{5, 9}, {18, 5}, {5, 1}}, 28, {8, 7, 6, 2, 3, 4, 2, 3, 4, 6, 7, 8, 7}},
      {11,
       Tierra,
       20,
       {{1, 20}, {2, 19}, {6, 15}, {2, 14}, {2, 10}, {4, 9}, {3, 5}, {3, 1}},
       23,
       {2, 3, 4, 3}},
      {12,
       Tierra,
       26,
       {{2, 26}, {6, 22}, {6, 18}, {6, 14}, {2, 10}, {4, 6}, {3, 2}, {1, 1}},
       30,
       {25, 24, 23, 5, 4, 3, 24}},
      {13, Tierra, 17, {{5, 17}, {6, 13}, {11, 9}, {7, 5}, {2, 1}}, 31, {4, 3, 2, 6, 7, 8, 3, 7}},
      {14,
       Tierra,
       27,
       {{4, 27}, {8, 23}, {4, 19}, {2, 15}, {2, 14}, {6, 10}, {1, 9}, {8, 5}, {1, 1}},
       36,
       {26, 25, 24, 6, 7, 8, 25, 7}},
      {15,
       Tierra,
       36,
       {{5, 35},
        {5, 32},
        {6, 28},
        {3, 27},
        {6, 23},
        {2, 22},
        {4, 18},
        {1, 17},
        {2, 13},
        {2, 9},
        {2, 5},
        {1, 1}},
       39,
       {32, 33, 34, 34, 33, 32, 29, 33, 31, 33, 30}},
  };
  // Ties the table to the number of levels, so that a level added to the game fails here until it
  // has its row.
  ASSERT_EQ(std::size(trazados), static_cast<std::size_t>(kNumNiveles));
  Contenido contenido(assetsFolder());
  for (const Trazado& caso : trazados) {
    SCOPED_TRACE(testing::Message() << "level " << caso.nivel);
    const InfoNivel& nivel = contenido.nivel(caso.nivel);
    // The file lists its groups front first, so a group ends where the layer changes.
    std::vector<Grupo> grupos;
    for (const InfoHueco& hueco : nivel.huecos) {
      // A change of layer opens a group with a count of 0, and the next line counts its first
      // slot. Level 1's layers 6, 6, 6, 6, 6, 2, 1, 1, 1 become {5, 6}, {1, 2}, {3, 1}. The test
      // for empty comes first because back() needs an element. A layer that came back later would
      // open a second group and fail the comparison.
      if (grupos.empty() || grupos.back().second != hueco.capa) grupos.emplace_back(0, hueco.capa);
      ++grupos.back().first;
    }
    std::vector<int> capasDeSalida;
    for (const InfoCamino& camino : nivel.caminos) capasDeSalida.push_back(camino.capa);

    EXPECT_EQ(nivel.tipoHueco, caso.suelo);
    EXPECT_EQ(nivel.capas, caso.capas);
    EXPECT_EQ(grupos, caso.grupos);
    EXPECT_EQ(nivel.huecos.size(), static_cast<std::size_t>(caso.huecos));
    EXPECT_EQ(capasDeSalida, caso.capasDeSalida);
  }
}

// Compares the rectangles that each level lists, in number, order and limits. It reads the data
// alone and lets no drop fall.
TEST(TrazadoNiveles, DropsLeaveNoSplashOnlyInsideTheirLevelsRectangles) {
  struct Zonas {
    int nivel;
    std::vector<Rectangulo> rectangulos;
  };
  const Zonas zonas[] = {
      {1, {{1223, 2040, 0, 341}}},
      {2, {{2373, 2611, 1141, 1467}}},
      {3, {{1185, 1849, 0, 400}}},
      {4, {{1363, 2340, 1242, 1422}, {1026, 1311, 186, 281}, {454, 555, 1061, 1251}}},
      {5, {{1923, 2354, 166, 424}, {2159, 2246, 1380, 1547}}},
      {6, {{0, 2513, 0, 435}, {0, 2796, 1345, 1540}}},
      {7, {{0, 1223, 1648, 1802}, {1574, 3143, 1612, 1794}, {0, 3150, 0, 441}}},
      {8, {{662, 3644, 0, 439}, {151, 1488, 1657, 1864}, {1497, 3197, 1746, 1873}}},
      {9,
       {{0, 1319, 0, 411},
        {2082, 4562, 0, 441},
        {0, 1358, 1640, 1810},
        {1360, 1998, 1588, 1810},
        {1983, 2930, 1656, 1805},
        {3555, 4572, 1651, 1790}}},
      {10,
       {{0, 1307, 0, 465}, {2374, 3705, 0, 430}, {0, 1320, 1690, 1874}, {2366, 3682, 1677, 1874}}},
      {11,
       {{1693, 2320, 1670, 1970},
        {0, 360, 773, 1970},
        {0, 480, 0, 538},
        {1743, 3159, 0, 485},
        {3282, 3686, 534, 1970}}},
      {12,
       {{0, 684, 0, 316},
        {691, 833, 204, 430},
        {833, 3305, 6, 645},
        {2975, 3535, 500, 864},
        {3260, 3541, 604, 2061},
        {2242, 2371, 2472, 2715},
        {2916, 3479, 2437, 2718},
        {3257, 3524, 2281, 2732},
        {3, 375, 1128, 1489},
        {14, 777, 2523, 2729},
        {284, 392, 2312, 2521}}},
      {13, {{0, 324, 1167, 1749}, {1245, 3554, 2406, 2716}, {3652, 3858, 2098, 2623}}},
      {14, {{3646, 4104, 2323, 2670}, {2740, 3062, 2580, 2712}, {1400, 1590, 351, 732}}},
      {15, {}},
  };
  // Every level needs its row, even level 15 with its empty list, which requires that the file
  // gives it no rectangle.
  ASSERT_EQ(std::size(zonas), static_cast<std::size_t>(kNumNiveles));
  Contenido contenido(assetsFolder());
  for (const Zonas& caso : zonas) {
    std::vector<Rectangulo> rectangulos;
    for (const ZonaSinSplash& zona : contenido.nivel(caso.nivel).zonasSinSplash) {
      // Both x limits come before the y limits, not corner by corner: level 1's {1223, 2040, 0,
      // 341} spans x from 1223 to 2040 and y from 0 to 341. Two swapped values would still
      // compile.
      rectangulos.push_back({zona.xMin, zona.xMax, zona.yMin, zona.yMax});
    }
    EXPECT_EQ(rectangulos, caso.rectangulos) << "level " << caso.nivel;
  }
}

// Checks a path by its number of vertices and its two ends; a vertex moved in between is not
// noticed here.
TEST(TrazadoNiveles, PathsHaveTheirVertexCountsAndEnds) {
  /// Some ends are fixed only across.
  struct Extremo {
    double x;
    // Empty where the design fixes x alone, as at both ends of level 8's path.
    std::optional<double> y;
  };
  struct Camino {
    int nivel;
    int camino;
    std::size_t vertices;
    Extremo entrada;
    Extremo salida;
  };
  // The ends lie outside the picture: level 1's paths run from x = -30 to x = 2090 over a
  // background 2048 wide, and level 4's from y = -40 to y = 1580 over one 1536 high.
  const Camino caminos[] = {
      {1, 1, 108, {-30, 1042}, {2090, 757}},   {1, 2, 122, {-30, 1013}, {2090, 725}},
      {1, 3, 105, {-30, 983}, {2090, 698}},    {1, 4, 102, {-30, 1000}, {2090, 736}},
      {2, 1, 189, {2076, 1580}, {2130, -50}},  {3, 1, 85, {-40, 982}, {2720, 788}},
      {4, 1, 94, {1126, -40}, {865, 1580}},    {5, 1, 111, {1151, 1850}, {3065, 640}},
      {6, 1, 78, {-40, 1230}, {2890, 692}},    {7, 1, 109, {1443, 1970}, {3350, 957}},
      {8, 1, 188, {-60, {}}, {3409, {}}},      {9, 1, 232, {-50, {}}, {3188, {}}},
      {10, 1, 116, {-50, 1232}, {1562, 2040}}, {11, 1, 272, {682, {}}, {1493, {}}},
      {12, 1, 181, {-30, {}}, {3580, {}}},     {13, 1, 140, {-40, 480}, {2172, -20}},
      {14, 1, 142, {2642, {}}, {2130, {}}},    {15, 1, 306, {2102, {}}, {4963, {}}},
  };
  Contenido contenido(assetsFolder());
  for (const Camino& caso : caminos) {
    SCOPED_TRACE(testing::Message() << "level " << caso.nivel << ", path " << caso.camino);
    const std::vector<engine::Vec2>& vertices =
        contenido.nivel(caso.nivel).caminos.at(desdeUno(caso.camino)).vertices;
    // Fatal, since front() and back() below need at least one vertex, which a match with these
    // counts guarantees.
    ASSERT_EQ(vertices.size(), caso.vertices);
    // Runs twice, first with the first vertex and the entrance, then with the last vertex and the
    // exit.
    for (const auto& [vertice, extremo] :
         {std::pair{vertices.front(), caso.entrada}, std::pair{vertices.back(), caso.salida}}) {
      EXPECT_EQ(vertice.x, extremo.x);
      // Where the design gives no y, the vertex is compared with its own y, which passes.
      EXPECT_EQ(vertice.y, extremo.y.value_or(vertice.y));
    }
  }
}

// Checks at which vertices a path changes its layer and, where the design tells it, to which
// layer.
TEST(TrazadoNiveles, EnemiesChangeLayerAtTheirPathsSwitches) {
  /// The layer of level 6's switches is the designer's.
  struct Entrada {
    int vertice;
    std::optional<int> capa;
  };
  struct Cambios {
    int nivel;
    int camino;
    // In the order of the file. An empty list is a demand of its own: the path must have no change
    // of layer.
    std::vector<Entrada> entradas;
  };
  // {18, 7} reads as layer 7 from the entry with vertex 18. The three entries of level 6 leave the
  // layer empty and fix the vertices alone.
  const Cambios cambios[] = {
      {1, 1, {}},
      {1, 2, {}},
      {1, 3, {}},
      {1, 4, {}},
      {4, 1, {{18, 7}, {50, 13}}},
      {4, 2, {{19, 6}, {50, 14}}},
      {4, 3, {{18, 5}, {42, 15}}},
      {4, 4, {}},
      {4, 5, {}},
      {4, 6, {}},
      {4, 7, {{18, 6}, {49, 14}}},
      {4, 8, {}},
      {6, 1, {{16, {}}, {45, {}}, {60, {}}}},
  };
  Contenido contenido(assetsFolder());
  for (const Cambios& caso : cambios) {
    SCOPED_TRACE(testing::Message() << "level " << caso.nivel << ", path " << caso.camino);
    const std::vector<CambioDeCapa>& cambiosDeCapa =
        contenido.nivel(caso.nivel).caminos.at(desdeUno(caso.camino)).cambiosDeCapa;
    // Fatal, because the loop uses the file's size to index the expected entries as well.
    ASSERT_EQ(cambiosDeCapa.size(), caso.entradas.size());
    for (std::size_t i = 0; i < cambiosDeCapa.size(); ++i) {
      EXPECT_EQ(cambiosDeCapa[i].vertice, caso.entradas[i].vertice);
      // A layer left empty is replaced by the one read from the file, so the comparison passes
      // whatever that is.
      EXPECT_EQ(cambiosDeCapa[i].capa, caso.entradas[i].capa.value_or(cambiosDeCapa[i].capa));
    }
  }
}

// Fixes level 1 slot by slot, where the layout test above knows just the counts per layer.
TEST(TrazadoNiveles, LevelOneHasTheSlotsMarkMoneyAndLivesOfItsTutorial) {
  struct Hueco {
    // Counted from 1; desdeUno turns it into the index.
    int numero;
    Punto posicion;
    int capa;
  };
  // Five slots on layer 6, one on 2 and three on 1, in agreement with level 1's groups in the
  // layout test.
  const Hueco huecos[] = {
      {1, {471, 942}, 6},  {2, {587, 1031}, 6}, {3, {1357, 615}, 6},
      {4, {1496, 600}, 6}, {5, {1534, 768}, 6}, {6, {1067, 958}, 2},
      {7, {1110, 873}, 1}, {8, {935, 911}, 1},  {9, {1773, 428}, 1},
  };
  Contenido contenido(assetsFolder());
  const InfoNivel& nivel = contenido.nivel(1);
  // Fatal, because operator[] below does not check its index, and the table goes up to slot 9.
  ASSERT_EQ(nivel.huecos.size(), std::size(huecos));
  for (const Hueco& caso : huecos) {
    const InfoHueco& hueco = nivel.huecos[desdeUno(caso.numero)];
    EXPECT_EQ(punto(hueco.posicion), caso.posicion) << "slot " << caso.numero;
    EXPECT_EQ(hueco.capa, caso.capa) << "slot " << caso.numero;
  }
  // The size has to hold before element 0 is read.
  ASSERT_EQ(nivel.exclamaciones.size(), 1U);
  // The mark stands at y = 983, the height at which path 3 of this level enters.
  EXPECT_EQ(punto(nivel.exclamaciones[0]), (Punto{120, 983}));
  // The three amounts are separate fields of the level, so 900 and 800 are not meant to agree.
  EXPECT_EQ(nivel.recursos, 900);
  EXPECT_EQ(nivel.vidaTotal, 20);
  EXPECT_EQ(nivel.monedasPartida, 800);
}

}  // namespace
}  // namespace rojalia

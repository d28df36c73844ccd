/*
 * Holds a second copy of the towers' and enemies' figures and compares the game's tables with it,
 * so that a changed number has to be changed in both places. Each table test walks its rows, looks
 * up the data by type and level, and compares the fields exactly, with no tolerance; SCOPED_TRACE
 * names the row in a failure. Two shorter tests check rules that tie figures together: what a sale
 * pays back, and what a truck carries against the lives it takes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/content/enemigos.h"
#include "game/content/torres.h"

namespace rojalia {
namespace {

using enum TipoTorre;
using enum ClaseEnemigo;

/// A field that a level does not carry: nothing may read it there.
constexpr std::nullopt_t kSin = std::nullopt;

// Figures do not run one way with the level: at level 4 the danio of Area goes from 3.75 down to
// 3.25, and the frecuencia of Chorro from 500 up to 1000, where its delayDoble first appears.
TEST(Torres, EveryLevelOfEveryTypeHasTheStatsOfTheTable) {
  const struct {
    // Rows fill these fields by position, so a new field needs its column in the same place in
    // every row.
    TipoTorre tipo;
    int nivel;
    double area;
    double danio;
    double frecuencia;
    std::optional<double> velocidad;
    // Given at level 1 alone, as the price belongs to the type: torres::recursos takes no level.
    std::optional<int> recursos;
    // Price of going from this row's level to the next, so level 5 has none.
    std::optional<int> recursosMejora;
    double velocidadGiro;
    std::optional<int> numPuntos;
    std::optional<double> delayDoble;
  } filas[] = {
      // clang-format off
      // tipo   nivel area danio  frec  veloc recursos mejora giro  puntos doble
      {Metralleta, 1, 320, 0.31,   250, 1.3,  170,     150,   0,    kSin,  kSin},
      {Metralleta, 2, 340, 0.51,   220, 1.5,  kSin,    230,   0,    kSin,  kSin},
      {Metralleta, 3, 360, 0.7,    180, 1.6,  kSin,    350,   0,    kSin,  kSin},
      {Metralleta, 4, 385, 1,      150, 1.6,  kSin,    700,   0,    kSin,  kSin},
      {Metralleta, 5, 415, 1.8,    120, 1.6,  kSin,    kSin,  0,    kSin,  kSin},
      {Chorro,     1, 320, 1.05,   800, 0.4,  200,     180,   0,    kSin,  kSin},
      {Chorro,     2, 335, 1.73,   700, 0.45, kSin,    260,   0,    kSin,  kSin},
      {Chorro,     3, 355, 2,      500, 0.5,  kSin,    400,   0,    kSin,  kSin},
      {Chorro,     4, 380, 3.4,   1000, 0.4,  kSin,    780,   0,    kSin,  300},
      {Chorro,     5, 410, 6.1,    800, 0.4,  kSin,    kSin,  0,    kSin,  270},
      {Area,       1, 290, 1.5,   2400, kSin, 235,     210,   500,  90,    kSin},
      {Area,       2, 300, 1.5625,2800, kSin, kSin,    295,   400,  90,    kSin},
      {Area,       3, 315, 3.75,  2200, kSin, kSin,    460,   0,    86,    kSin},
      {Area,       4, 340, 3.25,  2300, kSin, kSin,    850,   0,    80,    kSin},
      {Area,       5, 380, 6.5,   2000, kSin, kSin,    kSin,  0,    76,    kSin},
      {Mortero,    1, 360, 3.2,   3000, kSin, 260,     235,   800,  105,   kSin},
      {Mortero,    2, 380, 5.2,   2800, kSin, kSin,    320,   800,  100,   kSin},
      {Mortero,    3, 405, 7,     2500, kSin, kSin,    505,   800,  95,    kSin},
      {Mortero,    4, 460, 10.65, 2200, kSin, kSin,    925,   800,  90,    kSin},
      {Mortero,    5, 520, 20,    1900, kSin, kSin,    kSin,  800,  82,    kSin},
      {Misil,      1, 380, 6,     2700, 3,    290,     260,   1200, kSin,  kSin},
      {Misil,      2, 400, 9.6,   2500, 3.5,  kSin,    345,   1200, kSin,  kSin},
      {Misil,      3, 425, 12.7,  2200, 4,    kSin,    560,   1200, kSin,  kSin},
      {Misil,      4, 460, 18.5,  1800, 3,    kSin,    1000,  1200, kSin,  kSin},
      {Misil,      5, 500, 27,    2400, 0.5,  kSin,    kSin,  1200, kSin,  700},
      // clang-format on
  };
  for (const auto& fila : filas) {
    SCOPED_TRACE(testing::Message() << clave(fila.tipo) << " level " << fila.nivel);
    const DatosTorre& datos = torres::datos(fila.tipo, fila.nivel);
    EXPECT_EQ(datos.area, fila.area);
    EXPECT_EQ(datos.danio, fila.danio);
    EXPECT_EQ(datos.frecuencia, fila.frecuencia);
    // An absent value skips the check instead of expecting zero, so the test says nothing of what
    // the data hold there.
    if (fila.velocidad) {
      EXPECT_EQ(datos.velocidad, *fila.velocidad);
    }
    if (fila.recursos) {
      EXPECT_EQ(torres::recursos(fila.tipo), *fila.recursos);
    }
    if (fila.recursosMejora) {
      EXPECT_EQ(torres::recursosMejora(fila.tipo, fila.nivel), *fila.recursosMejora);
    }
    // Compared in every row, since 0 here is an expected value, unlike kSin.
    EXPECT_EQ(datos.velocidadGiro, fila.velocidadGiro);
    if (fila.numPuntos) {
      EXPECT_EQ(datos.numPuntos, *fila.numPuntos);
    }
    // Where it is absent the tower fires once, so its absence is pinned too.
    EXPECT_EQ(datos.delayDoble, fila.delayDoble);
  }
}

// The sum runs over the purchase and the upgrades made so far. At level 3 Metralleta has cost 170
// + 150 + 230 = 550, and 0.75 of that is 412.5; the 350 for level 4 is not yet in it.
TEST(Torres, ASaleRefundsThreeQuartersOfAllThatWasPaid) {
  EXPECT_EQ(torres::reembolso(TipoTorre::Metralleta, 1), 127.5);
  EXPECT_EQ(torres::reembolso(TipoTorre::Metralleta, 3), 412.5);
  EXPECT_EQ(torres::reembolso(TipoTorre::Area, 1), 176.25);
  EXPECT_EQ(torres::reembolso(TipoTorre::Misil, 5), 0.75 * (290 + 260 + 345 + 560 + 1000));
}

TEST(Enemigos, EveryLevelOfEveryClassHasTheStatsOfTheTable) {
  // By class and colour; a unit's level follows from the truck's.
  using Carga = std::vector<std::pair<std::string_view, std::string_view>>;
  const struct {
    ClaseEnemigo clase;
    int nivel;
    double vida;
    double anchoVida;
    double velocidad;
    double velocidadLento;
    int danio;
    double recursos;
    // Directions in which the enemy is drawn; hojas_test.cpp reads the same field to know how many
    // its sheets must hold.
    int angulos;
    // A truck's load, in order and with repeats; empty for the other classes.
    Carga unidades;
  } filas[] = {
      // clang-format off
      // clase  nivel vida  ancho veloc lento danio recursos angulos
      {Cabezon,  1,   6,    25,   1,    0.7,  1,    6,       16, {}},
      {Cabezon,  2,   15,   40,   1,    0.7,  2,    11,      16, {}},
      {Cabezon,  3,   32,   48,   1.1,  0.75, 3,    19,      16, {}},
      {Tirillas, 1,   6,    25,   1.7,  0.9,  1,    7,       16, {}},
      {Tirillas, 2,   14,   40,   1.8,  1,    2,    13,      16, {}},
      {Tirillas, 3,   28,   48,   1.95, 1.1,  3,    21,      16, {}},
      {Ciclado,  1,   28,   45,   0.75, 0.6,  2,    20,      32, {}},
      {Ciclado,  2,   64,   55,   0.8,  0.65, 3,    34,      32, {}},
      {Ciclado,  3,   138,  65,   0.85, 0.7,  4,    58,      32, {}},
      {Tochado,  1,   146,  65,   0.5,  0.4,  3,    50,      32, {}},
      {Tochado,  2,   334,  75,   0.55, 0.4,  4,    95,      32, {}},
      {Tochado,  3,   1840, 110,  0.4,  0.35, 6,    310,     32, {}},
      {Camion,   1,   200,  90,   0.35, 0.35, 6,    40,      64,
       {{"cabezon", "azulito"}, {"cabezon", "rosita"}, {"cabezon", "rosita"},
        {"cabezon", "naranja"}, {"cabezon", "verde"}, {"cabezon", "azulito"}}},
      {Camion,   2,   440,  100,  0.35, 0.35, 6,    75,      64,
       {{"cabezon", "normal"}, {"cabezon", "normal"}, {"cabezon", "normal"},
        {"cabezon", "normal"}, {"ciclado", "normal"}, {"ciclado", "normal"}}},
      {Camion,   3,   470,  105,  0.35, 0.35, 6,    75,      64,
       {{"tirillas", "normal"}, {"tirillas", "normal"}, {"tirillas", "normal"},
        {"tirillas", "normal"}, {"tirillas", "normal"}, {"tochado", "normal"}}},
      {Camion,   4,   1020, 115,  0.35, 0.35, 4,    140,     64,
       {{"ciclado", "normal"}, {"ciclado", "normal"}, {"ciclado", "normal"},
        {"ciclado", "normal"}}},
      {Camion,   5,   1200, 125,  0.35, 0.35, 3,    160,     64,
       {{"tochado", "normal"}, {"tochado", "normal"}, {"tochado", "normal"}}},
      // clang-format on
  };
  for (const auto& fila : filas) {
    SCOPED_TRACE(testing::Message() << clave(fila.clase) << " level " << fila.nivel);
    const DatosEnemigo& datos = enemigos::datos(fila.clase, fila.nivel);
    EXPECT_EQ(datos.vida, fila.vida);
    EXPECT_EQ(datos.anchoVida, fila.anchoVida);
    EXPECT_EQ(datos.velocidad, fila.velocidad);
    EXPECT_EQ(datos.velocidadLento, fila.velocidadLento);
    EXPECT_EQ(datos.danio, fila.danio);
    EXPECT_EQ(datos.recursos, fila.recursos);
    EXPECT_EQ(datos.angulos, fila.angulos);
    // Rebuilt as text without the level, to match the rows. Vector equality then checks order,
    // repeats and length, and an empty load for anything but a truck.
    Carga unidades;
    for (const TipoEnemigo unidad : datos.unidades) {
      unidades.emplace_back(clave(unidad.clase), clave(unidad.color));
    }
    EXPECT_EQ(unidades, fila.unidades);
  }
}

// danio equals the number of units carried: 6 at levels 1 to 3, then 4 and 3, as in the loads of
// the table above.
TEST(Enemigos, ATruckCarriesKindsThatExistAndTakesALifeForEach) {
  const int vidas[] = {6, 6, 6, 4, 3};
  // Indexed by truck level less one: trucks 2 and 3 carry units of level 2, trucks 4 and 5 units
  // of level 3.
  const int nivelDeLaCarga[] = {1, 2, 2, 3, 3};
  for (int nivel = 1; nivel <= 5; ++nivel) {
    const DatosEnemigo& camion = enemigos::datos(ClaseEnemigo::Camion, nivel);
    EXPECT_EQ(camion.danio, vidas[nivel - 1]);
    for (const TipoEnemigo unidad : camion.unidades) {
      // The class alone does not decide it: a tochado of level 5, for one, does not exist.
      EXPECT_TRUE(enemigos::existe(unidad));
      EXPECT_EQ(unidad.nivel, nivelDeLaCarga[nivel - 1]);
    }
  }
}

}  // namespace
}  // namespace rojalia

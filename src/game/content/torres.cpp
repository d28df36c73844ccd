/*
 * Keeps the figures of each tower type and level in a table built at compile time, and answers
 * price questions from it. A lookup goes through datos, which picks a row by type and by a level
 * counted from 1; the build price, the upgrade price and the refund are all worked out from the
 * precio of such rows, so a change in the table reaches them without further edits.
 */
#include "game/content/torres.h"

#include <array>

namespace rojalia::torres {
namespace {

constexpr double kParteReembolsada = 0.75;

using Niveles = std::array<DatosTorre, kNivelMaximoTorre>;

// clang-format off
constexpr std::array<Niveles, kTiposTorre.size()> kTorres{{
  // area danio  frecuencia precio giro  velocidad puntos doble
  {{  // metralleta
    {320, 0.31,    250,     170,   0,    1.3},
    {340, 0.51,    220,     150,   0,    1.5},
    {360, 0.7,     180,     230,   0,    1.6},
    {385, 1,       150,     350,   0,    1.6},
    {415, 1.8,     120,     700,   0,    1.6},
  }},
  {{  // chorro
    {320, 1.05,    800,     200,   0,    0.4},
    {335, 1.73,    700,     180,   0,    0.45},
    {355, 2,       500,     260,   0,    0.5},
    {380, 3.4,    1000,     400,   0,    0.4,      0,     300},
    {410, 6.1,     800,     780,   0,    0.4,      0,     270},
  }},
  {{  // area
    {290, 1.5,    2400,     235,   500,  0,        90},
    {300, 1.5625, 2800,     210,   400,  0,        90},
    {315, 3.75,   2200,     295,   0,    0,        86},
    {340, 3.25,   2300,     460,   0,    0,        80},
    {380, 6.5,    2000,     850,   0,    0,        76},
  }},
  {{  // mortero
    {360, 3.2,    3000,     260,   800,  0,        105},
    {380, 5.2,    2800,     235,   800,  0,        100},
    {405, 7,      2500,     320,   800,  0,        95},
    {460, 10.65,  2200,     505,   800,  0,        90},
    {520, 20,     1900,     925,   800,  0,        82},
  }},
  {{  // misil
    {380, 6,      2700,     290,   1200, 3},
    {400, 9.6,    2500,     260,   1200, 3.5},
    {425, 12.7,   2200,     345,   1200, 4},
    {460, 18.5,   1800,     560,   1200, 3},
    {500, 27,     2400,    1000,   1200, 0.5,      0,     700},
  }},
}};
// clang-format on

}  // namespace

// Both at calls check their index, so a level outside the table throws std::out_of_range. The
// reference points into static data and stays valid for the whole run.
const DatosTorre& datos(TipoTorre tipo, int nivel) {
  return kTorres.at(indice(tipo)).at(desdeUno(nivel));
}

int recursos(TipoTorre tipo) {
  return datos(tipo, 1).precio;
}

// Reads the row above nivel, so nivel must lie below kNivelMaximoTorre.
int recursosMejora(TipoTorre tipo, int nivel) {
  return datos(tipo, nivel + 1).precio;
}

// Adds up the prices of levels 1 to nivel. A metralleta at level 3 has cost 170 + 150 + 230 = 550
// and pays back 412.5; the fraction is kept.
double reembolso(TipoTorre tipo, int nivel) {
  int pagado = 0;
  for (int n = 1; n <= nivel; ++n) pagado += datos(tipo, n).precio;
  return kParteReembolsada * pagado;
}

}  // namespace rojalia::torres

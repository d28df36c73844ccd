/*
 * Holds the figures of every enemy class and level and decides which combinations of class, level
 * and colour exist. The classes differ in their number of levels, so each has an array of its own,
 * and one table of spans brings them together by class. Lookups, the existence test and the full
 * listing all take their levels from that table, so a row added to an array becomes a new level
 * everywhere.
 */
#include "game/content/enemigos.h"

#include <array>

namespace rojalia::enemigos {
namespace {

using enum ClaseEnemigo;
using enum ColorEnemigo;

// clang-format off
//             vida  ancho velocidad lento danio recursos angulos
constexpr std::array kCabezon{
  DatosEnemigo{6,    25,   1,        0.7,  1,    6,       16},
  DatosEnemigo{15,   40,   1,        0.7,  2,    11,      16},
  DatosEnemigo{32,   48,   1.1,      0.75, 3,    19,      16},
};
constexpr std::array kTirillas{
  DatosEnemigo{6,    25,   1.7,      0.9,  1,    7,       16},
  DatosEnemigo{14,   40,   1.8,      1,    2,    13,      16},
  DatosEnemigo{28,   48,   1.95,     1.1,  3,    21,      16},
};
constexpr std::array kCiclado{
  DatosEnemigo{28,   45,   0.75,     0.6,  2,    20,      32},
  DatosEnemigo{64,   55,   0.8,      0.65, 3,    34,      32},
  DatosEnemigo{138,  65,   0.85,     0.7,  4,    58,      32},
};
constexpr std::array kTochado{
  DatosEnemigo{146,  65,   0.5,      0.4,  3,    50,      32},
  DatosEnemigo{334,  75,   0.55,     0.4,  4,    95,      32},
  DatosEnemigo{1840, 110,  0.4,      0.35, 6,    310,     32},
};

// The passengers of the trucks, one array per truck level. Level 1 of `Cabezon` has to name a
// colour here, since it does not exist in `Normal`.
constexpr auto kCarga1 = std::to_array<TipoEnemigo>({
  {Cabezon, 1, Azulito}, {Cabezon, 1, Rosita}, {Cabezon, 1, Rosita},
  {Cabezon, 1, Naranja}, {Cabezon, 1, Verde}, {Cabezon, 1, Azulito}});
constexpr auto kCarga2 = std::to_array<TipoEnemigo>({
  {Cabezon, 2}, {Cabezon, 2}, {Cabezon, 2}, {Cabezon, 2}, {Ciclado, 2}, {Ciclado, 2}});
constexpr auto kCarga3 = std::to_array<TipoEnemigo>({
  {Tirillas, 2}, {Tirillas, 2}, {Tirillas, 2}, {Tirillas, 2}, {Tirillas, 2}, {Tochado, 2}});
constexpr auto kCarga4 = std::to_array<TipoEnemigo>({
  {Ciclado, 3}, {Ciclado, 3}, {Ciclado, 3}, {Ciclado, 3}});
constexpr auto kCarga5 = std::to_array<TipoEnemigo>({
  {Tochado, 3}, {Tochado, 3}, {Tochado, 3}});
// clang-format on

/// Water does not slow a truck, and at the exit it takes a life for each passenger.
constexpr DatosEnemigo camion(double vida, double anchoVida, double recursos,
                              std::span<const TipoEnemigo> unidades) {
  // The damage follows from the load: `kCarga1` has six passengers and gives 6, `kCarga5` has
  // three and gives 3. Only a view of the passengers is stored, so the array behind it must last
  // as long as the truck's data.
  return {.vida = vida,
          .anchoVida = anchoVida,
          .velocidad = 0.35,
          .velocidadLento = 0.35,
          .danio = static_cast<int>(unidades.size()),
          .recursos = recursos,
          .angulos = 64,
          .unidades = unidades};
}

constexpr std::array kCamion{
    camion(200, 90, 40, kCarga1),    camion(440, 100, 75, kCarga2),   camion(470, 105, 75, kCarga3),
    camion(1020, 115, 140, kCarga4), camion(1200, 125, 160, kCarga5),
};

// The spans must stand in the order of `indice(ClaseEnemigo)`. A class added without a span here
// would get an empty one and so have no levels.
constexpr std::array<std::span<const DatosEnemigo>, kClasesEnemigo.size()> kEnemigos{
    kCabezon, kTirillas, kCiclado, kTochado, kCamion};

int numNiveles(ClaseEnemigo clase) {
  return static_cast<int>(kEnemigos.at(indice(clase)).size());
}

}  // namespace

// `nivel` counts from 1 and must be one that the class has; `existe` can tell beforehand.
const DatosEnemigo& datos(ClaseEnemigo clase, int nivel) {
  return kEnemigos.at(indice(clase))[desdeUno(nivel)];
}

// Level 1 of `Cabezon` comes in every colour except `Normal`, and level 1 of `Tirillas` in
// `Normal` and `Rosita`. All the rest exist in `Normal` only. Levels out of range are refused
// first.
bool existe(TipoEnemigo tipo) {
  if (tipo.nivel < 1 || tipo.nivel > numNiveles(tipo.clase)) return false;
  if (tipo.clase == Cabezon && tipo.nivel == 1) return tipo.color != Normal;
  if (tipo.clase == Tirillas && tipo.nivel == 1 && tipo.color == Rosita) return true;
  return tipo.color == Normal;
}

// Sorted by class, then level, then colour. It tries every combination against `existe`, so a
// change to the rules there shows up here by itself.
std::vector<TipoEnemigo> todos() {
  std::vector<TipoEnemigo> tipos;
  for (const ClaseEnemigo clase : kClasesEnemigo) {
    for (int nivel = 1; nivel <= numNiveles(clase); ++nivel) {
      for (const ColorEnemigo color : kColoresEnemigo) {
        if (existe({clase, nivel, color})) tipos.push_back({clase, nivel, color});
      }
    }
  }
  return tipos;
}

}  // namespace rojalia::enemigos

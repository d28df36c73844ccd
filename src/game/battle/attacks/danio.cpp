#include "game/battle/attacks/danio.h"

#include <algorithm>
#include <array>
#include <span>

namespace rojalia {
namespace {

// clang-format off
constexpr std::array<std::array<double, kClasesEnemigo.size()>, kTiposTorre.size()> kFactores{{
  // cabezon tirillas ciclado tochado camion
  {  2.4,    1.3,     0.9,    1,      1  },  // metralleta
  {  1,      1.8,     1,      1,      1  },  // chorro
  {  1,      1,       1,      1,      1  },  // area
  {  0.5,    0.4,     1.6,    0.8,    1  },  // mortero
  {  0.7,    0.7,     1,      2.05,   1.5},  // misil
}};
// clang-format on

constexpr std::array kFactoresArea{1.3, 1.15, 1.0, 0.9, 0.75, 0.5, 0.3, 0.2};
constexpr std::array kFactoresMortero{1.0, 0.65, 0.45, 0.2};
constexpr double kFactorDirecto = 1.5;

/// The last factor holds for all further ranks.
double factorDelRango(std::span<const double> factores, int rango) {
  return factores[std::min(desdeUno(rango), factores.size() - 1)];
}

}  // namespace

double calcularDanio(double danio, TipoTorre torre, ClaseEnemigo clase) {
  return danio * kFactores.at(indice(torre)).at(indice(clase));
}

double factorArea(int rango) {
  return factorDelRango(kFactoresArea, rango);
}

double factorMortero(int cont, bool directo) {
  return directo ? kFactorDirecto : factorDelRango(kFactoresMortero, cont);
}

}  // namespace rojalia

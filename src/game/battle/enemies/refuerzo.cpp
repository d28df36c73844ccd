/*
 * The basic stats of a class and level are multiplied by two sets of factors, one for the colour
 * and one for the difficulty. A set left at its defaults of 1 changes nothing.
 */
#include "game/battle/enemies/refuerzo.h"

#include <array>

namespace rojalia {
namespace {

struct Refuerzo {
  double vida = 1;
  double anchoVida = 1;
  double recursos = 1;
};

constexpr Refuerzo kNaranjaOVerde{1.7, 1.4, 1.4};
constexpr Refuerzo kTirillasRosita{1.8, 1.3, 1.5};
constexpr Refuerzo kCamionExperto{2.4, 1.4, 2};

/// By class and level.
constexpr std::array<std::array<Refuerzo, 3>, 4> kExpertoAPie{{
    {{{2.8, 1.7, 2.2}, {3.0, 1.7, 2.2}, {3.5, 1.9, 2.4}}},  // cabezon
    {{{2.4, 1.6, 2.1}, {2.5, 1.6, 2.1}, {2.5, 1.6, 2.1}}},  // tirillas
    {{{2.7, 1.5, 2.2}, {2.6, 1.5, 2.2}, {2.6, 1.6, 2.2}}},  // ciclado
    {{{2.5, 1.4, 2.2}, {2.6, 1.4, 2.2}, {2.5, 1.5, 2.2}}},  // tochado
}};

Refuerzo porColor(TipoEnemigo tipo) {
  using enum ColorEnemigo;
  if (tipo.color == Naranja || tipo.color == Verde) return kNaranjaOVerde;
  // Other classes in this colour keep their basic stats.
  if (tipo.color == Rosita && tipo.clase == ClaseEnemigo::Tirillas) return kTirillasRosita;
  return {};
}

Refuerzo porDificultad(TipoEnemigo tipo, Dificultad dificultad) {
  if (dificultad == Dificultad::Normal) return {};
  // The table has rows only for those on foot, so trucks must be answered before it is read.
  if (tipo.clase == ClaseEnemigo::Camion) return kCamionExperto;
  return kExpertoAPie.at(indice(tipo.clase)).at(desdeUno(tipo.nivel));
}

}  // namespace

DatosEnemigo datosReforzados(TipoEnemigo tipo, Dificultad dificultad) {
  DatosEnemigo datos = enemigos::datos(tipo.clase, tipo.nivel);
  // The factors stack: a green truck in expert mode has 1.7 * 2.4 = 4.08 times the health and a
  // bar 1.4 * 1.4 = 1.96 times as wide.
  for (const Refuerzo& refuerzo : {porColor(tipo), porDificultad(tipo, dificultad)}) {
    datos.vida *= refuerzo.vida;
    datos.anchoVida *= refuerzo.anchoVida;
    datos.recursos *= refuerzo.recursos;
  }
  return datos;
}

}  // namespace rojalia

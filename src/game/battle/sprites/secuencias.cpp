/*
 * Cuts sheets into named sequences, with a shape for each family: one per direction for enemies
 * and projectiles, the whole sheet for splashes, flags and mortars, two opposite turns for
 * turrets, and three phases for the area tower. Timing comes from the tables at the top or from
 * the tower's data, except for enemies, whose pictures are repeated instead. Whether a sequence
 * loops matters to its users, as one that plays once is what lets them wait for its end.
 */
#include "game/battle/sprites/secuencias.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/battle/sprites/modulos.h"
#include "game/content/direccion.h"
#include "game/content/torres.h"

namespace rojalia {
namespace {

using engine::Repeat;
using engine::Sequence;

constexpr std::string_view kPrimero = "0001";

/// By class: the heavier, the slower its pictures change.
constexpr std::array<std::size_t, kClasesEnemigo.size()> kFramesPorImagen{3, 3, 4, 5, 3};

// Rows are looked up by the index of the tower type, so their order must follow it. A time that a
// row leaves out is 0.
struct RitmoDisparo {
  int angulos;
  double msProyectil;
  double msSplash;
};

constexpr std::array<RitmoDisparo, kTiposTorre.size()> kRitmos{{
    {.angulos = 32, .msSplash = 600},                      // metralleta
    {.angulos = 32, .msProyectil = 300},                   // chorro
    {.angulos = 16, .msProyectil = 400, .msSplash = 550},  // area
    {.angulos = 32, .msProyectil = 700, .msSplash = 900},  // mortero
    {.angulos = 32, .msSplash = 800},                      // misil
}};

constexpr double kMsBandera = 1500;

struct FaseDeArea {
  std::string_view nombre;
  std::string_view primerFotograma;
  int fotogramas;
  Repeat repeat;
};

// The phases split a run of 60 pictures with no gap: 1 to 21, 22 to 39 and 40 to 60. Only the
// slowing down plays once; the other two loop until another sequence is set.
constexpr std::array kFasesDeArea{
    FaseDeArea{kAceleracion, "Aceleracion/0001", 21, Repeat::Forever},
    FaseDeArea{kVuelta, "Vuelta/0022", 18, Repeat::Forever},
    FaseDeArea{kDeceleracion, "Deceleracion/0040", 21, Repeat::Once},
};

// The sequences come out in the order of the direction numbers, and `orientar` relies on it: it
// takes their count as the number of directions and the number as the index. Pictures are shared
// out evenly, so a sheet of 256 with 32 directions gives 8 to each; a remainder would be dropped.
Secuencias porDireccion(const Descriptor& hoja, std::string_view accion, int angulos, double ms,
                        Repeat repeat) {
  Secuencias secuencias;
  for (int numero = 0; numero < angulos; ++numero) {
    const std::string direccion = nombreDireccion({numero, angulos});
    secuencias.push_back(hoja.secuencia(std::string(accion) + direccion,
                                        direccion + '/' + std::string(kPrimero),
                                        hoja.numFotogramas() / angulos, ms, repeat));
  }
  return secuencias;
}

// Images 1, 2 held 3 times become 1, 1, 1, 2, 2, 2.
std::vector<int> repetirCada(const std::vector<int>& imagenes, std::size_t veces) {
  std::vector<int> repetidas;
  for (const int imagen : imagenes) repetidas.insert(repetidas.end(), veces, imagen);
  return repetidas;
}

Sequence entera(const Descriptor& hoja, std::string_view nombre, double ms, Repeat repeat) {
  return hoja.secuencia(std::string(nombre), kPrimero, hoja.numFotogramas(), ms, repeat);
}

Secuencias secuenciasArea(const Descriptor& hoja, double ms) {
  Secuencias secuencias;
  for (const auto& [nombre, primerFotograma, fotogramas, repeat] : kFasesDeArea) {
    secuencias.push_back(
        hoja.secuencia(std::string(nombre), primerFotograma, fotogramas, ms, repeat));
  }
  return secuencias;
}

Secuencias secuenciasTorreta(const Descriptor& hoja, double ms) {
  Secuencias giros{entera(hoja, kGiroAntiReloj, ms, Repeat::Forever),
                   entera(hoja, kGiroReloj, ms, Repeat::Forever)};
  // Both turns start pointing right.
  std::reverse(giros.back().frames.begin() + 1, giros.back().frames.end());
  return giros;
}

}  // namespace

Secuencias secuenciasEnemigo(const Descriptor& hoja, TipoEnemigo tipo, std::string_view accion) {
  // The duration is 0 because the pace is set below, by repeating pictures. Running loops, while
  // dying plays once and so can end.
  Secuencias secuencias =
      porDireccion(hoja, accion, enemigos::datos(tipo.clase, tipo.nivel).angulos, 0,
                   accion == kCorrer ? Repeat::Forever : Repeat::Once);
  for (Sequence& secuencia : secuencias) {
    secuencia.frames = repetirCada(secuencia.frames, kFramesPorImagen.at(indice(tipo.clase)));
  }
  return secuencias;
}

Secuencias secuenciasProyectil(const Descriptor& hoja, TipoTorre tipo) {
  const RitmoDisparo& ritmo = kRitmos.at(indice(tipo));
  // Loops, since the length of a flight does not depend on the animation.
  return porDireccion(hoja, kDisparo, ritmo.angulos, ritmo.msProyectil, Repeat::Forever);
}

Secuencias secuenciasSplash(const Descriptor& hoja, TipoTorre tipo) {
  // Must play once: the splash is removed or faded only after it has ended.
  return {entera(hoja, "splash", kRitmos.at(indice(tipo)).msSplash, Repeat::Once)};
}

Secuencias secuenciasTorre(const Descriptor& hoja, TipoTorre tipo, int nivel) {
  // Used as the duration of the whole sequence; for the area tower each of the three phases gets
  // it.
  const double ms = torres::datos(tipo, nivel).velocidadGiro;
  if (tipo == TipoTorre::Area) return secuenciasArea(hoja, ms);
  if (tipo == TipoTorre::Mortero) return {entera(hoja, kCargarMortero, ms, Repeat::Once)};
  return secuenciasTorreta(hoja, ms);
}

Secuencias secuenciasBandera(const Descriptor& hoja) {
  return {entera(hoja, "bandera", kMsBandera, Repeat::Forever)};
}

}  // namespace rojalia

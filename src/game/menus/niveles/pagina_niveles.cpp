/*
 * Builds the page of one world: five tiles, each with the picture and stars of an open level or
 * the padlock of a closed one. The constructor walks the tile places and the level numbers side by
 * side, asks nivelAbierto about each level and lets one of two painters fill the tile. Only open
 * tiles get a tap handler, which passes the level number to the caller. The stars are read once,
 * while building.
 */
#include "game/menus/niveles/pagina_niveles.h"

#include <fmt/format.h>

#include <array>

#include "game/common/texto_sombra.h"
#include "game/menus/niveles/desbloqueos.h"
#include "game/menus/toolkit/estrellas.h"

namespace rojalia {
namespace {

using engine::Picture;
using engine::SizedPicture;
using enum FormaEstrella;

// Tile centres in level order: three in the upper row, two centred below.
constexpr std::array<Vec2, kNivelesPorMundo> kCasillas{
    {{-640, -255}, {0, -255}, {640, -255}, {-320, 335}, {320, 335}}};

constexpr Vec2 kTamCasilla{556, 555};
constexpr SizedPicture kMarco{"imagenes/niveles/niveles/marco.png", kTamCasilla};
constexpr SizedPicture kBloqueado{"imagenes/niveles/niveles/bloqueado.png", kTamCasilla};
constexpr SizedPicture kCandado{"imagenes/niveles/niveles/candado.png", {123, 155}};
constexpr Vec2 kLugarCandado{0, -5};

constexpr Bilingue<> kNivel{"nivel", "level"};
constexpr Vec2 kLugarRotulo{0, -216};
constexpr double kTamRotulo = 44;

constexpr JuegoEstrellas kEstrellas{"imagenes/niveles/niveles", {60, 60}, {77, 74}};
// Slots 1 to 3 form a cluster on the left; 4 and 5 stand to its right at the expert scale.
constexpr std::array<HuecoEstrella, kEstrellasPorNivel> kHuecos{{
    {1, Izquierda, {-178, 206}},
    {2, Derecha, {-34, 206}},
    {3, Centro, {-106, 202}},
    {4, Centro, {84, 203}, kEscalaEstrellaExperto},
    {5, Centro, {170, 203}, kEscalaEstrellaExperto},
}};

// The picture is named by world and place within it: level 8 belongs to world 2, whose first level
// is 6, so it shows nivel2-3.png.
void pintarAbierta(engine::Group& casilla, int nivel, int estrellas) {
  const int mundo = mundoDe(nivel);
  const int posicion = nivel - primerNivelDe(mundo) + 1;
  casilla.add<Picture>(fmt::format("imagenes/niveles/niveles/nivel{}-{}.png", mundo, posicion),
                       kTamCasilla);
  casilla.add<Picture>(kMarco);
  for (const HuecoEstrella& hueco : kHuecos) {
    // Stars fill the slots by number, so a count of 3 fills slots 1, 2 and 3.
    if (hueco.numero <= estrellas) kEstrellas.ponerEstrella(casilla, hueco);
  }
  // Here the empty slots are outlines, which lie over the stars.
  for (const HuecoEstrella& hueco : kHuecos) kEstrellas.ponerVacia(casilla, hueco);
}

void pintarCerrada(engine::Group& casilla) {
  casilla.add<Picture>(kBloqueado);
  casilla.place<Picture>({.at = kLugarCandado}, kCandado);
  casilla.add<Picture>(kMarco);
}

}  // namespace

PaginaNiveles::PaginaNiveles(engine::Stage& stage, Idioma idioma, const EstrellasNiveles& estrellas,
                             int mundo, const std::function<void(int nivel)>& alElegir)
    : Lienzo(stage, Ajuste::Alto) {
  int nivel = primerNivelDe(mundo);
  for (const Vec2 lugar : kCasillas) {
    engine::Group& casilla = place({.at = lugar});
    if (nivelAbierto(estrellas, nivel)) {
      pintarAbierta(casilla, nivel, estrellas.at(desdeUno(nivel)));
      // The handler copies both alElegir and nivel: the first is a reference parameter that may be
      // gone by the time of the tap, and the second goes up with each tile.
      casilla.onTap("mostrarDificultad", [alElegir, nivel] { alElegir(nivel); });
    } else {
      pintarCerrada(casilla);
    }
    // Added after the painters, so the label lies over the pictures, on closed tiles too.
    crearTextoSombra(casilla, fmt::format("{} {}", idioma.elegir(kNivel), nivel),
                     {.at = kLugarRotulo}, kTamRotulo);
    ++nivel;
  }
}

}  // namespace rojalia

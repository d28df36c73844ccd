/*
 * Builds the picture path, size and place of a star from its slot and the screen's set. The two
 * public methods differ only in the file name they pass to poner. Neither reads the slot's numero,
 * so the caller decides whether a star is lit or empty.
 */
#include "game/menus/toolkit/estrellas.h"

#include <fmt/format.h>

#include <array>

#include "game/content/tipos.h"

namespace rojalia {
namespace {

engine::Picture& poner(engine::Group& grupo, const JuegoEstrellas& juego, std::string_view nombre,
                       const HuecoEstrella& hueco) {
  // Must keep the order of FormaEstrella, whose index picks the suffix. An empty star of shape
  // Derecha becomes "vaciadcha.png" in the set's folder.
  constexpr std::array kSufijos{"izda", "dcha", "ctro"};
  return grupo.place<engine::Picture>(
      {.at = hueco.lugar, .scale = hueco.escala},
      fmt::format("{}/{}{}.png", juego.carpeta, nombre, kSufijos.at(indice(hueco.forma))),
      hueco.forma == FormaEstrella::Centro ? juego.tamCentral : juego.tamLateral);
}

}  // namespace

engine::Picture& JuegoEstrellas::ponerEstrella(engine::Group& grupo,
                                               const HuecoEstrella& hueco) const {
  return poner(grupo, *this, "estrella", hueco);
}

engine::Picture& JuegoEstrellas::ponerVacia(engine::Group& grupo,
                                            const HuecoEstrella& hueco) const {
  return poner(grupo, *this, "vacia", hueco);
}

}  // namespace rojalia

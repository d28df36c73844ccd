/*
 * Works out which pictures a battle needs from the level's waves and the tower levels available.
 * Module names are gathered in a set first, so that a sheet used by several waves or tower levels
 * is listed once, and are then turned into image paths.
 */
#include "game/battle/sprites/precarga.h"

#include <set>

#include "game/battle/sprites/modulos.h"
#include "game/content/descriptor.h"

namespace rojalia {
namespace {

std::set<TipoEnemigo> reparto(const InfoNivel& nivel) {
  std::set<TipoEnemigo> tipos;
  for (const Oleada& oleada : nivel.oleadas) {
    for (const Salida& salida : oleada.salidas) {
      const auto unidades = enemigos::datos(salida.tipo.clase, salida.tipo.nivel).unidades;
      tipos.insert(salida.tipo);
      // What an enemy carries appears in no wave of its own, so it is added along with its
      // carrier.
      tipos.insert(unidades.begin(), unidades.end());
    }
  }
  return tipos;
}

}  // namespace

std::vector<std::string> imagenesDeBatalla(const InfoNivel& nivel,
                                           const NivelesTorres& nivelesTorres) {
  std::set<std::string> modulos{moduloBandera(nivel.tipoHueco), std::string(kModuloBalaLateral)};
  for (const TipoEnemigo tipo : reparto(nivel)) {
    modulos.insert({moduloEnemigo(tipo, kCorrer), moduloEnemigo(tipo, kMuerte)});
  }
  for (const TipoTorre tipo : kTiposTorre) {
    // Takes in every level from 1 up to the one given, not just the highest; with 0 the tower adds
    // nothing.
    for (int n = 1; n <= nivelesTorres.at(indice(tipo)); ++n) {
      modulos.insert({moduloTorre(tipo, n), moduloProyectil(tipo, n), moduloSplash(tipo, n)});
    }
  }

  // These two are picture paths already and skip the conversion from module name.
  std::vector<std::string> imagenes{nivel.fondo, std::string(kImagenHumo)};
  for (const std::string& modulo : modulos) imagenes.push_back(imagenDe(modulo));
  return imagenes;
}

}  // namespace rojalia

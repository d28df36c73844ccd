/*
 * Turns the bank's constants and an enemy's or tower's kind into sounds, and sounds into file
 * paths. A sound holds only a name and its playing settings; the path is put together on demand,
 * with the number of the variant that was drawn. The list of files walks the same constants and
 * lookup functions, so a tower level or enemy kind that they cover is listed without further work.
 */
#include "game/battle/sound/sonidos.h"

#include <fmt/format.h>

#include <array>
#include <vector>

namespace rojalia {

std::string Sonido::archivo(int variante, std::string_view extension) const {
  // Variant 3 of "otros/risa" gives "audio/efectos/otros/risa3.wav"; variant 0 leaves the number
  // out.
  return fmt::format("audio/efectos/{}{}.{}", nombre, variante > 0 ? std::to_string(variante) : "",
                     extension);
}

namespace sonidos {
namespace {

// The cries differ only in name and number of variants. A cry with a single numbered file must
// pass 1, not 0: "muertes/tochado3_" with 1 gives "tochado3_1.wav", with 0 it would give
// "tochado3_.wav".
constexpr Sonido grito(std::string_view nombre, int variantes) {
  return {.nombre = nombre,
          .canales = kCanalesGritos,
          .retardoMs = 20,
          .variantes = variantes,
          .retardoAndroidMs = 50};
}

}  // namespace

Sonido disparoArea(int nivel) {
  constexpr std::array kNombres{"disparos/area1", "disparos/area2", "disparos/area3",
                                "disparos/area4", "disparos/area5"};
  // The array has five names, and at() throws for an index beyond them.
  return {
      .nombre = kNombres.at(desdeUno(nivel)), .canales = kCanalesDisparos, .android = Mezclador};
}

Sonido obtenerAudio(TipoEnemigo tipo) {
  constexpr std::array kTochados{grito("muertes/tochado1_", 4), grito("muertes/tochado2_", 4),
                                 grito("muertes/tochado3_", 1)};
  // Colour changes the cry of two classes only; the others sound the same in every colour.
  const bool chica = tipo.color == ColorEnemigo::Rosita;
  switch (tipo.clase) {
    case ClaseEnemigo::Cabezon:
      return chica ? grito("muertes/cabezonchica", 3) : grito("muertes/cabezon", 4);
    case ClaseEnemigo::Tirillas:
      return chica ? grito("muertes/tirillaschica", 3) : grito("muertes/tirillas", 4);
    case ClaseEnemigo::Ciclado: return grito("muertes/ciclado", 4);
    case ClaseEnemigo::Tochado: return kTochados.at(desdeUno(tipo.nivel));
    case ClaseEnemigo::Camion: break;
  }
  return kMuerteCamion;
}

std::set<std::string> archivos() {
  // A new constant has to be added here by hand. kPrimeraRisa needs no entry, since its file,
  // risa5, is also the fifth variant of kRisa.
  std::vector banco{kHundir,
                    kSoltar,
                    kSeleccionar,
                    kDesseleccionar,
                    kColocar,
                    kVender,
                    kCamion,
                    kRisa,
                    kDisparoChorro,
                    kDisparoMortero,
                    kDisparoMetralleta,
                    kDisparoMisil,
                    kSplashChorro,
                    kSplashArea,
                    kSplashMortero,
                    kSplashMisil};
  for (int nivel = 1; nivel <= kNivelMaximoTorre; ++nivel) banco.push_back(disparoArea(nivel));
  for (const TipoEnemigo tipo : enemigos::todos()) banco.push_back(obtenerAudio(tipo));

  // Enemies that differ only in level or colour can share a cry, and the set keeps each path once.
  std::set<std::string> todos;
  for (const Sonido& sonido : banco) {
    if (sonido.variantes == 0) todos.insert(sonido.archivo());
    for (int variante = 1; variante <= sonido.variantes; ++variante) {
      todos.insert(sonido.archivo(variante));
    }
  }
  return todos;
}

std::string_view musicaNivel(int nivel) {
  constexpr std::array kPorMundo{"audio/musica/parque.mp3", "audio/musica/calle.mp3",
                                 "audio/musica/montana.mp3"};
  // Music goes by world, not by level: all the levels of a world share a track, and a fourth world
  // would make at() throw.
  return kPorMundo.at(desdeUno(mundoDe(nivel)));
}

}  // namespace sonidos
}  // namespace rojalia

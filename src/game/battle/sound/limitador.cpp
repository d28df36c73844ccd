/*
 * Passes a sound through two gates: a gap of 60 ms shared by all, and a limit on how many of its
 * sort count as sounding. What fails either is dropped, not queued.
 */
#include "game/battle/sound/limitador.h"

namespace rojalia {
namespace {

constexpr double kVolumenInaudible = 0.01;
constexpr double kMsEntreSonidos = 60;
constexpr double kMsDeUnEfecto = 800;
constexpr int kSonidosALaVez = 4;
constexpr int kDisparosALaVez = 2;

}  // namespace

Limitador::Limitador(engine::Node& duenio, engine::Mixer& mixer, const RelojBatalla& reloj)
    : duenio_(duenio), mixer_(mixer), reloj_(reloj) {}

void Limitador::sonarEfectoLimitado(std::string_view archivo) {
  sonar(archivo, sonidosSonando_, kSonidosALaVez, kMsDeUnEfecto);
}

void Limitador::sonarDisparo(std::string_view archivo, double frecuencia) {
  sonar(archivo, disparosSonando_, kDisparosALaVez, frecuencia);
}

void Limitador::sonar(std::string_view archivo, int& sonando, int maximo, double ms) {
  const double volumen = mixer_.mediaVolume();
  if (volumen <= kVolumenInaudible || !sonidoLibre_) return;
  sonidoLibre_ = false;
  duenio_.after(kMsEntreSonidos, [this] { sonidoLibre_ = true; });

  // A sound refused here has still used up the gap.
  if (sonando == maximo) return;
  ++sonando;
  // The reference is to a member counter, so it outlives this call. Effects at 0, 70, 140 and 210
  // ms fill the four places; the first is free again at 800.
  reloj_.esperar(duenio_, ms, [&sonando] { --sonando; });
  mixer_.playMedia(archivo);
  // The media player may start a file at its own volume.
  mixer_.setMediaVolume(volumen);
}

}  // namespace rojalia

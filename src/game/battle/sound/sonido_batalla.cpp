/*
 * Plays the battle's sounds through the mixer's channels or, for some of them on Android, through
 * a media player behind a limiter. `sonar` works out the delay, and `empezar` picks the file and
 * the route once the sound is due.
 */
#include "game/battle/sound/sonido_batalla.h"

namespace rojalia {

SonidoBatalla::SonidoBatalla(engine::Node& duenio, engine::Mixer& mixer,
                             engine::Platform plataforma, const RelojBatalla& reloj,
                             engine::Random& azar)
    : duenio_(duenio),
      mixer_(mixer),
      enAndroid_(plataforma == engine::Platform::Android),
      reloj_(reloj),
      azar_(azar),
      limitador_(duenio, mixer, reloj) {}

void SonidoBatalla::cargarAudioPartida(int nivel) {
  for (const std::string& archivo : sonidos::archivos()) mixer_.load(archivo);
  mixer_.reserveChannels(kCanalesReservados);
  mixer_.stream(sonidos::musicaNivel(nivel), kCanalMusica);
}

double SonidoBatalla::apagarMusica(double ms) {
  // Read before the fade can change it.
  const double volumen = mixer_.volume(kCanalMusica);
  mixer_.fadeOut(kCanalMusica, ms);
  return volumen;
}

void SonidoBatalla::pararMusica() {
  mixer_.stop(kCanalMusica);
}

void SonidoBatalla::sonar(const Sonido& sonido) {
  // With delays of 100 and 50, a sound for the player waits 150 and one for the mixer 100.
  const double retardo = sonido.retardoMs + (porReproductor(sonido) ? sonido.retardoAndroidMs : 0);
  if (retardo > 0) {
    // `sonido` is copied, because the caller's may be gone by then.
    duenio_.after(retardo, [this, sonido] { empezar(sonido); });
  } else {
    empezar(sonido);
  }
}

void SonidoBatalla::sonarMetralleta(double frecuencia) {
  if (enAndroid_) {
    // This bypasses `sonar` and its delays; `frecuencia` is how long the shot holds its place.
    limitador_.sonarDisparo(elegirArchivo(sonidos::kDisparoMetralleta), frecuencia);
  } else {
    sonar(sonidos::kDisparoMetralleta);
  }
}

bool SonidoBatalla::porReproductor(const Sonido& sonido) const {
  return enAndroid_ && sonido.android != EnAndroid::Mezclador;
}

std::string SonidoBatalla::elegirArchivo(const Sonido& sonido) {
  // 0 stands for a sound without variants; the others count from 1.
  const int variante = sonido.variantes > 0 ? azar_.between(1, sonido.variantes) : 0;
  return sonido.archivo(variante, enAndroid_ && sonido.android == EnAndroid::Ogg ? "ogg" : "wav");
}

void SonidoBatalla::empezar(const Sonido& sonido) {
  // Tested here and not in `sonar`, since the scene may end during the delay.
  if (reloj_.escenaTerminada()) return;
  const std::string archivo = elegirArchivo(sonido);
  if (porReproductor(sonido)) {
    limitador_.sonarEfectoLimitado(archivo);
    return;
  }

  const auto [primero, ultimo] = sonido.canales;
  // A single channel is used even if it is busy. In a range, the search may run past the end: for
  // 4 to 6, a free 5 plays and a free 7 drops the sound.
  const std::optional<int> canal = primero == ultimo ? primero : mixer_.findFreeChannel(primero);
  if (canal && *canal <= ultimo) mixer_.play(archivo, *canal, engine::Repeat::Once);
}

}  // namespace rojalia

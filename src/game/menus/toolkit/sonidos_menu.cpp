/*
 * Turns the bare name of a sound into an asset path and plays it through one of two routes of the
 * same mixer. The constructor tests the platform once, and the stored flag then sends clicks and
 * effects to the media player on Android or to a channel elsewhere. Volumes arrive as percentages
 * and leave as fractions.
 */
#include "game/menus/toolkit/sonidos_menu.h"

#include <fmt/format.h>

#include "game/store/progreso.h"

namespace rojalia {
namespace {

std::string rutaDe(std::string_view nombre, std::string_view extension = "wav") {
  return fmt::format("audio/efectos/otros/{}.{}", nombre, extension);
}

// The cast comes before the division, which would otherwise drop the fraction: 70 of 100 gives
// 0.7, not 0.
double comoVolumen(int porcentaje) {
  return static_cast<double>(porcentaje) / kVolumenMaximo;
}

}  // namespace

SonidosMenu::SonidosMenu(engine::Mixer& mixer, engine::Platform plataforma)
    : mixer_(mixer), android_(plataforma == engine::Platform::Android) {
  cargar("hundir");
  cargar("soltar");
}

void SonidosMenu::cargar(std::string_view nombre) {
  mixer_.load(rutaDe(nombre));
}

void SonidosMenu::toque() {
  clic(android_ ? "soltar" : "hundir", std::nullopt);
}

void SonidosMenu::efecto(std::string_view nombre, int canal) {
  if (android_) {
    sonarEfecto(rutaDe(nombre));
  } else {
    enMezclador(nombre, canal);
  }
}

void SonidosMenu::enMezclador(std::string_view nombre, std::optional<int> canal) {
  if (canal) {
    mixer_.play(rutaDe(nombre), *canal, engine::Repeat::Once);
  } else {
    mixer_.playAnywhere(rutaDe(nombre));
  }
}

void SonidosMenu::setVolumenMusica(int porcentaje) {
  mixer_.setVolume(kCanalMusica, comoVolumen(porcentaje));
}

void SonidosMenu::setVolumenEfectos(int porcentaje) {
  if (android_) mixer_.setMediaVolume(comoVolumen(porcentaje));
  // Starting just after the music channel leaves the music at its own level. Android needs this
  // loop too, because enMezclador plays on channels there as well.
  for (int canal = kCanalMusica + 1; canal <= engine::Mixer::kChannels; ++canal) {
    mixer_.setVolume(canal, comoVolumen(porcentaje));
  }
}

void SonidosMenu::clic(std::string_view nombre, std::optional<int> canal) {
  if (android_) {
    sonarEfecto(rutaDe(nombre, "ogg"));
  } else {
    enMezclador(nombre, canal);
  }
}

void SonidosMenu::sonarEfecto(const std::string& ruta) {
  mixer_.playMedia(ruta);
  // The player may start a new file at its own volume unless it is told again.
  mixer_.setMediaVolume(mixer_.mediaVolume());
}

}  // namespace rojalia

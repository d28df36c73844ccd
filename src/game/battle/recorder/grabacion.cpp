/*
 * Keeps a level author's releases as waves of gap, kind and path, and writes them out as
 * assignments for a level file. Frames feed a tick counter, each release takes the ticks gathered
 * so far, and printing turns a wave into five parallel lists with one column per release. The last
 * wave in the vector is the one being recorded.
 */
#include "game/battle/recorder/grabacion.h"

#include <fmt/format.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace rojalia {
namespace {

// The tabs line up the five lists of a wave in columns.
std::string celda(int numero) {
  return fmt::format("{}\t\t,", numero);
}

std::string celda(std::string_view texto) {
  return fmt::format("\"{}\"\t,", texto);
}

struct Lista {
  std::string_view nombre;
  std::string_view relleno;
  std::string (*escribir)(const Salida&);
};

constexpr auto kListas = std::to_array<Lista>({
    {"frecuencias", "\t", [](const Salida& salida) { return celda(salida.frecuencia); }},
    {"tipos", "\t\t", [](const Salida& salida) { return celda(clave(salida.tipo.clase)); }},
    {"colores", "\t\t", [](const Salida& salida) { return celda(clave(salida.tipo.color)); }},
    {"niveles", "\t\t", [](const Salida& salida) { return celda(salida.tipo.nivel); }},
    {"caminos", "\t\t", [](const Salida& salida) { return celda(salida.camino); }},
});

}  // namespace

void Grabacion::contarFrame() {
  // The pause is tested first, so a paused frame does not advance the cadence either.
  if (!grabacionPausada_ && tick_.avanzar(1)) ++ticksGrabacion_;
}

void Grabacion::anotar(TipoEnemigo tipo, int camino) {
  // Reads the gap and zeroes it in one step: releases at ticks 5 and 12 are stored as 5 and 7.
  oleadasGrabadas_.back().push_back({std::exchange(ticksGrabacion_, 0), tipo, camino});
}

void Grabacion::resetear() {
  // There is always a last wave, since the vector starts with one and only grows.
  oleadasGrabadas_.back().clear();
  ticksGrabacion_ = 0;
}

void Grabacion::printar(std::ostream& consola) const {
  // Printed waves count from 1, and an empty one still gets its five empty lists.
  int numero = 0;
  for (const std::vector<Salida>& oleada : oleadasGrabadas_) {
    ++numero;
    consola << '\n';
    for (const Lista& lista : kListas) {
      consola << fmt::format("infoNivel.oleadas.{}[{}] {}= {{ ", lista.nombre, numero,
                             lista.relleno);
      for (const Salida& salida : oleada) consola << lista.escribir(salida);
      consola << " }\n";
    }
    consola << '\n';
  }
  // The author reads it while the game is still running, perhaps from a file.
  consola << "\n-------------\n\n" << std::flush;
}

}  // namespace rojalia

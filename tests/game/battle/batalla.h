#pragma once

#include <algorithm>
#include <list>
#include <string_view>
#include <utility>
#include <vector>

#include "support/battle_taps.h"

namespace rojalia {

inline constexpr TipoEnemigo kCabezon{ClaseEnemigo::Cabezon, 1, ColorEnemigo::Azulito};
inline constexpr TipoEnemigo kTirillas{ClaseEnemigo::Tirillas, 1};
/// Slow, and strong enough to stand any tower for a while.
inline constexpr TipoEnemigo kGigante{ClaseEnemigo::Tochado, 3};
inline constexpr TipoEnemigo kCamion{ClaseEnemigo::Camion, 3};

/// A real battle whose waves have not started, in which a test sets a small scene of its own.
class Batalla {
  /// First, because the enemies that walk them go with the rig.
  std::list<Camino> caminos_;

 public:
  explicit Batalla(const ParametrosPartida& partida = {}, const RigOptions& opciones = {},
                   int nivelTorres = kNivelMaximoTorre)
      : rig(opciones), juego(abrir(partida, nivelTorres)) {}

  EnemigoRef soltar(TipoEnemigo tipo, InfoCamino camino) {
    EnemigoRef enemigo =
        juego.horda().crearEnemigo(tipo, Marcha(caminos_.emplace_back(std::move(camino))));
    juego.horda().lanzarEnemigo(enemigo);
    return enemigo;
  }

  /// Walks `largo` to the right, with a vertex every 30 pixels, from a point measured from slot 1.
  EnemigoRef soltar(TipoEnemigo tipo, Vec2 desde = {-100, 150}, double largo = 1500) {
    InfoCamino camino{.capa = 3};
    for (int paso = 0; paso * 30 <= largo; ++paso) {
      camino.vertices.push_back(slot(rig, 1).punto() + desde + Vec2{paso * 30.0, 0});
    }
    return soltar(tipo, std::move(camino));
  }

  /// On slot 1.
  Torre& construir(TipoTorre tipo, int nivel = 1) {
    return juego.defensa().colocarTorre(slot(rig, 1), tipo, nivel);
  }

  void derribar(const EnemigoRef& enemigo) { juego.horda().herir(*enemigo, enemigo->datos().vida); }

  void ganar() {
    while (!juego.horda().pendientes().empty()) derribar(EnemigoRef(juego.horda().pendientes()[0]));
  }

  /// How often a sound whose path holds `nombre` has been played.
  [[nodiscard]] long sonados(std::string_view nombre) {
    return std::ranges::count_if(rig.mixer().played(), [nombre](const FakeMixer::Played& sonido) {
      return sonido.path.find(nombre) != std::string::npos;
    });
  }

  void pulsar(std::string_view texto) {
    rig.tap(rig.text(texto));
    rig.waitUntil([this] { return rig.director().overlay() == nullptr; });
  }

  Rig rig;
  MainGame& juego;

 private:
  MainGame& abrir(const ParametrosPartida& partida, int nivelTorres) {
    ownTowers(rig, nivelTorres);
    rig.openBattle(partida);
    return battle(rig);
  }
};

[[nodiscard]] inline double danioSufrido(const EnemigoRef& enemigo) {
  return enemigo->datos().vida - enemigo->vidaRestante();
}

}  // namespace rojalia

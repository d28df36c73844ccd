#pragma once

#include <string>
#include <vector>

#include "engine/core/vec2.h"
#include "game/content/enemigos.h"
#include "game/content/tipos.h"

// Positions are pixels of the level's background, times are ticks of the wave clock (tenths of a
// second), and layers, paths and vertices are numbered from 1, as in the level files.

namespace rojalia {

/// An open rectangle in which the area tower's drops leave no splash: water, roofs, tree crowns.
struct ZonaSinSplash {
  double xMin;
  double xMax;
  double yMin;
  double yMax;

  [[nodiscard]] bool contiene(engine::Vec2 punto) const {
    return xMin < punto.x && punto.x < xMax && yMin < punto.y && punto.y < yMax;
  }
};

struct InfoHueco {
  engine::Vec2 posicion;
  int capa;
};

/// Enemies move to `capa` as they set out towards `vertice`.
struct CambioDeCapa {
  int vertice;
  int capa;

  bool operator==(const CambioDeCapa&) const = default;
};

struct InfoCamino {
  std::vector<engine::Vec2> vertices;
  /// The layer in which its enemies start.
  int capa;
  /// In walking order.
  std::vector<CambioDeCapa> cambiosDeCapa;
};

/// One enemy of a wave.
struct Salida {
  /// Ticks since the previous release, or since the end of the countdown.
  int frecuencia;
  TipoEnemigo tipo;
  int camino;
};

struct Oleada {
  /// The length of its countdown.
  int tiempo;
  std::vector<Salida> salidas;
  /// From its last release to the next wave's countdown; 0 after the last wave.
  int posTiempo;
};

struct InfoNivel {
  std::string fondo;
  double fondoW;
  double fondoH;
  std::vector<ZonaSinSplash> zonasSinSplash;
  std::vector<engine::Vec2> exclamaciones;
  TipoHueco tipoHueco;
  /// All slot groups, one after the other.
  std::vector<InfoHueco> huecos;
  int capas;
  std::vector<InfoCamino> caminos;
  std::vector<Oleada> oleadas;
  /// The money at the start of a normal battle.
  int recursos;
  int vidaTotal;
  /// The base reward of a win.
  int monedasPartida;
};

}  // namespace rojalia

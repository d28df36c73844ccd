/*
 * The path is measured once, when it is built; afterwards points and depth layers are looked up by
 * walking distance or vertex number.
 */
#include "game/battle/field/camino.h"

#include <algorithm>
#include <utility>

namespace rojalia {

Camino::Camino(InfoCamino info) : info_(std::move(info)), distanciasCamino_{0} {
  for (int numero = 2; numero <= numVertices(); ++numero) {
    // Vertices (0,0), (30,40) and (30,100) give 0, 50 and 110.
    distanciasCamino_.push_back(distanciasCamino_.back() +
                                distance(vertice(numero - 1), vertice(numero)));
  }
}

int Camino::numVertices() const {
  return static_cast<int>(info_.vertices.size());
}

engine::Vec2 Camino::vertice(int numero) const {
  return info_.vertices.at(desdeUno(numero));
}

double Camino::distRecorrida(int numero) const {
  return distanciasCamino_.at(desdeUno(numero));
}

engine::Vec2 Camino::puntoEnCamino(double distancia) const {
  if (distancia <= 0) return info_.vertices.front();
  if (distancia >= longitudCamino()) return info_.vertices.back();
  const auto siguiente = std::ranges::lower_bound(distanciasCamino_, distancia);
  // The index of the next vertex is the number of the one before it, as numbers start at 1. In
  // that path a distance of 80 finds index 2, so the point lies 30 past vertex 2.
  const auto anterior = static_cast<int>(siguiente - distanciasCamino_.begin());
  return moveTowards(vertice(anterior), vertice(anterior + 1), distancia - distRecorrida(anterior));
}

int Camino::capaHacia(int numero) const {
  int capa = info_.capa;
  for (const CambioDeCapa& cambio : info_.cambiosDeCapa) {
    // The last change that applies wins, so they must be listed by rising vertex.
    if (cambio.vertice <= numero) capa = cambio.capa;
  }
  return capa;
}

std::vector<Camino> construirCaminos(const InfoNivel& nivel) {
  return {nivel.caminos.begin(), nivel.caminos.end()};
}

}  // namespace rojalia

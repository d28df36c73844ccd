#pragma once

#include <vector>

#include "engine/core/vec2.h"
#include "game/content/info_nivel.h"

namespace rojalia {

/// A path of the level, measured. Vertices are numbered from 1.
class Camino {
 public:
  explicit Camino(InfoCamino info);

  [[nodiscard]] int numVertices() const;
  [[nodiscard]] engine::Vec2 vertice(int numero) const;
  /// The walking distance from the entrance to a vertex.
  [[nodiscard]] double distRecorrida(int numero) const;
  [[nodiscard]] double longitudCamino() const { return distanciasCamino_.back(); }

  /// The point at a walking distance from the entrance; it stays between the two ends.
  [[nodiscard]] engine::Vec2 puntoEnCamino(double distancia) const;
  /// The depth layer of whoever walks towards a vertex.
  [[nodiscard]] int capaHacia(int numero) const;

 private:
  InfoCamino info_;
  std::vector<double> distanciasCamino_;
};

[[nodiscard]] std::vector<Camino> construirCaminos(const InfoNivel& nivel);

}  // namespace rojalia

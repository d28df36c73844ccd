#pragma once

#include <string>

#include "engine/core/vec2.h"

// Angles are degrees counter-clockwise from the screen's right, so 90 points up. Vectors are those
// of the world, whose y grows downwards.

namespace rojalia {

/// One of `angulos` directions in equal steps; number 0 points right.
struct Direccion {
  int numero;
  int angulos;

  bool operator==(const Direccion&) const = default;
};

/// In [0, 360); 0 for the zero vector.
[[nodiscard]] double anguloDe(engine::Vec2 vector);
[[nodiscard]] engine::Vec2 vectorUnitario(double grados);

/// The nearest direction of the set. Exactly between two, the counter-clockwise one.
[[nodiscard]] Direccion direccionGrados(double grados, int angulos);
[[nodiscard]] Direccion direccionHacia(engine::Vec2 vector, int angulos);

[[nodiscard]] double gradosDireccion(Direccion direccion);
/// As frames and sequences are named: 22.5 degrees is "22y5g".
[[nodiscard]] std::string nombreDireccion(Direccion direccion);

}  // namespace rojalia

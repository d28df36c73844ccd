/*
 * Converts between vectors, angles in degrees and numbered directions. Both conversions between
 * vector and angle negate y, since the world's y grows downwards; changing one alone would mirror
 * everything vertically.
 */
#include "game/content/direccion.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rojalia {
namespace {

constexpr double kVuelta = 360;
constexpr double kRadianesPorGrado = 2 * std::numbers::pi / kVuelta;

}  // namespace

double anguloDe(engine::Vec2 vector) {
  if (vector.y == 0) return vector.x < 0 ? kVuelta / 2 : 0;
  // `atan2` gives -180 to 180 degrees once converted. Adding a turn and taking the remainder maps
  // -90 to 270 and leaves 90 as it is.
  return std::fmod(std::atan2(-vector.y, vector.x) / kRadianesPorGrado + kVuelta, kVuelta);
}

engine::Vec2 vectorUnitario(double grados) {
  return {std::cos(grados * kRadianesPorGrado), -std::sin(grados * kRadianesPorGrado)};
}

Direccion direccionGrados(double grados, int angulos) {
  // With 16 directions, 350 degrees gives 15.56, plus 0.5 and rounded down 16, which wraps to 0.
  // The second addition of `angulos` below brings negative sectors into range too.
  const auto sector = static_cast<int>(std::floor(grados * angulos / kVuelta + 0.5));
  return {(sector % angulos + angulos) % angulos, angulos};
}

Direccion direccionHacia(engine::Vec2 vector, int angulos) {
  return direccionGrados(anguloDe(vector), angulos);
}

double gradosDireccion(Direccion direccion) {
  return kVuelta * direccion.numero / direccion.angulos;
}

std::string nombreDireccion(Direccion direccion) {
  std::string nombre = fmt::format("{}g", gradosDireccion(direccion));
  std::ranges::replace(nombre, '.', 'y');
  return nombre;
}

}  // namespace rojalia

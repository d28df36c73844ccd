#include "game/battle/attacks/parabola.h"

#include <cmath>
#include <optional>

#include "game/content/direccion.h"

namespace rojalia {
namespace {

/// Of the top of a lob above the middle height of its two ends.
constexpr double kAltura = 400;
constexpr double kCarreraMinima = 0.1;
constexpr double kEnsanche = 1.1;
/// A lob at 45 degrees has its top moved sideways by this share of its length.
constexpr double kSesgoMaximo = 1.0 / 15;
constexpr int kPasosDeMedida = 100;
constexpr std::size_t kPuntosMaximos = 300;

/// A parabola that opens downwards. Offsets are horizontal, from the vertex towards the target.
struct Curva {
  engine::Vec2 vertice;
  double foco;
  /// 1 when the target lies to the right, -1 to the left.
  double sentido;
  double salida;
  double carrera;

  [[nodiscard]] double x(double desvio) const { return vertice.x + sentido * desvio; }
  [[nodiscard]] double y(double desvio) const { return vertice.y + desvio * desvio / (4 * foco); }
};

/// 1 for a line at 45 degrees, 0 for a horizontal or vertical one.
double diagonalidad(double carrera, double desnivel) {
  return 1 - std::abs(45 - anguloDe({carrera, -std::abs(desnivel)})) / 45;
}

/// The width comes from the sag of a circle over the climb; some lobs have no such circle.
std::optional<Curva> ajustarCurva(engine::Vec2 inicio, engine::Vec2 meta) {
  const double dx = std::abs(meta.x - inicio.x) < kCarreraMinima ? -1 : meta.x - inicio.x;
  const double carrera = std::abs(dx);
  const double desnivel = inicio.y - meta.y;
  const double cima = inicio.y - kAltura - desnivel / 2;
  const double subida = std::abs(inicio.y - cima);
  const double bajada = std::abs(meta.y - cima);

  const double sesgo = std::copysign(
      std::hypot(carrera, desnivel) * kSesgoMaximo * diagonalidad(carrera, desnivel), desnivel);
  const double semicuerda = subida / (subida + bajada) * carrera - sesgo;
  const double radio = 2 * kAltura - bajada;
  if (std::abs(semicuerda) > radio) return std::nullopt;
  const double flecha = radio - std::sqrt(radio * radio - semicuerda * semicuerda);
  if (flecha <= 0) return std::nullopt;

  const double sentido = std::copysign(1.0, dx);
  return Curva{.vertice = {inicio.x + sentido * semicuerda, cima + flecha / 2},
               .foco = kEnsanche * flecha / 2,
               .sentido = sentido,
               .salida = -std::abs(semicuerda),
               .carrera = carrera};
}

/// Walks the curve until it has come down below `suelo`. Heights run one step ahead.
std::vector<engine::Vec2> recorrer(const Curva& curva, double paso, double suelo) {
  double desvio = curva.salida;
  std::vector<engine::Vec2> puntos{{curva.x(desvio), curva.y(desvio)}};
  while (puntos.size() < kPuntosMaximos && !(desvio > 0 && puntos.back().y > suelo)) {
    puntos.push_back({curva.x(desvio), curva.y(desvio + paso)});
    desvio += paso;
  }
  return puntos;
}

std::vector<engine::Vec2> arcoSimple(engine::Vec2 inicio, engine::Vec2 meta, int numPuntos) {
  std::vector<engine::Vec2> puntos;
  for (int i = 0; i <= numPuntos; ++i) {
    const double t = static_cast<double>(i) / numPuntos;
    puntos.push_back(inicio + (meta - inicio) * t - engine::Vec2{0, 4 * kAltura * t * (1 - t)});
  }
  return puntos;
}

}  // namespace

std::vector<engine::Vec2> calcularParabola(engine::Vec2 inicio, engine::Vec2 meta, int numPuntos) {
  const std::optional<Curva> curva = ajustarCurva(inicio, meta);
  if (!curva) return arcoSimple(inicio, meta, numPuntos);

  const double pasoDeMedida = curva->carrera / kPasosDeMedida;
  const auto pasos = static_cast<double>(recorrer(*curva, pasoDeMedida, meta.y).size() - 1);
  return recorrer(*curva, pasos * pasoDeMedida / numPuntos, meta.y);
}

}  // namespace rojalia

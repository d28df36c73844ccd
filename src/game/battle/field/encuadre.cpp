/*
 * Turns two-finger moves and drags into a bounded view of the background. obtenerZoom keeps no
 * state: it reads one move of a pinch and returns a factor and a shift, which ampliar applies to
 * the zoom and position held by Encuadre. Drags and accepted zoom steps both end in mover, which
 * keeps the position within bounds.
 */
#include "game/battle/field/encuadre.h"

#include <algorithm>
#include <cmath>

namespace rojalia {
namespace {

constexpr double kAcercar = 1.01;
constexpr double kAlejar = 0.99;
constexpr engine::Vec2 kCentroPantalla{240, 160};
/// What the axis across a pinch counts as having moved.
constexpr double kAvanceTransversal = 0.01;

/// A background that is fitted at this scale zooms to `kZoomBase`; larger ones zoom further.
constexpr double kEscalaBase = 0.20833333;
constexpr double kZoomBase = 1.5;

// The figures of the three functions below are tuned by feel.

engine::Vec2 correccionHorizontal(engine::Vec2 desvio, bool acerca) {
  const engine::Vec2 correccion{desvio.x * (desvio.x < 0 ? 0.035 : 0.07),
                                desvio.y * (desvio.y < 0 ? 0.006 : 0.06)};
  return acerca ? correccion : correccion * -1;
}

engine::Vec2 correccionVertical(engine::Vec2 desvio, bool acerca) {
  const double x = desvio.x < 0 ? 120 / (desvio.x * 0.1 - 10) : desvio.x * -0.1;
  const double y = desvio.y * (desvio.y > 0 ? 0.04 : 0.08);
  return acerca ? engine::Vec2{-x, y} : engine::Vec2{x, -y};
}

double empuje(double avance) {
  // The absolute value matters: std::pow gives NaN for a negative base with this exponent. The
  // caller's sign supplies the direction. Long moves are flattened: 1 gives 12, and 32 only 24.
  return 12 * std::pow(std::abs(avance), 0.2);
}

}  // namespace

std::optional<PasoZoom> obtenerZoom(engine::Vec2 avance, engine::Vec2 quieto, engine::Vec2 movido) {
  if (avance == engine::Vec2{}) return std::nullopt;

  const bool horizontal = avance.x != 0;
  const engine::Vec2 apertura = movido - quieto;
  // The fingers spread if the centre moves towards the side where the moving finger lies. With
  // quieto.x 100, movido.x 300 and avance.x 2, the product is 400, so it zooms in.
  const bool acerca = (horizontal ? avance.x * apertura.x : avance.y * apertura.y) > 0;
  const double factor = acerca ? kAcercar : kAlejar;

  const engine::Vec2 desvio = quieto - kCentroPantalla;
  const engine::Vec2 correccion =
      horizontal ? correccionHorizontal(desvio, acerca) : correccionVertical(desvio, acerca);
  const engine::Vec2 arrastre{empuje(horizontal ? avance.x : kAvanceTransversal),
                              empuje(horizontal ? kAvanceTransversal : avance.y)};
  return PasoZoom{factor, arrastre * (acerca ? -factor : factor) - correccion};
}

// Neither side of `fondo` may be 0. A 1000 x 500 background on a 480 x 320 screen takes the larger
// ratio, 0.64, so 750 x 500 of it is visible and it starts at (-125, 0).
Encuadre::Encuadre(engine::Vec2 fondo, engine::Vec2 pantalla)
    : fondo_(fondo),
      escalaFondo_(std::max(pantalla.x / fondo.x, pantalla.y / fondo.y)),
      visible_(pantalla / escalaFondo_),
      maxZoom_((kEscalaBase / escalaFondo_ - 1) / 2 + kZoomBase),
      posicion_((visible_ - fondo_) / 2) {}

void Encuadre::arrastrar(engine::Vec2 avance) {
  mover(avance / escalaFondo_);
}

// A step that would reach the maximum is dropped whole, shift included, so the view does not slide
// while the zoom stands still.
void Encuadre::ampliar(const PasoZoom& paso) {
  const double zoom = zoom_ * paso.factor;
  if (zoom < 1) {
    zoom_ = 1;
    mover({});
  } else if (zoom < maxZoom_) {
    zoom_ = zoom;
    contraZoom_ *= 2 - paso.factor;
    mover(paso.desplazamiento);
  }
}

void Encuadre::mover(engine::Vec2 desplazamiento) {
  // The lowest position allowed: with 750 visible of 1000 at zoom 1 it is -250, so a request for
  // -325 stops there.
  const engine::Vec2 limite = visible_ - fondo_ * zoom_;
  const engine::Vec2 pedida = posicion_ + desplazamiento;
  // Not std::clamp: along the axis that just fits, rounding may leave the limit above 0.
  posicion_ = {std::max(std::min(pedida.x, 0.0), limite.x),
               std::max(std::min(pedida.y, 0.0), limite.y)};
}

}  // namespace rojalia

/*
 * Scrolls a row of pictures and, once a drag has died down, snaps to the nearest one. `irA`
 * carries out the scrolls that the class starts itself: it locks the window, clears `parado_` and
 * undoes both on arrival. Touches come through `moverCarrusel`, which arms the delayed
 * `ajustarCarrusel` only while `parado_` is set. The window starts locked, so `iniciar` has to run
 * before the player can drag.
 */
#include "game/menus/shop/carrusel.h"

#include <cmath>
#include <utility>

#include "game/common/layout.h"

namespace rojalia {
namespace {

using datosInfo::kNumArticulos;
using engine::ScrollView;
using engine::TouchPhase;

constexpr Vec2 kVentana{1300, 1000};
/// The foot of the first item, from the top left corner of what scrolls.
constexpr Vec2 kLugarArticulos{910, 805};
constexpr double kPasoItems = 0.9 * kVentana.x * kVentana.x / kLienzoDiseno.x;
// 650 - 910 = -260, the scroll position with the first item in the middle of the window.
constexpr double kXPrimerItem = kVentana.x / 2 - kLugarArticulos.x;

constexpr ScrollView::Options kDesplazamiento{
    .size = kVentana, .contentWidth = kNumArticulos * kPasoItems + kVentana.x, .friction = 0.9};

/// Long enough for a glide to die down.
constexpr double kEsperaAjusteMs = 600;
/// In content units: a smaller nudge is left alone.
constexpr double kHolguraAjuste = 29;

double distancia(std::size_t articulo) {
  return static_cast<double>(articulo) * kPasoItems;
}

/// The scroll position that centres an item.
double xDe(std::size_t articulo) {
  return kXPrimerItem - distancia(articulo);
}

/// Half way between two, the earlier one.
std::size_t masCercano(double x) {
  // Positions fall as items advance, so this steps on while `x` is past the midpoint to the next.
  // At 0.6 of a step beyond item 0 it gives 1; past either end it stays on the end item.
  std::size_t articulo = 0;
  while (articulo + 1 < kNumArticulos && x < xDe(articulo) - kPasoItems / 2) ++articulo;
  return articulo;
}

}  // namespace

Carrusel::Carrusel(engine::Stage& stage, Botonera& botonera, Accion alCambiar)
    : Group(stage),
      botonera_(botonera),
      alCambiar_(std::move(alCambiar)),
      ventana_(add<ScrollView>(kDesplazamiento)),
      articulos_(ventana_.content().place({.at = kLugarArticulos})) {
  ventana_.setLocked(true);
  ventana_.setListener([this](TouchPhase fase) { moverCarrusel(fase); });
}

engine::Picture& Carrusel::colocar(std::size_t articulo, std::string_view ruta,
                                   datosInfo::Medidas medidas) {
  auto& imagen = articulos_.place<engine::Picture>(
      {.at = {distancia(articulo), 0}, .anchor = engine::kAnchorBottom}, ruta,
      Vec2{medidas.ancho, medidas.alto});
  imagen.toBack();
  return imagen;
}

void Carrusel::iniciar(std::size_t articulo, double ms, Accion alLlegar) {
  irA(articulo, ms, [this, alLlegar = std::move(alLlegar)] {
    alCambiar_();
    if (alLlegar) alLlegar();
  });
}

void Carrusel::moverCarrusel(TouchPhase fase) {
  botonera_.soltarEnSilencio();
  if (!parado_) return;

  // A new touch drops the pending snap, and only letting go starts the wait again.
  ajuste_.cancel();
  if (fase == TouchPhase::Ended || fase == TouchPhase::Cancelled) {
    ajuste_ = after(kEsperaAjusteMs, [this] { ajustarCarrusel(); });
  }
}

void Carrusel::ajustarCarrusel() {
  const double x = ventana_.contentX();
  // The scale turns the offset into content units: at 0.5, an offset of 50 counts as 25 and is
  // left, one of 60 as 30 and snaps.
  if (std::abs(x - xDe(enVista_)) * toStage().scale.x <= kHolguraAjuste) return;
  // `irA` sets `enVista_` at once, so `alCambiar_` can already read the new item. It runs even
  // when the snap returns to the same one.
  irA(masCercano(x), ScrollView::kDefaultScrollMs);
  alCambiar_();
}

void Carrusel::irA(std::size_t articulo, double ms, Accion alLlegar) {
  enVista_ = articulo;
  parado_ = false;
  ventana_.setLocked(true);
  ventana_.scrollTo(xDe(articulo), ms, [this, alLlegar = std::move(alLlegar)] {
    parado_ = true;
    ventana_.setLocked(false);
    if (alLlegar) alLlegar();
  });
}

}  // namespace rojalia

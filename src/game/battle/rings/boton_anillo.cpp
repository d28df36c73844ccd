/*
 * Makes the faces of a ring's items and the button that wears one. The optional price decides
 * whether the button gets the taller picture, a price text and the greying by money. A tap runs
 * the action only if there is one, the button is armed and its picture is not grey.
 */
#include "game/battle/rings/boton_anillo.h"

#include <fmt/format.h>

#include <utility>

#include "game/content/torres.h"

namespace rojalia {
namespace {

/// The picture of an item with a price has a plate for it at its foot.
constexpr engine::Vec2 kTamanioConPlaca{156, 224};
constexpr engine::Vec2 kTamanioSinPlaca{156, 164};
constexpr engine::Vec2 kLugarPrecio{0, 80};
constexpr double kTamPrecioMejora = 50;

std::string imagenDeBoton(std::string_view nombre) {
  return fmt::format("imagenes/gameplay/botones/{}.png", nombre);
}

}  // namespace

Cara Cara::construir(TipoTorre tipo) {
  return {imagenDeBoton(clave(tipo)), torres::recursos(tipo)};
}

Cara Cara::aceptar(TipoTorre tipo) {
  return {imagenDeBoton("tick"), torres::recursos(tipo)};
}

Cara Cara::mejorar(TipoTorre tipo, int nivel) {
  // The picture names the level to come and the price is looked up by the present one: level 1
  // shows `nl2`.
  return {imagenDeBoton(fmt::format("nl{}", nivel + 1)), torres::recursosMejora(tipo, nivel),
          kTamPrecioMejora};
}

Cara Cara::vender() {
  return {imagenDeBoton("vender")};
}

Cara Cara::candado() {
  return {imagenDeBoton("candado")};
}

// `precio_` is declared before `imagen_`, so it is already set when it chooses the picture's size.
BotonAnillo::BotonAnillo(engine::Stage& stage, const Cara& cara, std::function<void()> accion)
    : Group(stage),
      precio_(cara.precio),
      accion_(std::move(accion)),
      imagen_(add<engine::Picture>(cara.imagen, precio_ ? kTamanioConPlaca : kTamanioSinPlaca)) {
  if (precio_) {
    // The text starts hidden, and `armar` shows it when the slide is over.
    txtPrecio_ =
        &place<engine::Text>({.at = kLugarPrecio, .visible = false}, std::to_string(*precio_),
                             engine::TextStyle{.size = cara.tamPrecio});
  }
  onTap("pulsar", [this] {
    // A copy, because the action may well put this very button out of use.
    const std::function<void()> pulsar = accion_;
    // An empty function tests false, which covers padlocks and buttons put out of use.
    if (pulsar && armado_ && !imagen_.isGreyscale()) pulsar();
  });
}

void BotonAnillo::tasar(double recursos) {
  // A price equal to the money stays in colour. Without an action the look is left as it was.
  if (accion_ && precio_) imagen_.setGreyscale(*precio_ > recursos);
}

void BotonAnillo::armar() {
  armado_ = true;
  mostrarPrecio(true);
}

void BotonAnillo::mostrarPrecio(bool visible) {
  if (txtPrecio_ != nullptr) txtPrecio_->setVisible(visible);
}

}  // namespace rojalia

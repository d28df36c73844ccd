/*
 * Turns touch phases into presses and releases, and keeps in botonPulsado_ the one button that is
 * down. The screen's variant sets whether a cancelled touch counts as a release, whether buttons
 * bounce, and how sound and action are ordered.
 */
#include "game/menus/toolkit/botonera.h"

#include "game/menus/toolkit/boton.h"

namespace rojalia {
namespace {

using engine::TouchPhase;

constexpr double kDemoraAccionMs = 20;

}  // namespace

void Botonera::ponerDeFondo(engine::Node& fondo) {
  fondo.onTap("sinAccion", [] {});
  fondo.onTouch("pulsarBoton", [this](const engine::Touch&) {
    // Must come before the release, which clears the handle that this test reads.
    if (botonPulsado_) sonidos_.soltar(canal());
    soltarEnSilencio();
    return true;
  });
}

void Botonera::soltarEnSilencio() {
  if (botonPulsado_) botonPulsado_->levantar();
  botonPulsado_ = {};
}

void Botonera::pulsarBoton(Boton& boton, TouchPhase fase) {
  // Moved counts too, so a finger that slides onto a button presses it.
  if (fase == TouchPhase::Began || fase == TouchPhase::Moved) {
    hundir(boton);
  } else if (fase == TouchPhase::Ended || variante_.cancelarSuelta) {
    soltar(boton);
  }
}

void Botonera::hundir(Boton& boton) {
  // Moved repeats while the finger stays on the button, and the sound must not.
  if (botonPulsado_.get() == &boton) return;

  // A quick finger gets from one button to the next without touching what lies between them.
  soltarEnSilencio();
  sonidos_.hundir(canal());
  boton.hundir();
  botonPulsado_ = boton;
}

void Botonera::soltar(Boton& boton) {
  // Restores the scale to 1 first, so that a bounce starts from full size.
  soltarEnSilencio();
  if (variante_.admiteRebote) boton.rebotar();

  switch (variante_.orden) {
    case AlSoltar::SonidoYAccion:
      sonidos_.soltar(canal());
      boton.actuar();
      break;
    case AlSoltar::AccionYSonido:
      boton.actuar();
      sonidos_.soltar(canal());
      break;
    case AlSoltar::SonidoYAccionDiferida:
      sonidos_.soltar(canal());
      // The action is looked up when the delay ends, so one set in the meantime is the one that
      // runs.
      boton.after(kDemoraAccionMs, [&boton] { boton.actuar(); });
      break;
  }
}

}  // namespace rojalia

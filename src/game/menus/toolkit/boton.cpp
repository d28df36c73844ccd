/*
 * Gives a button its look and its reactions, while Botonera decides when they happen. Touches go
 * to Botonera::pulsarBoton, which calls back into hundir, levantar, rebotar and actuar.
 */
#include "game/menus/toolkit/boton.h"

#include <array>
#include <utility>

#include "game/common/texto_sombra.h"

namespace rojalia {
namespace {

constexpr double kEscalaHundido = 0.9;

struct Tramo {
  engine::Vec2 escala;
  double ms;
};

// Wide and flat, then narrow and tall, then back to normal, in 330 ms altogether. The last step
// must be {1, 1}, or the button would stay deformed.
constexpr std::array<Tramo, 3> kRebote{{{{1.1, 0.9}, 120}, {{0.8, 1.2}, 100}, {{1, 1}, 110}}};

}  // namespace

Boton::Boton(engine::Stage& stage, Botonera& botonera, const engine::SizedPicture& imagen,
             Accion accion, Efecto efecto)
    : Group(stage),
      imagen_(add<engine::Picture>(imagen)),
      accion_(std::move(accion)),
      efecto_(efecto) {
  // Takes the tap so that it goes no further. The action comes from the touch handler below.
  onTap("sinAccion", [] {});
  onTouch("pulsarBoton", [this, &botonera](const engine::Touch& toque) {
    botonera.pulsarBoton(*this, toque.phase);
    return true;
  });
}

void Boton::rotular(std::string_view texto, double tam) {
  crearTextoSombra(*this, texto, {}, tam);
}

void Boton::armar() {
  setAlpha(1);
  setInputEnabled(true);
}

void Boton::desarmar(double alfa) {
  setAlpha(alfa);
  setInputEnabled(false);
}

void Boton::hundir() {
  // A bounce still running would overwrite the pressed scale.
  rebote_.cancel();
  setScale(kEscalaHundido);
}

// Each step starts the next as it completes. Step 3 equals the size of the table and ends the
// chain.
void Boton::rebotar(std::size_t tramo) {
  if (efecto_ == Efecto::SinRebote || tramo == kRebote.size()) return;
  rebote_ = tween({.ms = kRebote.at(tramo).ms,
                   .scale = kRebote.at(tramo).escala,
                   .onComplete = [this, tramo] { rebotar(tramo + 1); }});
}

void Boton::actuar() const {
  // Runs a copy, since an action may give its button another one.
  if (const Accion accion = accion_) accion();
}

}  // namespace rojalia

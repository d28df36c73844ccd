/*
 * Fills the canvas of the won battle with a share panel that slides in from the right, two reward
 * counters and a row of stars. The row starts out with empty stars, and timers swap the earned
 * ones in, each with its note. The notes are loaded in the constructor, ahead of the first timer.
 */
#include "game/menus/overlays/ganada.h"

#include <array>
#include <span>

#include "game/menus/opciones/botones_compartir.h"
#include "game/menus/overlays/contador_premio.h"
#include "game/menus/toolkit/estrellas.h"

namespace rojalia {
namespace {

using enum FormaEstrella;

constexpr Desenlace kVictoria{.sintonia = "victoria",
                              .titulo = {"imagenes/gameplay/finpartida/victoria.png", {1215, 359}},
                              .yTitulo = -480,
                              .reintentar = {"Reiniciar", "Restart"}};

struct Nota {
  std::string_view sonido;
  int canal;
};

/// Each on a channel of its own, so that they ring together.
constexpr std::array<Nota, 3> kNotas{{{"estrella1", 2}, {"estrella2", 3}, {"estrella3", 4}}};

// One star of the row: its slot, the delay counted from the building of the row, and the note that
// sounds as it appears.
struct Destello {
  HuecoEstrella hueco;
  double ms;
  Nota nota;
};

// The side stars come first and the centre one last, 400 ms apart.
constexpr auto kFilaNormal = std::to_array<Destello>({
    {{1, Izquierda, {-280, 30}}, 700, kNotas[0]},
    {{2, Derecha, {280, 30}}, 1100, kNotas[1]},
    {{3, Centro, {0, 0}}, 1500, kNotas[2]},
});
// The numbers go on from the normal row, since both are compared with the same count of stars. A
// result of 4 fills the first slot and leaves the second empty, and 3 or fewer leaves both empty.
constexpr auto kFilaExperto = std::to_array<Destello>({
    {{4, Centro, {-160, 0}}, 700, kNotas[1]},
    {{5, Centro, {160, 0}}, 1300, kNotas[2]},
});

constexpr JuegoEstrellas kEstrellas{"imagenes/gameplay/finpartida", {204, 202}, {264, 253}};
constexpr Vec2 kLugarEstrellas{0, -120};
constexpr double kEscalaDestello = 1.4;
constexpr double kDestelloMs = 1200;

constexpr Vec2 kLugarDiamantes{-312, 270};
constexpr Vec2 kLugarMonedas{261, 270};

constexpr engine::SizedPicture kCompartir{"imagenes/gameplay/finpartida/share.png", {335, 664}};
/// From the right edge of the screen.
constexpr double kXCompartirFuera = 200;
constexpr double kXCompartirDentro = -166;
constexpr double kEntradaCompartirMs = 400;
constexpr Vec2 kLugarBotonesCompartir{14, -70};
constexpr Vec2 kPasoBotonesCompartir{0, 235};

}  // namespace

Ganada::Ganada(engine::Group& root, Servicios& servicios, ControlesPartida& partida,
               const ParametrosGanada& resultado)
    : FinPartida(root, servicios, partida, kVictoria, resultado.volumen),
      device_(servicios.device),
      resultado_(resultado) {
  // All three are loaded whatever the difficulty, though the expert row plays just the last two.
  for (const Nota& nota : kNotas) botonera().sonidos().cargar(nota.sonido);
}

void Ganada::mostrarResultado(Lienzo& lienzo) {
  mostrarCompartir(lienzo);
  lienzo
      .add<ContadorPremio>(resultado_.diamantesAnt,
                           Importe{Divisa::Diamantes, resultado_.diamantesPartida})
      .setPosition(kLugarDiamantes);
  lienzo
      .add<ContadorPremio>(resultado_.monedasAnt,
                           Importe{Divisa::Monedas, resultado_.monedasPartida})
      .setPosition(kLugarMonedas);
  mostrarEstrellas(lienzo.place({.at = kLugarEstrellas}));
}

void Ganada::mostrarEstrellas(engine::Group& fila) {
  using Destellos = std::span<const Destello>;
  const bool experto = resultado_.dificultad == Dificultad::Experto;
  // The rows are arrays of different lengths, and so of different types. Wrapping both in a span
  // gives the conditional one common type.
  for (const Destello& destello : experto ? Destellos(kFilaExperto) : Destellos(kFilaNormal)) {
    engine::Picture& vacia = kEstrellas.ponerVacia(fila, destello.hueco);
    // Skipped after the empty star is placed, so an unearned one stays in view. With 2 stars in
    // the normal row, slots 1 and 2 fill and slot 3 stays empty.
    if (destello.hueco.numero > resultado_.estrellas) continue;

    // The delays all count from this loop and do not wait for one another. The 1200 ms bounce of
    // one star is therefore still going when the next appears.
    fila.after(destello.ms, [this, &fila, &vacia, destello] {
      vacia.remove();
      engine::Picture& estrella = kEstrellas.ponerEstrella(fila, destello.hueco);
      // The star appears at 1.4 times its size and swings elastically down to 1.
      estrella.setScale(kEscalaDestello);
      estrella.tween(
          {.ms = kDestelloMs, .scale = engine::uniform(1), .easing = engine::Easing::OutElastic});
      botonera().sonidos().efecto(destello.nota.sonido, destello.nota.canal);
    });
  }
}

void Ganada::mostrarCompartir(Lienzo& lienzo) {
  // x is 0 at the centre, so half the width is the right edge. On a canvas 2000 wide the panel
  // goes from 1200 to 834. Its picture is 335 wide, so at first it lies wholly outside, and at
  // rest its right side meets the edge.
  const double borde = lienzo.pantalla().x / 2;
  engine::Group& panel = lienzo.place({.at = {borde + kXCompartirFuera, 0}});
  panel.add<engine::Picture>(kCompartir);
  panel.place<BotonesCompartir>({.at = kLugarBotonesCompartir}, botonera(), device_,
                                Ambito::Partida, kPasoBotonesCompartir);
  panel.tween({.ms = kEntradaCompartirMs, .x = borde + kXCompartirDentro});
}

}  // namespace rojalia

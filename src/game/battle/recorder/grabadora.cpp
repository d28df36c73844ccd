/*
 * Wires the palette, the corner buttons and a frame clock to one recording. A choice in the
 * palette is noted and sent onto the field in the same call, while the buttons clear the wave,
 * print, pause or begin the next wave. All the wiring is done in the constructor, whose callbacks
 * keep a reference to the console, so the stream must outlive them.
 */
#include "game/battle/recorder/grabadora.h"

#include <functional>
#include <utility>

#include "engine/display/stage.h"
#include "game/battle/hud/hud.h"
#include "game/battle/recorder/paleta.h"

namespace rojalia {
namespace {

constexpr int kVidasDeMas = 7777;
constexpr int kRecursosDeMas = 17777;
constexpr double kTamLetra = 41;

struct Mando {
  /// From the top right corner of the screen.
  engine::Vec2 lugar;
  engine::Color suelto;
  engine::Color pulsado;
};

constexpr Mando kResetear{{-80, 15}, {0.8, 0.1, 0.2}, {0.4, 0, 0.1}};
constexpr Mando kPrintar{{-50, 15}, {0.1, 0.8, 0.6}, {0, 0.6, 0.3}};
constexpr Mando kSiguiente{{-20, 15}, {0.7, 0.9, 0.1}, {0.5, 0.7, 0}};
constexpr Mando kPausar{{-20, 45}, {0.5, 0.6, 0.6}, {0.1, 0.2, 1}};
constexpr double kRadioMando = 60;
constexpr double kAlfaMando = 0.45;
constexpr double kMsDestello = 200;

// The offset is added to the right edge: with content 480 wide, -80 puts the button at x = 400.
engine::Circle& ponerMando(engine::Group& grupo, const Mando& mando) {
  const engine::Vec2 esquina{grupo.stage().screen().content.x, 0};
  auto& boton = grupo.place<engine::Circle>(
      {.at = esquina + mando.lugar, .scale = kEscalaInterfaz, .alpha = kAlfaMando}, kRadioMando,
      mando.suelto);
  // The palette lies under the buttons, and must release nothing when one is pressed.
  boton.swallowInput();
  return boton;
}

void ponerPulsador(engine::Group& grupo, const Mando& mando, std::function<void()> accion) {
  engine::Circle& boton = ponerMando(grupo, mando);
  // Both lambdas hold their own copy of `mando`, so the later change of colour does not depend on
  // the caller's object.
  boton.onTap("pulsar", [&boton, mando, accion = std::move(accion)] {
    boton.setFill(mando.pulsado);
    boton.after(kMsDestello, [&boton, mando] { boton.setFill(mando.suelto); });
    accion();
  });
}

}  // namespace

Grabadora::Grabadora(engine::Stage& stage, const InfoNivel& nivel, Horda& horda,
                     FabricaSprites& sprites, Marcador& marcador, std::ostream& consola)
    : Group(stage), horda_(horda) {
  // Without their layer switches: a released enemy stays in the layer in which it starts.
  for (const InfoCamino& camino : nivel.caminos) {
    caminos_.emplace_back(InfoCamino{.vertices = camino.vertices, .capa = camino.capa});
  }
  // Added before the buttons, which have to lie over it.
  add<Paleta>(sprites).alElegir.escuchar(
      [this](TipoEnemigo tipo, int camino) { soltarEnemigo(tipo, camino); });

  mostrarMarcador(*this, marcador, kTamLetra);
  // Taking away a negative number of lives adds them.
  marcador.restarVida(-kVidasDeMas);
  marcador.sumarRecursos(kRecursosDeMas);

  ponerPulsador(*this, kResetear, [this] { grabacion_.resetear(); });
  ponerPulsador(*this, kPrintar, [this, &consola] { grabacion_.printar(consola); });
  // Not a `ponerPulsador`, because its colour has to show a lasting state and not flash back after
  // 200 ms.
  btnPausa_ = &ponerMando(*this, kPausar);
  btnPausa_->onTap("pausarTest", [this] { pausarTest(); });
  ponerPulsador(*this, kSiguiente, [this] { grabacion_.siguienteOleada(); });

  everyFrame([this] {
    grabacion_.contarFrame();
    return engine::Step::Continue;
  });
}

void Grabadora::pausarTest() {
  grabacion_.alternarPausa();
  // The colour is read back from the recording after the toggle, so the two cannot drift apart.
  btnPausa_->setFill(grabacion_.pausada() ? kPausar.pulsado : kPausar.suelto);
}

void Grabadora::soltarEnemigo(TipoEnemigo tipo, int camino) {
  // Paths count from 1 and the palette offers seven whatever the level has. With three paths, 3
  // passes and 4 is dropped before it is noted, so no release is printed for a path that does not
  // exist. `cmp_greater` compares the signed path with the unsigned size without converting
  // either.
  if (std::cmp_greater(camino, caminos_.size())) return;
  grabacion_.anotar(tipo, camino);
  horda_.lanzarEnemigo(horda_.crearEnemigo(tipo, Marcha(caminos_[desdeUno(camino)])));
}

}  // namespace rojalia

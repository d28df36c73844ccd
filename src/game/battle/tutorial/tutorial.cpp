/*
 * Runs the battle tutorial as a stage and a line within it, both counted from 1. `siguientePaso`
 * moves on, and `mostrarPaso` carries out the line's action and then shows its text. Plain lines
 * advance on a tap on the veil. Guided building and the Start button take that tap away with
 * `detener` and give it back with `reanudar`, while waves advance by the battle clock.
 */
#include "game/battle/tutorial/tutorial.h"

#include "engine/display/stage.h"

namespace rojalia {
namespace {

constexpr double kAlfaVeloApertura = 0.3;
constexpr double kAlfaVelo = 0.5;

}  // namespace

Tutorial::Tutorial(engine::Stage& stage, const Piezas& piezas, Idioma idioma)
    : Group(stage),
      reloj_(piezas.reloj),
      oleadas_(piezas.oleadas),
      sonido_(piezas.sonido),
      btnEmpezar_(piezas.btnEmpezar),
      capas_(add<CapasTutorial>(piezas.encuadre, idioma)),
      focos_(capas_, piezas.nivel, piezas.marcador, piezas.oleadas, idioma),
      obra_(capas_, piezas.campo, piezas.defensa, piezas.menuTorres) {
  // Apart from the veil, because it stays while the layers are hidden.
  auto& bloqueo = place<engine::Rectangle>({.anchor = engine::kAnchorTopLeft},
                                           stage.screen().content, engine::kTransparent);
  bloqueo.swallowInput();
  bloqueo.toBack();

  // Until `terminar` turns this back on, the later waves are called by the `Bloque` steps.
  oleadas_.setEncadenadas(false);
  obra_.alAvanzar.escuchar([this] { siguientePaso(); });
  obra_.alTerminar.escuchar([this] { reanudar(); });
  armarVelo();
  mostrarPaso();
}

void Tutorial::siguientePaso() {
  sonido_.sonar(sonidos::kHundir);
  const auto etapas = infoTutorial::batalla();
  if (++entrada_ > etapas[etapa_ - 1].size()) {
    ++etapa_;
    entrada_ = 1;
  }
  // Reaching the last line of the last stage ends the tutorial without showing that line.
  if (etapa_ == etapas.size() && entrada_ == etapas.back().size()) {
    terminar();
  } else {
    mostrarPaso();
  }
}

void Tutorial::mostrarPaso() {
  const guion::Paso paso = guion::paso(etapa_, entrada_);
  Presentador& presentador = capas_.presentador();
  presentador.oscurecer(etapa_ == 1 ? kAlfaVeloApertura : kAlfaVelo);
  presentador.ajustar(paso.medidas);
  std::visit([this](const auto& accion) { hacer(accion); }, paso.accion);
  presentador.mostrar(infoTutorial::batalla()[etapa_ - 1][entrada_ - 1]);
}

void Tutorial::terminar() {
  remove();
  oleadas_.setEncadenadas(true);
  oleadas_.prepararOleada();
  alTerminar();
}

void Tutorial::hacer(guion::Foco foco) {
  focos_.mostrar(foco);
}

void Tutorial::hacer(const guion::Obra& obra) {
  detener();
  obra_.empezar(obra);
}

void Tutorial::hacer(guion::Empezar /*empezar*/) {
  detener();
  focos_.mostrarEmpezar(*btnEmpezar_);
  btnEmpezar_->onTap("siguientePaso", [this] { reanudar(); });
}

// With wave 1 current, the step for wave 2 calls it here, and the step for wave 1 calls nothing.
// `mostrarPaso` still writes this line's text afterwards, but into layers that are hidden by then.
void Tutorial::hacer(guion::Bloque bloque) {
  // The Start button has already called the first wave.
  if (oleadas_.oleadaActual() < bloque.oleada) oleadas_.prepararOleada();
  capas_.despejar();
  capas_.setVisible(false);
  reloj_.esperar(*this, bloque.ms, [this] {
    capas_.setVisible(true);
    siguientePaso();
  });
}

void Tutorial::detener() {
  capas_.presentador().velo().offTap("siguientePaso");
}

void Tutorial::reanudar() {
  // Armed before moving on, because the next step may disarm the veil again. In the other order,
  // taps on the veil could skip a guided step.
  armarVelo();
  siguientePaso();
}

void Tutorial::armarVelo() {
  capas_.presentador().velo().onTap("siguientePaso", [this] { siguientePaso(); });
}

}  // namespace rojalia

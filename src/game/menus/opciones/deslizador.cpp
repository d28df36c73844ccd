/*
 * Turns the drag of a knob along a bar into a percentage. The knob's position is the only record
 * of the value: the constructor sets it from the percentage, moverBarra moves it through colocar,
 * and porcentajeMarcado reads it back on release, which is when the callback hears of it.
 */
#include "game/menus/opciones/deslizador.h"

#include <algorithm>
#include <utility>

#include "engine/display/stage.h"
#include "game/common/layout.h"
#include "game/store/progreso.h"

namespace rojalia {
namespace {

using engine::TouchPhase;

constexpr double kTope = Deslizador::kLargo / 2;
constexpr engine::SizedPicture kBarra{"imagenes/opciones/barra.png", {Deslizador::kLargo, 45}};
constexpr engine::SizedPicture kPomo{"imagenes/opciones/botonbarra.png", {135, 174}};
constexpr std::string_view kMascara = "imagenes/opciones/mascarabarra.png";

}  // namespace

Deslizador::Deslizador(engine::Stage& stage, SonidosMenu& sonidos, int porcentaje,
                       std::function<void(int)> alSoltar)
    : Group(stage),
      sonidos_(sonidos),
      alSoltar_(std::move(alSoltar)),
      barra_(add<engine::Picture>(kBarra)),
      pomo_(add<engine::Picture>(kPomo)) {
  // Maps 0 to the left end, -kTope, and kVolumenMaximo to the right end, kTope.
  colocar(kLargo * porcentaje / kVolumenMaximo - kTope);
  pomo_.onTouch("moverBarra", [this](const engine::Touch& toque) { return moverBarra(toque); });
}

bool Deslizador::moverBarra(const engine::Touch& toque) {
  if (toque.phase == TouchPhase::Began) {
    sonidos_.hundir(kCanalInterfaz);
    pomo_.takeFocus(toque);
    markX_ = pomo_.position().x;
    return true;
  }
  // markX_ is set only during a drag, so a touch that did not begin on the knob is declined.
  if (!markX_) return false;

  if (toque.phase == TouchPhase::Moved) {
    // Measured from the start of the touch and added to the knob's starting place, so a finger
    // that overshoots the end must come back before the knob moves again.
    const double recorrido = toque.position.x - toque.start.x;
    colocar(*markX_ + recorrido * Layout(stage().screen()).disenoPorContenidoX);
  } else {
    sonidos_.soltar(kCanalInterfaz);
    markX_.reset();
    alSoltar_(porcentajeMarcado());
  }
  return true;
}

void Deslizador::colocar(double x) {
  pomo_.setX(std::clamp(x, -kTope, kTope));
  // Uses the clamped position and not x, so the mask stops with the knob. Its offset runs from
  // -kLargo at the left end to 0 at the right.
  barra_.setMask(kMascara, {pomo_.position().x - kTope, 0});
}

int Deslizador::porcentajeMarcado() const {
  // Without it, the place of 55 reads back as 54.999... and a mere touch lowers the volume.
  constexpr double kHolgura = 1e-6;
  return static_cast<int>((kTope + pomo_.position().x) / kLargo * kVolumenMaximo + kHolgura);
}

}  // namespace rojalia

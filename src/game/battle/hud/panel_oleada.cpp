/*
 * Draws the wave label and its countdown bar inside a frame. The constructor centres the group and
 * writes wave 0; after that mostrarCuenta and mostrarOleada each redraw their own part,
 * independently of each other.
 */
#include "game/battle/hud/panel_oleada.h"

#include <fmt/format.h>

#include "engine/display/stage.h"
#include "game/battle/field/campo.h"

namespace rojalia {
namespace {

constexpr engine::SizedPicture kMarco{"imagenes/gameplay/marcobarra.png", {400, 100}};
constexpr engine::SizedPicture kBarra{"imagenes/gameplay/barraoleada.png", {360, 56}};
constexpr std::string_view kMascara = "imagenes/gameplay/mascarabarra.jpg";
constexpr double kEscalaMascara = 1.4;
constexpr double kTamLetra = 45;

// In screen units from the middle of the screen's top edge.
constexpr engine::Placement kLugarMarco{{43, 20}, kEscalaInterfaz, engine::kAnchorRight};
constexpr engine::Placement kLugarBarra{{38, 20.2}, kEscalaInterfaz, engine::kAnchorRight};
constexpr Bilingue<engine::Placement> kLugarTexto{
    .es = {{-38, 20}, kEscalaInterfaz, engine::kAnchorLeft},
    .en = {{-34, 20}, kEscalaInterfaz, engine::kAnchorLeft}};

}  // namespace

PanelOleada::PanelOleada(engine::Stage& stage, Idioma idioma, int numOleadas)
    : Group(stage),
      idioma_(idioma),
      numOleadas_(numOleadas),
      barra_(place<engine::Picture>(kLugarBarra, kBarra)),
      txtOleada_(crearTextoSombra(*this, "", idioma.elegir(kLugarTexto), kTamLetra)) {
  setX(stage.screen().content.x / 2);
  // The bar and the label were already placed by the initialisers, so the frame, created last, has
  // to be sent behind them.
  place<engine::Picture>(kLugarMarco, kMarco).toBack();
  barra_.setVisible(false);
  mostrarOleada(0);
}

void PanelOleada::mostrarCuenta(double parte) {
  barra_.setVisible(parte > 0);
  // The mask slides left by the part of the bar that is gone: 0 at 1, -180 at 0.5, and the full
  // width of 360 at 0.
  barra_.setMask(kMascara, {(parte - 1) * kBarra.size.x, 0}, kEscalaMascara);
}

void PanelOleada::mostrarOleada(int numero) {
  txtOleada_.setTexto(
      fmt::format("{} : {} / {}", idioma_.elegir({"oleada", "wave"}), numero, numOleadas_));
}

}  // namespace rojalia

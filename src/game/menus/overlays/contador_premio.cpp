/*
 * Runs its animation as a chain in which each step starts the next on completing: the group fades
 * in, the reward fades in above the total, and then it drops. The new total appears 1000 + 500 +
 * 800 = 2300 ms after construction.
 */
#include "game/menus/overlays/contador_premio.h"

#include <array>
#include <string>

#include "engine/display/picture.h"
#include "game/content/tipos.h"
#include "game/menus/toolkit/transiciones.h"

namespace rojalia {
namespace {

using engine::Text;
using engine::TextStyle;

// What changes with the currency. A row missing from kAspectos would still compile and leave an
// empty entry, so a new currency needs its row added by hand.
struct Aspecto {
  engine::SizedPicture placa;
  engine::Color colorPremio;
};

/// In the order of `kDivisas`.
constexpr std::array<Aspecto, kDivisas.size()> kAspectos{{
    {{"imagenes/gameplay/finpartida/monedas.png", {565, 193}}, {1, 1, 0, 0.8}},
    {{"imagenes/gameplay/finpartida/diamantes.png", {462, 184}}, {1, 0.3, 0.3, 0.8}},
}};

constexpr double kTamCifras = 55;
constexpr engine::Vec2 kLugarTotal{71, 0};
constexpr engine::Vec2 kLugarPremio{kLugarTotal.x, -125};

constexpr double kFundidoMs = 1000;
constexpr double kFundidoPremioMs = 500;
constexpr double kCaidaMs = 800;

}  // namespace

// The old total is widened before the addition, so the sum is not made in int. With 120 and a
// reward of 30 it shows "120" and "+ 30", and later "150".
ContadorPremio::ContadorPremio(engine::Stage& stage, int anterior, Importe ganado)
    : Group(stage),
      nuevoTotal_(static_cast<long long>(anterior) + ganado.cantidad),
      total_(place<Text>({.at = kLugarTotal}, std::to_string(anterior),
                         TextStyle{.size = kTamCifras})),
      premio_(place<Text>({.at = kLugarPremio, .alpha = 0}, "+ " + std::to_string(ganado.cantidad),
                          TextStyle{.size = kTamCifras})) {
  const Aspecto& aspecto = kAspectos.at(indice(ganado.divisa));
  // The texts were placed in the initializer list, so the plate has to be sent behind them.
  add<engine::Picture>(aspecto.placa).toBack();
  premio_.setColor(aspecto.colorPremio);

  setAlpha(0);
  aparecer(*this, kFundidoMs, [this] { aparecer(premio_, kFundidoPremioMs, [this] { sumar(); }); });
}

void ContadorPremio::sumar() {
  const auto alLlegar = [this] {
    total_.setText(std::to_string(nuevoTotal_));
    premio_.remove();
  };
  // Both places share their x, so moving y from -125 to 0 is enough. InBack draws the reward back
  // a little before it falls.
  premio_.tween({.ms = kCaidaMs,
                 .y = kLugarTotal.y,
                 .easing = engine::Easing::InBack,
                 .onComplete = alLlegar});
}

}  // namespace rojalia

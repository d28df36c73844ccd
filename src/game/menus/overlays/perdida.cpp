/*
 * Gives the shared end of battle its lost look and a single counter, for coins, with neither stars
 * nor share panel.
 */
#include "game/menus/overlays/perdida.h"

#include "game/menus/overlays/contador_premio.h"

namespace rojalia {
namespace {

constexpr Desenlace kDerrota{.sintonia = "derrota",
                             .titulo = {"imagenes/gameplay/finpartida/derrota.png", {1190, 358}},
                             .yTitulo = -350,
                             .reintentar = {"Reintentar", "Try again"}};
constexpr Vec2 kLugarMonedas{0, 140};

}  // namespace

// The result is copied, since it is read later, when didShow calls mostrarResultado.
Perdida::Perdida(engine::Group& root, Servicios& servicios, ControlesPartida& partida,
                 const ParametrosPerdida& resultado)
    : FinPartida(root, servicios, partida, kDerrota, resultado.volumen), resultado_(resultado) {}

void Perdida::mostrarResultado(Lienzo& lienzo) {
  // The counter starts its own fade when built, so here it just needs its place.
  lienzo
      .add<ContadorPremio>(resultado_.monedasAnt,
                           Importe{Divisa::Monedas, resultado_.monedasPartida})
      .setPosition(kLugarMonedas);
}

}  // namespace rojalia

/*
 * Turns navigation requests into director calls, binding a scene type to its arguments. Screens go
 * through cambiarA() and overlays through superponer(), which also takes the controls of the
 * battle beneath. Both hand on the services, so navigation must wait until the Servicios object
 * has been built.
 */
#include "game/app/escenas.h"

#include <functional>

#include "game/app/cargando.h"
#include "game/battle/main_game.h"
#include "game/menus/overlays/ganada.h"
#include "game/menus/overlays/pause.h"
#include "game/menus/overlays/perdida.h"
#include "game/menus/overlays/reiniciar.h"
#include "game/menus/principal/menu_principal.h"

namespace rojalia {

// Escena is named by the caller and the rest is deduced. std::ref keeps the services shared even
// where a factory stores its arguments by value.
template <class Escena, class... Parametros>
void Escenas::cambiarA(double fundidoMs, const Parametros&... parametros) {
  servicios_.director.changeTo(engine::sceneOf<Escena>(std::ref(servicios_), parametros...),
                               fundidoMs);
}

// The battle's controls go by reference too, so that the overlay acts on the running battle and
// not on a copy.
template <class Escena, class... Parametros>
void Escenas::superponer(double fundidoMs, ControlesPartida& partida,
                         const Parametros&... parametros) {
  servicios_.director.showOverlay(
      engine::sceneOf<Escena>(std::ref(servicios_), std::ref(partida), parametros...), fundidoMs);
}

void Escenas::irAArranque(double fundidoMs) {
  // Given no battle, Cargando initialises the player data and goes on to the menu.
  cambiarA<Cargando>(fundidoMs, std::nullopt);
}

void Escenas::irAMenuPrincipal(const ParametrosMenuPrincipal& parametros, double fundidoMs) {
  cambiarA<MenuPrincipal>(fundidoMs, parametros);
}

void Escenas::irACargando(const ParametrosPartida& partida, double fundidoMs) {
  cambiarA<Cargando>(fundidoMs, partida);
}

void Escenas::irAMainGame(const ParametrosPartida& partida, double fundidoMs) {
  cambiarA<MainGame>(fundidoMs, partida);
}

void Escenas::irAReiniciar(const ParametrosPartida& partida, double fundidoMs) {
  // Replaces the screen, unlike the overlays below.
  cambiarA<Reiniciar>(fundidoMs, partida);
}

void Escenas::mostrarPausa(ControlesPartida& partida, double fundidoMs) {
  superponer<Pause>(fundidoMs, partida);
}

void Escenas::mostrarGanada(ControlesPartida& partida, const ParametrosGanada& resultado,
                            double fundidoMs) {
  superponer<Ganada>(fundidoMs, partida, resultado);
}

void Escenas::mostrarPerdida(ControlesPartida& partida, const ParametrosPerdida& resultado,
                             double fundidoMs) {
  superponer<Perdida>(fundidoMs, partida, resultado);
}

}  // namespace rojalia

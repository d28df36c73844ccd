/*
 * Switches between the tablet's scenes and the screen beneath: both openings turn off the bar's
 * plus before showing an overlay, and `salir` turns it on again before hiding one.
 */
#include "game/menus/shop/pantallas_tableta.h"

#include <functional>

#include "game/menus/shop/menu_tpad.h"
#include "game/menus/shop/tienda_packs.h"
#include "game/menus/shop/tienda_torres.h"

namespace rojalia {

using engine::sceneOf;

void PantallasTableta::abrirTpad(PaginaTpad pagina, double fundidoMs) const {
  barra_.desactivarPlus();
  servicios_.director.showOverlay(sceneOf<MenuTpad>(std::ref(servicios_), std::ref(barra_), pagina),
                                  fundidoMs);
}

void PantallasTableta::abrirTienda(const PestanaTienda& pestana, double fundidoMs) const {
  const auto servicios = std::ref(servicios_);
  const auto barra = std::ref(barra_);
  // Null when the tab holds a tower, so each branch below reads the alternative that is really
  // there.
  const Divisa* divisa = std::get_if<Divisa>(&pestana);
  barra_.desactivarPlus();
  servicios_.director.showOverlay(
      divisa ? sceneOf<TiendaPacks>(servicios, barra, *divisa)
             : sceneOf<TiendaTorres>(servicios, barra, std::get<TipoTorre>(pestana)),
      fundidoMs);
}

void PantallasTableta::salir() const {
  barra_.activarPlus();
  servicios_.director.hideOverlay();
}

}  // namespace rojalia

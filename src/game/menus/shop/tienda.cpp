/*
 * Assembles what the shop's tabs share, from the veil and tablet to the corner buttons on a canvas
 * of their own. The carousel's callback leads to cambiarItem, which empties the panels and has the
 * derived tab fill them. That tab places its items, starts the carousel and enables the corner
 * buttons itself.
 */
#include "game/menus/shop/tienda.h"

#include "game/menus/shop/tableta.h"
#include "game/menus/toolkit/botones_esquina.h"

namespace rojalia {

// The callback ends in mostrarInfo, which is pure virtual here, so it must not run until the
// derived tab is under construction.
Tienda::Tienda(engine::Group& root, Servicios& servicios, BarraSuperior& barra,
               PaginaTpad paginaVolver)
    : Scene(root),
      pantallas_(servicios, barra),
      botonera_(kVarianteTienda, servicios.mixer, servicios.device),
      tableta_(crearTableta(view(), botonera_)),
      carrusel_(tableta_.add<Carrusel>(botonera_, [this] { cambiarItem(); })),
      paneles_(tableta_.add<PanelesArticulo>(botonera_, servicios.idioma)),
      esquinas_(view().add<Lienzo>(Ajuste::Alto)) {
  mostrarEscenario(tableta_, paginaVolver == PaginaTpad::Packs ? EscenarioTableta::Packs
                                                               : EscenarioTableta::Torres);
  // Added after the carousel, so the frame lies over it, and the panels must then be raised above
  // the frame.
  tableta_.add<engine::Picture>(kMarcoTableta);
  paneles_.toFront();

  crearBotonAtras(esquinas_, botonera_,
                  [this, paginaVolver] { pantallas_.abrirTpad(paginaVolver); });
  crearBotonSalir(esquinas_, botonera_, [this] { pantallas_.salir(); });
  esquinas_.setInputEnabled(false);
}

void Tienda::cambiarItem() {
  paneles_.vaciar();
  mostrarInfo(carrusel_.enVista());
}

}  // namespace rojalia

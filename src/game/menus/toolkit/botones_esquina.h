#pragma once

#include "game/menus/toolkit/boton.h"
#include "game/menus/toolkit/lienzo.h"

namespace rojalia {

// The ways out of the main menu's overlays, in the bottom corners of a canvas fitted to the height.
Boton& crearBotonAtras(Lienzo& lienzo, Botonera& botonera, Accion accion);
Boton& crearBotonSalir(Lienzo& lienzo, Botonera& botonera, Accion accion);

/// The debounce of a page change: the page takes no more input, and Exit none for a moment.
void bloquearBotones(engine::Node& pagina, Boton& salir);

}  // namespace rojalia

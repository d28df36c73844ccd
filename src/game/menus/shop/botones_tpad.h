#pragma once

#include "game/common/idioma.h"
#include "game/menus/shop/pantallas_tableta.h"
#include "game/menus/toolkit/boton.h"

namespace rojalia {

// The buttons of the tower menu's pages, each in its place and named after where it leads. They
// have no action yet.
Boton& crearBotonSeccion(engine::Group& pagina, Botonera& botonera, PaginaTpad destino);
Boton& crearBotonPestana(engine::Group& pagina, Botonera& botonera, Idioma idioma,
                         const PestanaTienda& destino);

}  // namespace rojalia

#pragma once

#include "engine/display/picture.h"
#include "game/menus/toolkit/botonera.h"

namespace rojalia {

// The tablet in which both the tower menu and the shop are shown.

inline constexpr engine::SizedPicture kMarcoTableta{"imagenes/tpad/tpadprincipal.png",
                                                    {1342, 1026}};

enum class EscenarioTableta { Torres, Packs };

/// Dims the main menu, and returns a group in design pixels from the centre of the tablet.
engine::Group& crearTableta(engine::Group& vista, Botonera& botonera);

/// Fades a scenery in, behind all that the tablet holds.
engine::Picture& mostrarEscenario(engine::Group& tableta, EscenarioTableta escenario);

}  // namespace rojalia

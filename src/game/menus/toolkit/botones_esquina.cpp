/*
 * Places Back and Exit in the bottom corners of a canvas, and guards a page change against
 * repeated touches. Both buttons ask for a bounce, which the screen's variant may still refuse.
 */
#include "game/menus/toolkit/botones_esquina.h"

#include <utility>

namespace rojalia {
namespace {

constexpr engine::SizedPicture kAtras{"imagenes/tpad/botones/atras.png", {357, 190}};
constexpr engine::SizedPicture kSalir{"imagenes/tpad/botones/salir.png", {357, 190}};
/// From the corner of the screen to the centre of its button.
constexpr Vec2 kMargen{190, 115};

constexpr double kAlfaBloqueado = 0.5;
constexpr double kBloqueoMs = 500;

}  // namespace

Boton& crearBotonAtras(Lienzo& lienzo, Botonera& botonera, Accion accion) {
  // The margin goes right and up from the bottom left corner. A button 357 wide centred at 190
  // leaves 11.5 to the edge.
  return lienzo.place<Boton>({.at = lienzo.punto({0, 1}) + Vec2{kMargen.x, -kMargen.y}}, botonera,
                             kAtras, std::move(accion), Efecto::Rebote);
}

Boton& crearBotonSalir(Lienzo& lienzo, Botonera& botonera, Accion accion) {
  return lienzo.place<Boton>({.at = lienzo.punto({1, 1}) - kMargen}, botonera, kSalir,
                             std::move(accion), Efecto::Rebote);
}

void bloquearBotones(engine::Node& pagina, Boton& salir) {
  pagina.setInputEnabled(false);
  salir.desarmar(kAlfaBloqueado);
  // armar also restores full opacity. The page itself is not enabled again here.
  salir.after(kBloqueoMs, [&salir] { salir.armar(); });
}

}  // namespace rojalia

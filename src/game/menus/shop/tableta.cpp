#include "game/menus/shop/tableta.h"

#include <algorithm>

#include "game/menus/toolkit/barra_superior.h"
#include "game/menus/toolkit/lienzo.h"
#include "game/menus/toolkit/transiciones.h"

namespace rojalia {
namespace {

constexpr double kAlfaVelo = 0.6;

/// From the centre of the tablet to the top of the shop's info panel.
constexpr double kAlturaPaneles = 490;

constexpr double kAlfaInicialEscenario = 0.1;
constexpr double kEntradaEscenarioMs = 400;

}  // namespace

engine::Group& crearTableta(engine::Group& vista, Botonera& botonera) {
  crearFondoOverlay(vista, botonera, kAlfaVelo);
  auto& lienzo = vista.add<Lienzo>(Ajuste::Ancho);
  // At full size on a wide screen, its info panel would lie under the top bar's counters.
  const double alturaLibre = lienzo.pantalla().y / 2 - BarraSuperior::kAlto;
  return lienzo.place({.scale = std::min(1.0, alturaLibre / kAlturaPaneles)});
}

engine::Picture& mostrarEscenario(engine::Group& tableta, EscenarioTableta escenario) {
  const char* ruta = escenario == EscenarioTableta::Packs ? "imagenes/tpad/escenariopacks.png"
                                                          : "imagenes/tpad/escenariotienda.png";
  auto& imagen =
      tableta.place<engine::Picture>({.alpha = kAlfaInicialEscenario}, ruta, kMarcoTableta.size);
  imagen.toBack();
  aparecer(imagen, kEntradaEscenarioMs);
  return imagen;
}

}  // namespace rojalia

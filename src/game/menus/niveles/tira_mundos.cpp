/*
 * Lays the worlds out side by side in one group and moves that group sideways to bring one of them
 * to the middle. The constructor builds each world and makes it tappable or grey according to the
 * stars. From then on mundoActual_ rules: an arrow changes it through deslizar, which slides the
 * group to match, and mostrarFlechas then shows the arrows that still lead somewhere.
 */
#include "game/menus/niveles/tira_mundos.h"

#include <fmt/format.h>

#include "game/common/texto_sombra.h"
#include "game/menus/niveles/desbloqueos.h"
#include "game/menus/niveles/nombres.h"

namespace rojalia {
namespace {

using engine::Picture;
using engine::SizedPicture;

constexpr SizedPicture kMarco{"imagenes/niveles/mundos/marco.png", {781, 627}};
constexpr SizedPicture kCartel{"imagenes/niveles/mundos/cartel.png", {366, 235}};
constexpr SizedPicture kFlechaIzquierda{"imagenes/niveles/mundos/flechaizda.png", {203, 217}};
constexpr SizedPicture kFlechaDerecha{"imagenes/niveles/mundos/flechadcha.png", {203, 217}};

constexpr double kYMundos = 60;
constexpr double kXFlechas = 560;
constexpr Vec2 kLugarCartel{0, -355};
constexpr Vec2 kLugarNombre{0, 385};
constexpr Bilingue<> kMundo{"mundo", "world"};
constexpr double kTamCartel = 55;
constexpr engine::TextStyle kLetraNombre{.size = 66};

constexpr double kDeslizamientoMs = 700;

}  // namespace

// The arrows are children of the page and not of mundos_, so they stay in place while the worlds
// slide.
TiraMundos::TiraMundos(engine::Stage& stage, Botonera& botonera, Idioma idioma,
                       const EstrellasNiveles& estrellas,
                       const std::function<void(int mundo)>& alElegir)
    : Lienzo(stage, Ajuste::Alto),
      mundos_(place({.at = {0, kYMundos}})),
      flechaIzquierda_(place<Boton>({.at = {-kXFlechas, kYMundos}}, botonera, kFlechaIzquierda,
                                    [this] { deslizar(-1); })),
      flechaDerecha_(place<Boton>({.at = {kXFlechas, kYMundos}}, botonera, kFlechaDerecha,
                                  [this] { deslizar(1); })) {
  for (int mundo = 1; mundo <= kNumMundos; ++mundo) {
    Picture& vista = crearMundo(mundo, idioma);
    // A world opens with its first level: world 2 starts at level 6, so it needs at least one star
    // on level 5. A closed world can still be reached with the arrows, but it has no tap handler.
    if (mundoAbierto(estrellas, mundo)) {
      vista.onTap("mostrarNiveles", [alElegir, mundo] { alElegir(mundo); });
    } else {
      vista.setGreyscale(true);
    }
  }
  mostrarFlechas();
}

// Returns just the picture, so the grey of a closed world leaves its frame, sign and name in
// colour.
Picture& TiraMundos::crearMundo(int mundo, Idioma idioma) {
  // World 1 stands at the group's origin and the others one screen width apart: at a width of
  // 1920, they are at 0, 1920 and 3840.
  engine::Group& grupo = mundos_.place({.at = {(mundo - 1) * pantalla().x, 0}});
  auto& vista =
      grupo.add<Picture>(fmt::format("imagenes/niveles/mundos/mundo{}.png", mundo), kMarco.size);
  grupo.add<Picture>(kMarco);
  grupo.place<Picture>({.at = kLugarCartel}, kCartel);
  crearTextoSombra(grupo, fmt::format("{} {}", idioma.elegir(kMundo), mundo), {.at = kLugarCartel},
                   kTamCartel);
  grupo.place<engine::Text>({.at = kLugarNombre},
                            std::string(idioma.elegir(kNombresMundos.at(desdeUno(mundo)))),
                            kLetraNombre);
  return vista;
}

// sentido is -1 or 1. The range of mundoActual_ is not checked here; it holds because
// mostrarFlechas hides the arrow that would lead past either end.
void TiraMundos::deslizar(int sentido) {
  mundoActual_ += sentido;
  // Both arrows and the worlds are out of reach until the slide ends, so a second slide can't
  // start over the first.
  flechaIzquierda_.setVisible(false);
  flechaDerecha_.setVisible(false);
  mundos_.setInputEnabled(false);

  const auto alLlegar = [this] {
    mundos_.setInputEnabled(true);
    mostrarFlechas();
  };
  // The target is worked out from the world number and not from the present position, so no error
  // builds up. World 3 at a width of 1920 gives -3840, which cancels its own offset.
  mundos_.tween(
      {.ms = kDeslizamientoMs, .x = (1 - mundoActual_) * pantalla().x, .onComplete = alLlegar});
}

void TiraMundos::mostrarFlechas() {
  flechaIzquierda_.setVisible(mundoActual_ > 1);
  flechaDerecha_.setVisible(mundoActual_ < kNumMundos);
}

}  // namespace rojalia

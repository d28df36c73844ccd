/*
 * Walks the player through the main menu one tap at a time. A tap on the catcher reaches
 * `siguienteDialogo`, which advances `paso_` and has `mostrarDialogo` apply that step's row of
 * `kPasos` and show its line. A row with a focus also goes through `senalar`, which moves the
 * hands and returns the point that the box is offset from. Positions are in design units, while
 * `focos_` is in stage units and is divided by the tour's scale.
 */
#include "game/menus/principal/tour.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/display/stage.h"
#include "game/common/layout.h"
#include "game/content/tipos.h"

namespace rojalia {
namespace {

using enum FocoTour;

struct Paso {
  std::size_t numero;
  MedidasPaso medidas;
  /// Without one, the hands and the box stay where they are.
  std::optional<FocoTour> foco;
  /// From the hand, or from the top of the play button, to the centre of the box.
  Vec2 cuadro;
};

// Steps 5, 20 and 21 have no row, so nothing is adjusted for them. A measure left out of a row
// takes the default of `MedidasPaso`, not the value of the step before. Step 8 puts the box's
// centre 420 to the right of the hand and 220 below it.
constexpr auto kPasos = std::to_array<Paso>({
    {1, {.altoBocadillo = 340, .tamTextoBocadillo = 74}},
    {2, {.altoBocadillo = 380, .tamTextoBocadillo = 55}},
    {3, {.altoBocadillo = 440}},
    {4, {.altoBocadillo = 500}},
    {6, {.altoBocadillo = 420}},
    {7, {.altoBocadillo = 380}},
    {8, {.anchoCuadro = 600, .altoCuadro = 580}, Opciones, {420, 220}},
    {9, {.anchoCuadro = 680, .altoCuadro = 660}, Estrellas, {460, 260}},
    {10, {.anchoCuadro = 600, .altoCuadro = 620}},
    {11, {.altoCuadro = 400}, Monedas, {-420, 130}},
    {12, {.altoCuadro = 480}, Monedas, {-420, 170}},
    {13, {}, Diamantes, {-420, 170}},
    {14, {.anchoCuadro = 620, .altoCuadro = 580}, Diamantes, {-420, 220}},
    {15, {.anchoCuadro = 600, .altoCuadro = 500}},
    {16, {.altoCuadro = 440}, Tpad, {-220, -330}},
    {17, {.anchoCuadro = 640, .altoCuadro = 540}, Tpad, {-220, -380}},
    {18, {.anchoCuadro = 800, .altoCuadro = 360}, Jugar, {0, -195}},
    {19, {.altoCuadro = 340}},
    {22, {.altoBocadillo = 320, .tamTextoBocadillo = 70}},
});

constexpr double kAlfaVelo = 0.45;
/// From the edge of what a hand points at to the hand's centre.
constexpr double kDistanciaMano = 175;

Vec2 pantallaEnDiseno(const Layout& layout) {
  return layout.visible * layout.disenoPorContenidoX;
}

}  // namespace

Tour::Tour(engine::Stage& stage, engine::Group& frente, SonidosMenu& sonidos, Idioma idioma,
           const Focos& focos, Accion alTerminar)
    : Group(stage),
      sonidos_(sonidos),
      focos_(focos),
      alTerminar_(std::move(alTerminar)),
      presentador_(*this, pantallaEnDiseno(Layout(stage.screen())), *this, idioma),
      receptor_(frente.place<engine::Rectangle>({.anchor = engine::kAnchorTopLeft},
                                                stage.screen().content, engine::kTransparent)) {
  // Brings the children, laid out in the design units of `pantallaEnDiseno`, to the stage.
  setScale(Layout(stage.screen()).contenidoPorDisenoX);
  presentador_.oscurecer(kAlfaVelo);
  receptor_.swallowInput();
  receptor_.onTap("siguienteDialogo", [this] { siguienteDialogo(); });
  mostrarDialogo();
}

void Tour::siguienteDialogo() {
  sonidos_.hundir(kCanalInterfaz);
  if (++paso_ < infoTutorial::menu().size()) {
    mostrarDialogo();
    return;
  }
  // The catcher lives in `frente`, not in this group, so removing the tour alone would leave it
  // there.
  receptor_.remove();
  remove();
  alTerminar_();
}

void Tour::mostrarDialogo() {
  const auto paso = std::ranges::find(kPasos, paso_, &Paso::numero);
  if (paso != kPasos.end()) {
    presentador_.ajustar(paso->medidas);
    if (const std::optional<FocoTour> foco = paso->foco) {
      presentador_.cuadro().setPosition(senalar(*foco) + paso->cuadro);
    }
  }
  // `paso_` counts from 1 and the entries from 0.
  const infoTutorial::Entrada& entrada = infoTutorial::menu()[paso_ - 1];
  // A box entry keeps the hands of the last focus, so several boxes can speak of one thing.
  if (entrada.tipo != infoTutorial::Tipo::Cuadro) presentador_.ocultarManos();
  presentador_.mostrar(entrada);
}

Vec2 Tour::senalar(FocoTour foco) {
  const engine::Rect& enEscena = focos_.at(indice(foco));
  const Vec2 centro = enEscena.centre() / scale();
  // Half the target plus 175 on each axis: a target 100 wide in tour units has a side hand 225
  // from its centre.
  const Vec2 alcance = enEscena.size() / scale() / 2 + engine::uniform(kDistanciaMano);
  const auto poner = [&](Sentido sentido, Vec2 lado) {
    const Vec2 lugar = centro + alcance * lado;
    presentador_.mano(sentido).setPlacement({.at = lugar});
    return lugar;
  };

  presentador_.ocultarManos();
  if (foco == Tpad) return poner(Sentido::Derecha, {-1, 0});
  if (foco != Jugar) return poner(Sentido::Arriba, {0, 1});
  poner(Sentido::Derecha, {-1, 0});
  poner(Sentido::Izquierda, {1, 0});
  // With a hand on either side, the box is placed from the middle of the button's top edge
  // instead.
  return {centro.x, enEscena.min.y / scale().y};
}

}  // namespace rojalia

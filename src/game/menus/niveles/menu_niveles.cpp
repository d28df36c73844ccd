/*
 * Runs the level select as a chain of layers: the strip of worlds, the page of levels and the
 * difficulty panel. Each choice calls back into the scene, which builds the next layer and swaps
 * it in through avanzar; volverPantalla undoes one such step. The chain ends in jugarNivel, which
 * hands the chosen level and difficulty to the navigator, or in salirNiveles, which just closes
 * the overlay.
 */
#include "game/menus/niveles/menu_niveles.h"

#include "game/menus/niveles/pagina_niveles.h"
#include "game/menus/niveles/panel_dificultad.h"
#include "game/menus/niveles/tira_mundos.h"
#include "game/menus/toolkit/botones_esquina.h"
#include "game/menus/toolkit/transiciones.h"

namespace rojalia {
namespace {

constexpr double kAlfaVelo = 0.8;
constexpr double kEntradaTiraMs = 800;
constexpr double kSalidaCapaMs = 700;
constexpr double kEntradaCapaMs = 500;
constexpr double kFundidoCargandoMs = 650;

}  // namespace

MenuNiveles::MenuNiveles(engine::Group& root, Servicios& servicios, BarraSuperior& barra,
                         std::optional<int> mundo)
    : Scene(root),
      director_(servicios.director),
      navegador_(servicios.navegador),
      barra_(barra),
      idioma_(servicios.idioma),
      mundoInicial_(mundo),
      estrellasNivel_(servicios.progreso.estrellas()),
      botonera_(kVarianteNiveles, servicios.mixer, servicios.device),
      capas_(view().add()),
      tiraMundos_(capas_.add<TiraMundos>(botonera_, idioma_, estrellasNivel_,
                                         [this](int elegido) { mostrarNiveles(elegido); })),
      salir_(crearBotonSalir(view().add<Lienzo>(Ajuste::Alto), botonera_,
                             [this] { salirNiveles(); })) {
  // The strip starts transparent. Without an initial world didShow fades it in; with one it stays
  // unseen until the player goes back to it.
  tiraMundos_.setAlpha(0);
  crearFondoOverlay(view(), botonera_, kAlfaVelo);
}

// The page still goes through avanzar with the strip as its previous layer, so its back button
// leads to the worlds even when the player did not come from there.
void MenuNiveles::willShow() {
  if (mundoInicial_) mostrarNiveles(*mundoInicial_);
}

void MenuNiveles::didShow() {
  if (!mundoInicial_) aparecer(tiraMundos_, kEntradaTiraMs);
}

void MenuNiveles::mostrarNiveles(int mundo) {
  paginaNiveles_ = capas_.add<PaginaNiveles>(idioma_, estrellasNivel_, mundo,
                                             [this](int nivel) { mostrarDificultad(nivel); });
  avanzar(tiraMundos_, *paginaNiveles_);
}

// Reached from a tile of the level page, so paginaNiveles_ is already set when it is dereferenced
// here.
void MenuNiveles::mostrarDificultad(int nivel) {
  const auto jugar = [this, nivel](Dificultad dificultad) { jugarNivel({nivel, dificultad}); };
  avanzar(*paginaNiveles_, capas_.add<PanelDificultad>(botonera_, idioma_, nivel,
                                                       estrellasNivel_.at(desdeUno(nivel)), jugar));
}

// The old layer is faded out but not removed, because the back button keeps a reference to it. The
// new one waits at alpha 0 until that fade ends, so the two do not overlap.
void MenuNiveles::avanzar(Lienzo& anterior, Lienzo& nueva) {
  botonera_.sonidos().toque();
  crearBotonAtras(nueva, botonera_, [this, &anterior, &nueva] { volverPantalla(nueva, anterior); });
  nueva.setAlpha(0);
  desaparecer(anterior, kSalidaCapaMs, [&nueva] { aparecer(nueva, kEntradaCapaMs); });
}

// The exit button is disarmed during the fade, so the overlay can't be closed halfway through the
// swap. The layer is removed once it has faded, and going forward again builds a new one.
void MenuNiveles::volverPantalla(Lienzo& actual, Lienzo& anterior) {
  salir_.desarmar();
  desaparecer(actual, kSalidaCapaMs, [this, &actual, &anterior] {
    actual.remove();
    salir_.armar();
    aparecer(anterior, kEntradaCapaMs);
  });
}

void MenuNiveles::jugarNivel(const ParametrosPartida& partida) {
  barra_.quitarDatos();
  director_.hideOverlay();
  navegador_.irACargando(partida, kFundidoCargandoMs);
}

void MenuNiveles::salirNiveles() {
  barra_.activarPlus();
  director_.hideOverlay();
}

}  // namespace rojalia

/*
 * Assembles the main menu and routes its taps. The buttons and the options panel live in the view,
 * the top bar in the front group, and they reach one another through callbacks on this scene.
 * Opening the levels or the options first switches off the plus buttons of the bar, and closing
 * the options switches them on again. Sound starts, and the tour if it is due, at the end of
 * construction.
 */
#include "game/menus/principal/menu_principal.h"

#include <functional>
#include <string>
#include <utility>

#include "game/common/venta_packs.h"
#include "game/menus/niveles/menu_niveles.h"
#include "game/menus/principal/fondo_principal.h"
#include "game/menus/principal/tour.h"
#include "game/menus/shop/pantallas_tableta.h"

namespace rojalia {
namespace {

constexpr std::string_view kMusica = "audio/musica/menu.mp3";

constexpr engine::SizedPicture kJugar{"imagenes/principal/botones/play.png", {390, 380}};
constexpr engine::SizedPicture kTpad{"imagenes/principal/minitpad.png", {387, 324}};
/// In shares of the screen.
constexpr Vec2 kLugarJugar{0.5, 0.59};
/// From the bottom right corner.
constexpr Vec2 kLugarTpad{-230, -195};

constexpr double kFundidoNivelesMs = 500;
constexpr double kFundidoTpadMs = 250;
constexpr double kFundidoTiendaMs = 650;

constexpr Bilingue<> kPreguntaSalida{"¿Deseas salir del juego?", "Exit Rojalia Zuviviv?"};
constexpr double kTamPregunta = 65;

constexpr engine::TextStyle kLetraDepuracion{.size = 45, .color = engine::kBlack};
/// From the top left corner.
constexpr Vec2 kLugarDepuracion{30, 320};
constexpr Vec2 kPasoDepuracion{0, 100};

}  // namespace

// Members are built in the order of their declaration. crearBotonJugar and crearBotonTpad read
// servicios_, botonera_ and botones_, so those must be declared ahead of jugar_ and tpad_.
MenuPrincipal::MenuPrincipal(engine::Group& root, Servicios& servicios,
                             const ParametrosMenuPrincipal& parametros)
    : Scene(root),
      servicios_(servicios),
      parametros_(parametros),
      botonera_(kVariantePrincipal, servicios.mixer, servicios.device),
      botones_(view().add<Lienzo>(Ajuste::Ancho)),
      jugar_(crearBotonJugar()),
      tpad_(crearBotonTpad()),
      opciones_(view().add<PanelOpciones>(
          botonera_, servicios.progreso, servicios.device, Ambito::Menu,
          PanelOpciones::Acciones{
              .alCerrar = [this] { barra_.activarPlus(); },
              .conCreditos = [this](bool abiertos) { barra_.setVisible(!abiertos); }})),
      barra_(front().add<BarraSuperior>(
          botonera_, servicios.progreso,
          BarraSuperior::Acciones{.abrirOpciones = [this] { abrirOpciones(); },
                                  .abrirTienda = [this](Divisa tipo) { abrirTienda(tipo); }})) {
  // The buttons and the panel are in the view by now, so the cover has to be sent behind them.
  view().add<FondoPrincipal>().toBack();
  botonera_.ponerDeFondo(view());
  servicios.ventaPacks.alAcreditar(
      barra_, [this](Divisa divisa, int saldo) { barra_.recolocarDatos(divisa, saldo); });
  iniciarAudio();
  if (servicios.device.facts().isSimulator) crearBotonesDepuracion();
  // Comes last because the tour measures the bar and the buttons, which must be in place.
  if (servicios.progreso.tutorial() == FaseTutorial::Menu) iniciarTutorial();
}

void MenuPrincipal::willShow() {
  // A world in the parameters takes the player straight on to the levels. Without one the menu
  // stays as it is.
  if (parametros_.mundo) abrirNiveles(parametros_.mundo);
}

void MenuPrincipal::willHide() {
  // Ends the stream that iniciarAudio began on this channel.
  servicios_.mixer.stop(kCanalMusica);
}

bool MenuPrincipal::onKey(const engine::KeyEvent& evento) {
  // A key that does not count as Back is left unclaimed by returning false.
  if (!servicios_.device.facts().hearsBack(evento)) return false;
  confirmarSalida();
  return true;
}

void MenuPrincipal::iniciarAudio() {
  const Volumenes volumenes = servicios_.progreso.volumenes();
  // Both volumes are set before the stream begins, so the music starts at the stored level.
  botonera_.sonidos().setVolumenEfectos(volumenes.efectos);
  botonera_.sonidos().setVolumenMusica(volumenes.musica);
  servicios_.mixer.stream(kMusica, kCanalMusica);
}

Boton& MenuPrincipal::crearBotonJugar() {
  // Like the title above it, it keeps its share of the height on a wide screen.
  return botones_
      .place({.at = botones_.punto(kLugarJugar), .scale = servicios_.layout.ajusteAspecto})
      .add<Boton>(botonera_, kJugar, [this] { abrirNiveles(std::nullopt); });
}

Boton& MenuPrincipal::crearBotonTpad() {
  // The point {1, 1} is the bottom right corner, and the negative offset brings the button in from
  // it.
  return botones_.place<Boton>({.at = botones_.punto({1, 1}) + kLugarTpad}, botonera_, kTpad,
                               [this] { abrirTpad(); });
}

void MenuPrincipal::crearBotonesDepuracion() {
  Vec2 lugar = botones_.punto({0, 0}) + kLugarDepuracion;
  // Each call places a text and moves lugar on for the next one, so the first lands at {30, 320}
  // from the corner and the second at {30, 420}. The label also serves as the name of the tap.
  const auto crear = [&](const std::string& rotulo, Accion accion) {
    botones_
        .place<engine::Text>({.at = lugar, .anchor = engine::kAnchorLeft}, rotulo, kLetraDepuracion)
        .onTap(rotulo, std::move(accion));
    lugar += kPasoDepuracion;
  };
  crear("BorrarDatos", [this] { servicios_.progreso.borrarDatos(); });
  crear("ConfirmarSalida", [this] { confirmarSalida(); });
}

void MenuPrincipal::iniciarTutorial() {
  // The bounds are taken once, so the tour points at where things stand now. The values are
  // matched by position, and two swapped lines would compile and point at the wrong thing.
  const Tour::Focos focos{barra_.opciones().boundsOnStage(),
                          barra_.estrellas().boundsOnStage(),
                          barra_.contador(Divisa::Monedas).boundsOnStage(),
                          barra_.contador(Divisa::Diamantes).boundsOnStage(),
                          tpad_.boundsOnStage(),
                          jugar_.boundsOnStage()};
  // Finishing the tour moves the stored phase on from Menu, so the constructor does not start it
  // again next time.
  view().add<Tour>(front(), botonera_.sonidos(), servicios_.idioma, focos,
                   [this] { servicios_.progreso.guardarTutorial(FaseTutorial::Batalla); });
}

void MenuPrincipal::abrirNiveles(std::optional<int> mundo) {
  barra_.desactivarPlus();
  // std::ref passes the services and the bar on as the same objects, not as copies. The world is
  // passed by value and is empty when the play button opens the levels.
  servicios_.director.showOverlay(
      engine::sceneOf<MenuNiveles>(std::ref(servicios_), std::ref(barra_), mundo),
      kFundidoNivelesMs);
}

void MenuPrincipal::abrirTpad() {
  // The PantallasTableta is a temporary that ends with this statement.
  PantallasTableta(servicios_, barra_).abrirTpad(PaginaTpad::Secciones, kFundidoTpadMs);
}

void MenuPrincipal::abrirTienda(Divisa divisa) {
  PantallasTableta(servicios_, barra_).abrirTienda(divisa, kFundidoTiendaMs);
}

void MenuPrincipal::abrirOpciones() {
  // The alCerrar callback given to the panel undoes this when the options close.
  barra_.desactivarPlus();
  opciones_.abrir();
}

void MenuPrincipal::confirmarSalida() {
  // While dialogoSalida_ holds a dialog, pressing Back again does not stack a second one on it.
  if (dialogoSalida_) return;
  dialogoSalida_ = front().add<Dialogo>(botonera_, kDialogoSalida);
  dialogoSalida_->decir({servicios_.idioma.elegir(kPreguntaSalida)}, kTamPregunta);
  // The game quits from the accept callback alone, so asking the question has no effect by itself.
  dialogoSalida_->alAceptar([this] { servicios_.device.quit(); });
}

}  // namespace rojalia

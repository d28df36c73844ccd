/*
 * Sets up the end of a battle in two stages. The constructor places the buttons unseen and starts
 * the jingle, and didShow makes the title grow, with the buttons fading in once it is done. The
 * subclass adds its result to the same canvas without waiting for the title.
 */
#include "game/menus/overlays/fin_partida.h"

#include "game/menus/toolkit/transiciones.h"

namespace rojalia {
namespace {

constexpr engine::SizedPicture kBoton{"imagenes/gameplay/finpartida/boton.png", {365, 189}};
constexpr Bilingue<> kSalir{"Salir", "Exit"};
constexpr double kTamRotulo = 48;
constexpr double kXBoton = 240;
constexpr Vec2 kLugarBotones{0, 540};
constexpr double kFundidoBotonesMs = 300;

constexpr double kEscalaInicialTitulo = 0.2;
constexpr double kBroteTituloMs = 400;

}  // namespace

FinPartida::FinPartida(engine::Group& root, Servicios& servicios, ControlesPartida& partida,
                       const Desenlace& desenlace, double volumen)
    : OverlayPartida(root, servicios, partida, kVarianteFinPartida),
      desenlace_(desenlace),
      lienzo_(view().add<Lienzo>(Ajuste::Alto)),
      botones_(lienzo_.place({.at = kLugarBotones, .alpha = 0})) {
  crearBotonesFin(servicios.idioma);
  // The jingle plays on the music channel, which the battle has faded out, so the volume is put
  // back before it starts.
  servicios.mixer.setVolume(kCanalMusica, volumen);
  botonera().sonidos().enMezclador(desenlace.sintonia, kCanalMusica);
}

void FinPartida::crearBotonesFin(Idioma idioma) {
  const auto crear = [&](double x, const Bilingue<>& rotulo, AccionSalida accion) {
    botones_.place<Boton>({.at = {x, 0}}, botonera(), kBoton, salida(accion))
        .rotular(idioma.elegir(rotulo), kTamRotulo);
  };
  crear(-kXBoton, desenlace_.reintentar, AccionSalida::Reiniciar);
  crear(kXBoton, kSalir, AccionSalida::Salir);
}

void FinPartida::didShow() {
  auto& titulo = lienzo_.place<engine::Picture>({.at = {0, desenlace_.yTitulo}}, desenlace_.titulo);
  brotar(titulo, kEscalaInicialTitulo, kBroteTituloMs,
         [this] { aparecer(botones_, kFundidoBotonesMs); });
  // Called from here and not from the constructor, where the subclass would not be built yet and
  // the pure virtual call could not reach it.
  mostrarResultado(lienzo_);
}

}  // namespace rojalia

/*
 * Builds the controls and figures over the field and ties them to the battle by signals. Taps go
 * to Pausa, to the clock or out through alEmpezar, while changes in the score, the pause and the
 * waves come back through listeners that redraw the children. Those listeners hold references to
 * the children, so the group must live as long as the signals can still fire.
 */
#include "game/battle/hud/hud.h"

#include "engine/display/stage.h"
#include "game/battle/hud/contador.h"
#include "game/battle/hud/panel_oleada.h"

namespace rojalia {

using engine::Picture;

namespace {

constexpr engine::SizedPicture kBotonPausa{"imagenes/gameplay/botones/pause.png", {118, 119}};
constexpr engine::Vec2 kLugarBotonPausa{25, 20};
constexpr engine::SizedPicture kBotonEmpezar{"imagenes/gameplay/start.png", {119, 129}};
/// From the middle of the screen's top edge.
constexpr engine::Vec2 kLugarBotonEmpezar{-3, 44};
constexpr double kEscalaHundido = 0.85;
constexpr double kMsRespuesta = 30;

void hundir(Picture& boton, bool hundido) {
  // The scale is set outright and not multiplied, so sinking a button twice leaves it at the same
  // size.
  boton.setScale(kEscalaInterfaz * (hundido ? kEscalaHundido : 1));
}

}  // namespace

void mostrarMarcador(engine::Group& grupoHud, Marcador& marcador, double tamLetra) {
  auto& txtVida = grupoHud.add<Contador>(Contador::kVidas, tamLetra);
  auto& txtRecursos = grupoHud.add<Contador>(Contador::kRecursos, tamLetra);
  const auto mostrar = [&] {
    txtVida.mostrar(marcador.vidaJugador());
    txtRecursos.mostrar(marcador.recursosActuales());
  };
  // The signal only tells of changes, so the starting figures need this first call.
  mostrar();
  marcador.alCambiar.escuchar(mostrar);
}

Hud::Hud(engine::Stage& stage, Idioma idioma, Marcador& marcador, Oleadas& oleadas, Pausa& pausa,
         RelojBatalla& reloj, SonidoBatalla& sonido)
    : Group(stage), reloj_(reloj), sonido_(sonido) {
  mostrarMarcador(*this, marcador, Contador::kTamLetra);
  ponerPausa(pausa);
  ponerVelocidad();
  ponerPanel(idioma, oleadas);
  ponerEmpezar();
}

Picture& Hud::crearBoton(const engine::SizedPicture& imagen, engine::Vec2 lugar) {
  return place<Picture>({.at = lugar, .scale = kEscalaInterfaz}, imagen);
}

void Hud::ponerPausa(Pausa& pausa) {
  Picture& btnPausa = crearBoton(kBotonPausa, kLugarBotonPausa);
  btnPausa.onTap("pausarPartida", [this, &pausa] {
    // A tap that does not pause, because the battle is already frozen or pausing is forbidden,
    // makes no sound.
    if (pausa.pausarPartida()) sonido_.sonar(sonidos::kHundir.tras(kMsRespuesta));
  });
  // The button follows the pause itself and not the tap, so it also sinks when the back key
  // pauses, and rises when the battle resumes.
  pausa.alCambiar.escuchar([&btnPausa](bool enPausa) { hundir(btnPausa, enPausa); });
}

void Hud::ponerVelocidad() {
  Picture& boton = crearBoton(kBotonVelocidad, kLugarBotonVelocidad);
  boton.onTap("cambiarVelocidad",
              [this, &boton] { after(kMsRespuesta, [this, &boton] { cambiarVelocidad(boton); }); });
}

void Hud::ponerPanel(Idioma idioma, Oleadas& oleadas) {
  auto& panel = add<PanelOleada>(idioma, oleadas.numOleadas());
  oleadas.alContar.escuchar([&panel](double parte) { panel.mostrarCuenta(parte); });
  oleadas.alSoltar.escuchar([&panel](int numero) { panel.mostrarOleada(numero); });
}

void Hud::ponerEmpezar() {
  const engine::Vec2 arriba{stage().screen().content.x / 2, 0};
  btnEmpezar_ = crearBoton(kBotonEmpezar, arriba + kLugarBotonEmpezar);
  btnEmpezar_->onTap("empezarPartida", [this] { empezarPartida(); });
}

void Hud::empezarPartida() {
  sonido_.sonar(sonidos::kHundir);
  // The button goes before the signal is sent, so the battle cannot be started twice from it.
  btnEmpezar_->remove();
  alEmpezar();
}

void Hud::cambiarVelocidad(Picture& boton) {
  // This runs kMsRespuesta after the tap, and the battle may have been paused in between, so the
  // check belongs here and not in the tap handler.
  if (reloj_.enPausa()) return;
  // Speed 1 turns to double; any other speed goes back to normal.
  const bool doble = reloj_.velocidadJuego() == 1;
  reloj_.setDoble(doble);
  hundir(boton, doble);
  sonido_.sonar(doble ? sonidos::kHundir : sonidos::kSoltar);
}

}  // namespace rojalia

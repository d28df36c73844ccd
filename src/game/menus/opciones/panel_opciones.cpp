/*
 * Keeps a working copy of the volumes between the sliders and the stored progress. Letting a knob
 * go changes the copy and the sound at once, and closing writes the copy to the progress. abrir
 * and cerrarOpciones fade the same panel in and out, while the owner hears of the closing and of
 * the credits through acciones_.
 */
#include "game/menus/opciones/panel_opciones.h"

#include <utility>

#include "game/common/texto_sombra.h"
#include "game/menus/opciones/botones_compartir.h"
#include "game/menus/opciones/creditos.h"
#include "game/menus/opciones/deslizador.h"
#include "game/menus/toolkit/transiciones.h"

namespace rojalia {
namespace {

constexpr engine::SizedPicture kPanel{"imagenes/opciones/menuopciones.png", {1238, 962}};
constexpr engine::SizedPicture kCreditos{"imagenes/opciones/botones/creditos.png", {215, 226}};
constexpr double kAlfaVelo = 0.4;

constexpr Bilingue<> kMusica{"Música", "Music"};
constexpr Bilingue<> kEfectos{"Efectos de sonido", "SFX"};
constexpr double kTamRotulo = 65;
constexpr double kYMusica = -160;
constexpr double kYEfectos = 65;
/// From the centre of a bar to the left end of its label.
constexpr Vec2 kDesvioRotulo{-Deslizador::kLargo / 2, -102};

constexpr Vec2 kCentroBotones{0, 275};
constexpr Vec2 kPasoBotones{290, 0};

constexpr Vec2 kLugarCierre{530, -390};
constexpr double kRadioCierre = 80;
constexpr engine::Color kColorCierre = engine::kWhite.faded(0.1);

}  // namespace

PanelOpciones::PanelOpciones(engine::Stage& stage, Botonera& botonera, Progreso& progreso,
                             engine::Device& device, Ambito ambito, Acciones acciones)
    : Lienzo(stage, Ajuste::Ancho),
      botonera_(botonera),
      progreso_(progreso),
      idioma_(device.facts().language),
      ambito_(ambito),
      acciones_(std::move(acciones)),
      volumenes_(progreso.volumenes()) {
  setAlpha(0);
  botonera.ponerDeFondo(*this);
  // The pause has a veil of its own.
  if (ambito == Ambito::Menu) crearVelo(kAlfaVelo);
  add<engine::Picture>(kPanel);

  // The slider starts from the percentage in volumenes_, which the initializer list has already
  // read from the progress. Its callback changes the music field alone, so the effects keep their
  // value when both are stored together.
  crearDeslizador(idioma_.elegir(kMusica), kYMusica, volumenes_.musica, [this](int porcentaje) {
    volumenes_.musica = porcentaje;
    botonera_.sonidos().setVolumenMusica(porcentaje);
  });
  crearDeslizador(idioma_.elegir(kEfectos), kYEfectos, volumenes_.efectos, [this](int porcentaje) {
    volumenes_.efectos = porcentaje;
    botonera_.sonidos().setVolumenEfectos(porcentaje);
  });

  // One step to the left of the share buttons: {0, 275} less {290, 0} gives {-290, 275}.
  place<Boton>({.at = kCentroBotones - kPasoBotones}, botonera, kCreditos,
               [this] { mostrarCreditos(); });
  place<BotonesCompartir>({.at = kCentroBotones}, botonera, device, ambito, kPasoBotones);
  place<engine::Circle>({.at = kLugarCierre}, kRadioCierre, kColorCierre).onTap("cerrar", [this] {
    cerrarOpciones();
  });
}

void PanelOpciones::crearDeslizador(std::string_view rotulo, double y, int porcentaje,
                                    std::function<void(int)> alSoltar) {
  // Bar and label share this point. For the music it is {0, -160}, and the label starts at {-377,
  // -262}, flush with the left end of the bar.
  const Vec2 lugar{0, y};
  crearTextoSombra(*this, rotulo, {.at = lugar + kDesvioRotulo, .anchor = engine::kAnchorLeft},
                   kTamRotulo);
  place<Deslizador>({.at = lugar}, botonera_.sonidos(), porcentaje, std::move(alSoltar));
}

void PanelOpciones::abrir() {
  aparecer(*this, kFundidoMs);
}

void PanelOpciones::mostrarCreditos() {
  // The panel stays open beneath, dimmed by the roll's veil.
  acciones_.conCreditos(true);
  // Added to the panel's parent, as a sibling and not a child. The callback holds this panel, so
  // the panel has to outlive the credits.
  parent()->add<Creditos>(botonera_.sonidos(), idioma_, ambito_,
                          [this] { acciones_.conCreditos(false); });
}

void PanelOpciones::cerrarOpciones() {
  botonera_.sonidos().hundir(botonera_.canal());
  // Starts the fade and goes on without waiting for it. An owner that wants the panel gone before
  // it shows something else has to let kFundidoMs pass after alCerrar.
  desaparecer(*this, kFundidoMs);
  progreso_.guardarVolumenes(volumenes_);
  acciones_.alCerrar();
}

}  // namespace rojalia

/*
 * Shows one level with two difficulty tabs, the stars of the chosen difficulty, and either the
 * play button or a notice that the mode is locked. The selected difficulty is the one piece of
 * state that changes: elegir stores it, mostrarHoja derives from it what is visible, and xPestana
 * derives where each tab belongs. The play button reads it at the moment of the tap, so the caller
 * gets the tab then selected.
 */
#include "game/menus/niveles/panel_dificultad.h"

#include <fmt/format.h>

#include "game/common/texto_sombra.h"
#include "game/menus/niveles/desbloqueos.h"
#include "game/menus/niveles/nombres.h"
#include "game/menus/toolkit/estrellas.h"

namespace rojalia {
namespace {

using engine::Picture;
using engine::SizedPicture;
using enum FormaEstrella;

constexpr Vec2 kLugarPanel{0, -15};
constexpr SizedPicture kMarco{"imagenes/niveles/dificultad/marco.png", {908, 1071}};
constexpr Vec2 kLugarNombre{0, -447};
constexpr double kTamRotulos = 55;

constexpr SizedPicture kJugar{"imagenes/niveles/dificultad/jugar.png", {366, 235}};
constexpr Bilingue<> kRotuloJugar{"jugar", "play"};
constexpr Vec2 kLugarJugar{0, 420};

constexpr Bilingue<> kAviso{"Consigue 3 estrellas para jugar este modo",
                            "Get 3 stars to unlock this mode"};
constexpr engine::TextStyle kLetraAviso{.size = 50};
constexpr engine::Color kColorAviso = engine::kBlack.faded(0.7);
constexpr double kMargenAviso = 140;
constexpr double kAltoAviso = 200;
constexpr double kRadioAviso = 40;

struct Pestana {
  Bilingue<> rotulo;
  double y;
};

/// In the order of `kDificultades`.
constexpr std::array<Pestana, kDificultades.size()> kPestanas{
    {{{"normal", "normal"}, -250}, {{"experto", "expert"}, -20}}};
constexpr SizedPicture kLateral{"imagenes/niveles/dificultad/lateral.png", {320, 235}};
constexpr Vec2 kLugarRotuloPestana{-20, 0};
constexpr double kTamRotuloPestana = 50;
constexpr double kXPestana = 582;
// How far the selected tab slides out, from 582 to 732. At rest its left edge is at 582 - 160 =
// 422, behind the frame, which reaches 454. Slid out, that edge is at 572 and would leave a gap,
// which the second copy, 150 to the left, fills.
constexpr double kSalientePestana = 150;
constexpr double kDeslizamientoMs = 200;

constexpr JuegoEstrellas kEstrellas{"imagenes/niveles/dificultad", {147, 146}, {190, 182}};
// Slots 1 to 3 and slots 4 and 5 take up the same band of the panel. They can overlap because each
// set has a row of its own and one row is visible at a time.
constexpr std::array<HuecoEstrella, kEstrellasPorNivel> kHuecos{{
    {1, Izquierda, {-210, 225}},
    {2, Derecha, {210, 225}},
    {3, Centro, {0, 205}},
    {4, Centro, {-140, 212}, kEscalaEstrellaExperto},
    {5, Centro, {140, 212}, kEscalaEstrellaExperto},
}};

engine::Group& crearPanel(engine::Group& lienzo, int nivel, Idioma idioma) {
  engine::Group& panel = lienzo.place({.at = kLugarPanel});
  panel.add<Picture>(fmt::format("imagenes/niveles/dificultad/nivel{}.png", nivel), kMarco.size);
  // The part of a tab that the frame hides is not to be tapped.
  panel.add<Picture>(kMarco).onTap("sinAccion", [] {});
  crearTextoSombra(panel, idioma.elegir(kNombresNiveles.at(desdeUno(nivel))), {.at = kLugarNombre},
                   kTamRotulos);
  return panel;
}

// Stands in the same place as the play button, which it replaces while the difficulty is locked.
engine::Group& crearAviso(engine::Group& panel, Idioma idioma) {
  engine::Group& aviso = panel.place({.at = kLugarJugar});
  const auto& texto = aviso.add<engine::Text>(std::string(idioma.elegir(kAviso)), kLetraAviso);
  const Vec2 tam{texto.size().x + kMargenAviso, kAltoAviso};
  // The backing takes its width from the measured text, so it has to be made after it and then
  // sent behind it. A text 860 wide gets a box of 1000.
  aviso.add<engine::Rectangle>(tam, kColorAviso, kRadioAviso).toBack();
  return aviso;
}

}  // namespace

// The members are initialized in the order of their declaration, and that order matters. crearHoja
// reads estrellas_ and dificultad_ and adds to pestanas_ and panel_, so these come before hojas_;
// pestanas_ comes before panel_ so that the frame covers the inner ends of the tabs.
PanelDificultad::PanelDificultad(engine::Stage& stage, Botonera& botonera, Idioma idioma, int nivel,
                                 int estrellas, const std::function<void(Dificultad)>& alJugar)
    : Lienzo(stage, Ajuste::Alto),
      sonidos_(botonera.sonidos()),
      estrellas_(estrellas),
      pestanas_(place({.at = kLugarPanel})),
      panel_(crearPanel(*this, nivel, idioma)),
      hojas_{crearHoja(Dificultad::Normal, idioma), crearHoja(Dificultad::Experto, idioma)},
      jugar_(panel_.place<Boton>({.at = kLugarJugar}, botonera, kJugar,
                                 [this, alJugar] { alJugar(dificultad_); })),
      aviso_(crearAviso(panel_, idioma)) {
  jugar_.rotular(idioma.elegir(kRotuloJugar), kTamRotulos);
  // Waits for the constructor body because it touches hojas_, jugar_ and aviso_, which must all
  // exist by then.
  mostrarHoja();
}

// Builds the tab and the star row of one difficulty. xPestana already gives the normal tab its
// slid-out place here, as dificultad_ starts as Normal.
PanelDificultad::Hoja PanelDificultad::crearHoja(Dificultad dificultad, Idioma idioma) {
  const Pestana& datos = kPestanas.at(indice(dificultad));
  engine::Group& pestana = pestanas_.place({.at = {xPestana(dificultad), datos.y}});
  // A second copy keeps the tab joined to the frame when it slides out.
  pestana.place<Picture>({.at = {-kSalientePestana, 0}}, kLateral);
  pestana.add<Picture>(kLateral);
  crearTextoSombra(pestana, idioma.elegir(datos.rotulo), {.at = kLugarRotuloPestana},
                   kTamRotuloPestana);
  pestana.onTap("elegir", [this, dificultad] { elegir(dificultad); });

  // The row belongs to the panel and not to the tab, so it stays put while the tab slides.
  engine::Group& fila = panel_.add();
  for (const HuecoEstrella& hueco : kHuecos) {
    // Each slot goes to exactly one difficulty. With 4 stars the normal row is full, and the
    // expert row has slot 4 filled and slot 5 empty.
    const bool deExperto = hueco.numero > kEstrellasNormal;
    if (deExperto != (dificultad == Dificultad::Experto)) continue;
    // The empty slot goes in first and the star covers it, the reverse of the order on the level
    // tiles.
    kEstrellas.ponerVacia(fila, hueco);
    if (hueco.numero <= estrellas_) kEstrellas.ponerEstrella(fila, hueco);
  }
  return {pestana, fila};
}

void PanelDificultad::elegir(Dificultad dificultad) {
  // A tap on the selected tab does nothing, not even a sound.
  if (dificultad == dificultad_) return;

  sonidos_.toque();
  dificultad_ = dificultad;
  mostrarHoja();
  // Taps on the tabs are blocked while they slide. Both tweens take the same time and both switch
  // input back on, so it returns when the movement ends.
  pestanas_.setInputEnabled(false);
  for (const Dificultad cada : kDificultades) {
    // dificultad_ has already changed, so xPestana sends the new tab out and the former one back
    // in.
    hojas_.at(indice(cada))
        .pestana.tween({.ms = kDeslizamientoMs, .x = xPestana(cada), .onComplete = [this] {
                          pestanas_.setInputEnabled(true);
                        }});
  }
}

// Brings the star rows, the play button and the notice into line with dificultad_. Of the last
// two, exactly one is visible.
void PanelDificultad::mostrarHoja() {
  for (const Dificultad cada : kDificultades) {
    hojas_.at(indice(cada)).estrellas.setVisible(cada == dificultad_);
  }
  const bool abierta = dificultadAbierta(estrellas_, dificultad_);
  jugar_.setVisible(abierta);
  aviso_.setVisible(!abierta);
}

double PanelDificultad::xPestana(Dificultad dificultad) const {
  return dificultad == dificultad_ ? kXPestana + kSalientePestana : kXPestana;
}

}  // namespace rojalia

/*
 * Lays out the options button, the star total and one counter per currency along the top of the
 * screen. The constructor creates the counters with empty figures and then fills them through
 * recolocarDatos, the same method that shows a new balance after a purchase. The bar does not
 * follow Progreso by itself, so whoever changes a balance must pass the new one in.
 */
#include "game/menus/toolkit/barra_superior.h"

#include <fmt/format.h>

#include <numeric>
#include <string>

namespace rojalia {
namespace {

using engine::Picture;
using engine::SizedPicture;
using engine::Text;

constexpr SizedPicture kOpciones{"imagenes/principal/botones/opciones.png", {197, 194}};
constexpr SizedPicture kPlus{"imagenes/principal/botones/plus.png", {84, 87}};
constexpr engine::TextStyle kCifras{.size = 35};
constexpr double kAlfaDesactivado = 0.3;

// Places are from the top left corner of the screen.
constexpr Vec2 kLugarOpciones{115, 108};

// The place is measured from the screen's corner, but the two x values from the plate's own
// origin. The coin plate at 1810 thus has its figure at 1810 + 12 = 1822 and its plus at 1810 +
// 166 = 1976.
struct Placa {
  SizedPicture imagen;
  Vec2 lugar;
  double xCifra;
  // Stays 0 for the stars, whose plate has no plus button.
  double xPlus = 0;
};

constexpr Placa kEstrellas{{"imagenes/principal/estrellas.png", {343, 140}}, {850, 72}, 48};
constexpr std::array<Placa, kDivisas.size()> kPlacas{{
    {{"imagenes/principal/monedas.png", {430, 142}}, {1810, 72}, 12, 166},
    {{"imagenes/principal/diamantes.png", {342, 136}}, {1308, 72}, 10, 122},
}};

engine::Group& crearPlaca(Lienzo& barra, const Placa& placa) {
  engine::Group& grupo = barra.place({.at = barra.punto({0, 0}) + placa.lugar});
  grupo.add<Picture>(placa.imagen);
  return grupo;
}

}  // namespace

BarraSuperior::BarraSuperior(engine::Stage& stage, Botonera& botonera, Progreso& progreso,
                             const Acciones& acciones)
    : Lienzo(stage, Ajuste::Ancho),
      opciones_(place<Boton>({.at = punto({0, 0}) + kLugarOpciones}, botonera, kOpciones,
                             acciones.abrirOpciones)),
      estrellas_(crearEstrellas(progreso.estrellas())),
      contadores_{crearContador(Divisa::Monedas, botonera, acciones),
                  crearContador(Divisa::Diamantes, botonera, acciones)} {
  for (const Divisa divisa : kDivisas) recolocarDatos(divisa, progreso.saldo(divisa));
}

engine::Group& BarraSuperior::crearEstrellas(const EstrellasNiveles& estrellas) {
  const int total = std::reduce(estrellas.begin(), estrellas.end());
  engine::Group& grupo = crearPlaca(*this, kEstrellas);
  // The total is written once, against the most that all levels can give. No reference to this
  // text is kept, so it does not change while the bar exists.
  grupo.place<Text>({.at = {kEstrellas.xCifra, 0}},
                    fmt::format("{} / {}", total, kNumNiveles * kEstrellasPorNivel), kCifras);
  return grupo;
}

BarraSuperior::Contador BarraSuperior::crearContador(Divisa divisa, Botonera& botonera,
                                                     const Acciones& acciones) {
  const Placa& placa = kPlacas.at(indice(divisa));
  engine::Group& grupo = crearPlaca(*this, placa);
  // Each plus button keeps its own copy of the action and its currency, since the reference to the
  // actions need not outlive the constructor.
  return {.grupo = grupo,
          .cifra = grupo.place<Text>({.at = {placa.xCifra, 0}}, "", kCifras),
          .plus = grupo.place<Boton>({.at = {placa.xPlus, 0}}, botonera, kPlus,
                                     [abrir = acciones.abrirTienda, divisa] { abrir(divisa); })};
}

void BarraSuperior::activarPlus() {
  opciones_.armar();
  // A Contador holds references, so its button can be armed even through a const element.
  for (const Contador& contador : contadores_) contador.plus.armar();
}

// Dims just the buttons to 0.3 and stops their input. Plates and figures stay fully visible.
void BarraSuperior::desactivarPlus() {
  opciones_.desarmar(kAlfaDesactivado);
  for (const Contador& contador : contadores_) contador.plus.desarmar(kAlfaDesactivado);
}

void BarraSuperior::recolocarDatos(Divisa divisa, int saldo) {
  contadores_.at(indice(divisa)).cifra.setText(std::to_string(saldo));
}

// Gives the whole group, so that plate, figure and plus button count as one target.
const engine::Node& BarraSuperior::contador(Divisa divisa) const {
  return contadores_.at(indice(divisa)).grupo;
}

}  // namespace rojalia

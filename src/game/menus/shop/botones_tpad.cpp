/*
 * Builds the tower menu's buttons from fixed tables of pictures and positions. Both public
 * functions go through `crearBoton`, which makes the picture path and gives the common size. A tab
 * button then gets a caption picture on top, chosen by language.
 */
#include "game/menus/shop/botones_tpad.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>

namespace rojalia {
namespace {

constexpr Vec2 kTamBoton{551, 189};
// Anchored at the left, so captions of different widths start at the same x. The widest, 352, ends
// at 244, inside the button's half width of 275.5.
constexpr engine::Placement kLugarRotulo{.at = {-108, 0}, .anchor = engine::kAnchorLeft};

// Columns 590 apart leave 39 between buttons 551 wide, and rows 235 apart leave 46 between buttons
// 189 high.
constexpr double kIzquierda = -295;
constexpr double kDerecha = 295;
constexpr double kArriba = -235;
constexpr double kAbajo = 235;

struct Rotulo {
  std::string_view imagen;
  Vec2 tam;
};

// Rows for different pages may share a place: `Monedas` and `Area` both sit at the left in the
// middle.
struct BotonPestana {
  PestanaTienda destino;
  std::string_view imagen;
  Vec2 lugar;
  Bilingue<Rotulo> rotulo;
};

// clang-format off
constexpr std::array<BotonPestana, kDivisas.size() + kTiposTorre.size()> kBotones{{
    {Divisa::Monedas, "monedas", {kIzquierda, 0},
     {{"monedas", {253, 66}}, {"coins", {149, 65}}}},
    {Divisa::Diamantes, "diamantes", {kDerecha, 0},
     {{"diamantes", {292, 66}}, {"diamonds", {277, 66}}}},
    {TipoTorre::Metralleta, "metralleta", {kIzquierda, kArriba},
     {{"metralleta", {301, 65}}, {"tommygun", {322, 65}}}},
    {TipoTorre::Chorro, "chorro", {kDerecha, kArriba},
     {{"chorro", {207, 64}}, {"tomatojet", {300, 64}}}},
    {TipoTorre::Area, "area", {kIzquierda, 0},
     {{"dispersor", {269, 66}}, {"scatterer", {253, 66}}}},
    {TipoTorre::Mortero, "mortero", {kDerecha, 0},
     {{"mortero", {244, 65}}, {"cannon", {212, 64}}}},
    {TipoTorre::Misil, "lanzamisiles", {kIzquierda, kAbajo},
     {{"lanzamisiles", {352, 65}}, {"launcher", {254, 65}}}},
}};
// clang-format on

Boton& crearBoton(engine::Group& pagina, Botonera& botonera, std::string_view imagen, Vec2 lugar) {
  const std::string ruta = fmt::format("imagenes/tpad/botones/{}.png", imagen);
  return pagina.place<Boton>({.at = lugar}, botonera, engine::SizedPicture{ruta, kTamBoton});
}

}  // namespace

// Whatever is not `Torres` gets the packs button.
Boton& crearBotonSeccion(engine::Group& pagina, Botonera& botonera, PaginaTpad destino) {
  return destino == PaginaTpad::Torres ? crearBoton(pagina, botonera, "upgrades", {kIzquierda, 0})
                                       : crearBoton(pagina, botonera, "packs", {kDerecha, 0});
}

Boton& crearBotonPestana(engine::Group& pagina, Botonera& botonera, Idioma idioma,
                         const PestanaTienda& destino) {
  // The result is used without a check, so each currency and tower needs its row in `kBotones`.
  const BotonPestana& datos = *std::ranges::find(kBotones, destino, &BotonPestana::destino);
  const Rotulo rotulo = idioma.elegir(datos.rotulo);
  Boton& boton = crearBoton(pagina, botonera, datos.imagen, datos.lugar);
  boton.place<engine::Picture>(
      kLugarRotulo, fmt::format("imagenes/tpad/textos/{}.png", rotulo.imagen), rotulo.tam);
  return boton;
}

}  // namespace rojalia

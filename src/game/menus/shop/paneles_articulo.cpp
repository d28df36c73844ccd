/*
 * Fills the two panels around the item in view: the describing methods write to `info_`, the
 * offering ones put a button in `compra_`. They only add children, so `vaciar` has to run before
 * the next item is described. Contents of varying width go into an inner group that `ponerEnFila`
 * lines up, centres and shrinks, while the picture behind keeps its size.
 */
#include "game/menus/shop/paneles_articulo.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "game/common/layout.h"
#include "game/common/texto_sombra.h"

namespace rojalia {
namespace {

using engine::Group;
using engine::Picture;
using engine::SizedPicture;

constexpr Vec2 kLugarInfo{0, -404};
constexpr Vec2 kLugarCompra{0, 390.5};

constexpr SizedPicture kInfoTorre{"imagenes/tpad/botones/info.png", {356, 171}};
constexpr Vec2 kLugarIconoTorre{-76, 0};
constexpr Vec2 kLugarNivel{68, 0};
constexpr Vec2 kTamNivel{128, 64};

constexpr SizedPicture kInfoPack{"imagenes/tpad/botones/infopack.png", {776, 171}};
constexpr double kAnchoUtilPack = 670;
constexpr std::array<Bilingue<>, datosInfo::kNumArticulos> kNombresPack{{
    {"montoncito", "small pile"},
    {"caja pequeña", "small box"},
    {"caja grande", "big box"},
    {"caja fuerte", "safety box"},
}};

constexpr SizedPicture kComprar{"imagenes/tpad/botones/comprar.png", {356, 160}};
constexpr std::string_view kMascaraComprar = "imagenes/tpad/botones/mascaracomprar.png";
constexpr double kAnchoUtilComprar = 300;

/// In the order of `kDivisas`.
constexpr std::array<SizedPicture, kDivisas.size()> kIconosDivisa{{
    {"imagenes/tpad/iconos/monedas.png", {109, 93}},
    {"imagenes/tpad/iconos/diamantes.png", {78, 96}},
}};

constexpr double kTamTexto = 55;
constexpr double kTamPrecio = 50;
constexpr double kSeparacion = 12;

Picture& crearIcono(Group& grupo, TipoTorre tipo) {
  const auto [ancho, alto] = datosInfo::torre(tipo).icono;
  return grupo.add<Picture>(fmt::format("imagenes/tpad/iconos/{}.png", clave(tipo)),
                            Vec2{ancho, alto});
}

/// Sets a group's children in a centred row, shrunk if need be: a store's prices can be long.
void ponerEnFila(Group& fila, double anchoUtil) {
  // Starts at minus one gap so that the first piece gets none. Pieces 100 and 60 wide land at x 50
  // and 142, and the row is 172 wide. It needs at least one piece, which each caller adds first.
  double ancho = -kSeparacion;
  for (const auto& pieza : fila.children()) {
    pieza->setX(ancho + kSeparacion + pieza->size().x / 2);
    ancho += kSeparacion + pieza->size().x;
  }
  // A row of 400 in a room of 300 scales by 0.75 and starts at -150; one of 172 keeps its size and
  // starts at -86.
  const double escala = std::min(1.0, anchoUtil / ancho);
  fila.setPlacement({.at = {-ancho * escala / 2, 0}, .scale = escala});
}

}  // namespace

PanelesArticulo::PanelesArticulo(engine::Stage& stage, Botonera& botonera, Idioma idioma)
    : Group(stage),
      botonera_(botonera),
      idioma_(idioma),
      info_(place({.at = kLugarInfo})),
      compra_(place({.at = kLugarCompra})) {
  // Set on the group rather than on a button, so it outlives `vaciar`, which removes only the
  // children.
  compra_.setMask(kMascaraComprar);
}

void PanelesArticulo::vaciar() {
  info_.removeChildren();
  compra_.removeChildren();
}

void PanelesArticulo::describirTorre(TipoTorre tipo, int nivel) {
  info_.add<Picture>(kInfoTorre);
  crearIcono(info_, tipo).setPosition(kLugarIconoTorre);
  // The level is a picture, not text, so each level shown needs a file for each language suffix.
  info_.place<Picture>(
      {.at = kLugarNivel},
      fmt::format("imagenes/tpad/textos/nl{}{}.png", nivel, idioma_.sufijoIdioma()), kTamNivel);
}

void PanelesArticulo::describirPack(std::size_t articulo, Importe contenido) {
  info_.add<Picture>(kInfoPack);
  Group& fila = info_.add();
  // `articulo` must be below `kNumArticulos`, as `at` throws beyond the table.
  fila.add<TextoSombra>(idioma_.elegir(kNombresPack.at(articulo)), kTamTexto);
  fila.add<TextoSombra>(fmt::format("    {}", contenido.cantidad), kTamTexto);
  fila.add<Picture>(kIconosDivisa.at(indice(contenido.divisa)));
  ponerEnFila(fila, kAnchoUtilPack);
}

void PanelesArticulo::ofrecerFicha(TipoTorre tipo, Accion accion) {
  // The row gets a group of its own inside the button, so shrinking it leaves the button's picture
  // alone.
  Group& fila = compra_.add<Boton>(botonera_, kComprar, std::move(accion)).add();
  fila.add<TextoSombra>("\bInfo", kTamTexto);
  crearIcono(fila, tipo);
  ponerEnFila(fila, kAnchoUtilComprar);
}

void PanelesArticulo::ofrecerNivel(Importe precio, Accion accion) {
  Group& fila = compra_.add<Boton>(botonera_, kComprar, std::move(accion)).add();
  fila.add<TextoSombra>(fmt::format("\b{}", precio.cantidad), kTamPrecio);
  fila.add<Picture>(kIconosDivisa.at(indice(precio.divisa)));
  ponerEnFila(fila, kAnchoUtilComprar);
}

void PanelesArticulo::ofrecerPack(const std::optional<std::string>& precio, Accion accion) {
  auto& boton = compra_.add<Boton>(botonera_, kComprar, std::move(accion));
  Group& fila = boton.add();
  // The price is shown as it comes, however long, and the row shrinks to 300. The dash fills the
  // row when there is none.
  fila.add<TextoSombra>(precio.value_or("-"), kTamTexto);
  ponerEnFila(fila, kAnchoUtilComprar);
  if (precio) return;
  boton.imagen().setGreyscale(true);
  // Greying changes only the picture; disarming is what stops `accion`, which the button already
  // holds.
  boton.desarmar();
}

}  // namespace rojalia

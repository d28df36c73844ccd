/*
 * Shows the levels of one tower as pictures if owned and as crates if not, and sells the next one.
 * nivel_ decides the state of every item, so a purchase raises it first and redraws afterwards.
 * The path of a purchase is mostrarInfo, abrirItemTorre, pagarTorre and, after a short wait,
 * colocarTorreComprada. When funds are short, the same dialog is turned into an offer to visit the
 * packs.
 */
#include "game/menus/shop/tienda_torres.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/menus/shop/ficha_danio.h"
#include "game/menus/toolkit/transiciones.h"

namespace rojalia {
namespace {

using datosInfo::kNumArticulos;

constexpr double kEntradaPorNivelMs = 300;
constexpr double kEsperaTorreMs = 200;
constexpr double kSalidaCajaMs = 1300;
constexpr double kSalidaDialogoMs = 500;

constexpr std::string_view kSonidoCompra = "compra";

constexpr double kTamMensaje = 55;
constexpr Bilingue<> kComprarPor{"comprar por", "buy for"};
/// In the order of `kDivisas`.
constexpr std::array<Bilingue<>, kDivisas.size()> kSinFondos{{
    {"Necesitas más monedas", "Insufficient coins"},
    {"Necesitas más diamantes", "Insufficient diamonds"},
}};
constexpr Bilingue<> kPregunta{"¿Deseas comprar un pack?", "Do you want to buy a pack?"};

}  // namespace

// nivel_ is read through progreso_, so it must stay declared after it. A stored level below 1
// counts as 1.
TiendaTorres::TiendaTorres(engine::Group& root, Servicios& servicios, BarraSuperior& barra,
                           TipoTorre tipo)
    : Tienda(root, servicios, barra, PaginaTpad::Torres),
      progreso_(servicios.progreso),
      barra_(barra),
      idioma_(servicios.idioma),
      tipo_(tipo),
      // The machine gun's tab opens even if its stored level says that it is locked.
      nivel_(std::max(progreso_.nivelTorre(tipo), 1)) {
  botonera().sonidos().cargar(kSonidoCompra);
  for (std::size_t i = 0; i < kNumArticulos; ++i) comprado(i) ? colocarTorre(i) : colocarCaja(i);

  // With every level owned there is no next item, and the minimum keeps the index on the last one.
  const std::size_t siguiente = std::min(desdeUno(nivel_), kNumArticulos - 1);
  // The entrance takes longer the more is owned: 300 ms at level 1, 900 ms at level 3. Back and
  // Exit wait for its end.
  carrusel().iniciar(siguiente, kEntradaPorNivelMs * nivel_, [this] { activarBotones(); });
}

const datosInfo::ArticuloTorre& TiendaTorres::datosDe(std::size_t articulo) const {
  return datosInfo::torre(tipo_).articulos.at(articulo);
}

bool TiendaTorres::comprado(std::size_t articulo) const {
  return datosDe(articulo).nivel <= nivel_;
}

// Only the level right after the owned one is for sale. With nivel_ at 2, level 3 can be bought,
// while 4 and 5 are locked.
bool TiendaTorres::bloqueado(std::size_t articulo) const {
  return datosDe(articulo).nivel > nivel_ + 1;
}

void TiendaTorres::colocarTorre(std::size_t articulo) {
  const datosInfo::ArticuloTorre& datos = datosDe(articulo);
  carrusel().colocar(articulo,
                     fmt::format("imagenes/tpad/torres/{}nl{}.png", clave(tipo_), datos.nivel),
                     datos.torre);
}

void TiendaTorres::colocarCaja(std::size_t articulo) {
  const datosInfo::ArticuloTorre& datos = datosDe(articulo);
  engine::Picture& caja = carrusel().colocar(
      articulo, fmt::format("imagenes/tpad/torres/cajanl{}.png", datos.nivel), datos.caja);
  caja.setGreyscale(bloqueado(articulo));
  // Kept so that a later purchase can fade this crate out or give it its colour back. Items
  // already owned have no crate here.
  cajas_.at(articulo) = caja;
}

// An owned level offers its sheet and the next one its price. A locked level gets its description
// and nothing to open.
void TiendaTorres::mostrarInfo(std::size_t articulo) {
  paneles().describirTorre(tipo_, datosDe(articulo).nivel);
  const auto abrir = [this, articulo] { abrirItemTorre(articulo); };
  if (comprado(articulo)) {
    paneles().ofrecerFicha(tipo_, abrir);
  } else if (!bloqueado(articulo)) {
    paneles().ofrecerNivel(datosDe(articulo).precio, abrir);
  }
}

void TiendaTorres::abrirItemTorre(std::size_t articulo) {
  const datosInfo::ArticuloTorre& datos = datosDe(articulo);
  // Checked again on opening, since the level may have been bought after the panels were built.
  if (comprado(articulo)) {
    view().add<FichaDanio>(tipo_, datos.nivel);
    return;
  }
  auto& dialogo = view().add<Dialogo>(botonera(), kDialogoCompra);
  dialogo.decir({fmt::format("{} {}", idioma_.elegir(kComprarPor), datos.precio.cantidad)},
                kTamMensaje);
  dialogo.alAceptar([this, &dialogo, articulo] { pagarTorre(dialogo, articulo); });
}

void TiendaTorres::pagarTorre(Dialogo& dialogo, std::size_t articulo) {
  const datosInfo::ArticuloTorre& datos = datosDe(articulo);
  const Divisa divisa = datos.precio.divisa;
  const ResultadoCompra resultado = progreso_.comprarNivelTorre(tipo_, datos.nivel, datos.precio);
  if (resultado == ResultadoCompra::SinFondos) ofrecerPacks(dialogo, divisa);
  // Any result but a purchase ends here with the dialog still open.
  if (resultado != ResultadoCompra::Comprado) return;

  // Must precede the redraw, which asks comprado and bloqueado. It also means that opening the
  // item again during the wait shows its sheet instead of a second payment.
  nivel_ = datos.nivel;
  barra_.recolocarDatos(divisa, progreso_.saldo(divisa));
  botonera().sonidos().enMezclador(kSonidoCompra);
  dialogo.cerrar();
  // The wait belongs to the view, because the dialog has just been removed.
  view().after(kEsperaTorreMs, [this, articulo] { colocarTorreComprada(articulo); });
}

void TiendaTorres::ofrecerPacks(Dialogo& dialogo, Divisa divisa) {
  dialogo.decir({idioma_.elegir(kSinFondos.at(indice(divisa))), idioma_.elegir(kPregunta)},
                kTamMensaje);
  // Replaces the tick's action while the old one, which led here through pagarTorre, is still
  // running. Boton::actuar allows this by running a copy.
  dialogo.alAceptar([this, &dialogo, divisa] {
    dialogo.desvanecer(kSalidaDialogoMs, [this, divisa] { pantallas().abrirTienda(divisa); });
  });
}

void TiendaTorres::colocarTorreComprada(std::size_t articulo) {
  colocarTorre(articulo);
  engine::Picture& caja = *cajas_.at(articulo);
  desaparecer(caja, kSalidaCajaMs, [&caja] { caja.remove(); });
  // The raised nivel_ has put the next level up for sale: after buying level 3, the crate of level
  // 4 regains its colour. The last item has no successor.
  if (articulo + 1 < kNumArticulos) cajas_.at(articulo + 1)->setGreyscale(false);
  // Rebuilds the panels for whichever item is in view by now, replacing the old price with the
  // sheet.
  cambiarItem();
}

}  // namespace rojalia

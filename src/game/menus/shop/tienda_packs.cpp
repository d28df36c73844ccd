/*
 * Sells the packs of one currency, in a carousel that is filled only once the prices arrive.
 * didShow asks for them, montarTiendaPacks stores them and places the pictures, and mostrarInfo
 * then reads the stored prices for each item that comes into view.
 */
#include "game/menus/shop/tienda_packs.h"

#include <fmt/format.h>

namespace rojalia {
namespace {

constexpr double kEntradaMs = 300;

}  // namespace

TiendaPacks::TiendaPacks(engine::Group& root, Servicios& servicios, BarraSuperior& barra,
                         Divisa divisa)
    : Tienda(root, servicios, barra, PaginaTpad::Packs),
      venta_(servicios.ventaPacks),
      divisa_(divisa) {
  // The prices may never come, and the player must still be able to leave.
  activarBotones();
}

void TiendaPacks::didShow() {
  venta_.cargarProductos(divisa_, view(),
                         [this](const PreciosLocales& precios) { montarTiendaPacks(precios); });
}

void TiendaPacks::montarTiendaPacks(const PreciosLocales& precios) {
  // Stored before the carousel starts, because mostrarInfo looks up its price here.
  preciosLocales_ = precios;
  for (std::size_t i = 0; i < datosInfo::kNumArticulos; ++i) {
    // Items count from 0 but picture files from 1, so item 0 takes the file ending in 1.
    carrusel().colocar(i, fmt::format("imagenes/tpad/packs/{}{}.png", clave(divisa_), i + 1),
                       datosInfo::packs(divisa_).at(i).imagen);
  }
  carrusel().iniciar(0, kEntradaMs);
}

void TiendaPacks::mostrarInfo(std::size_t articulo) {
  const datosInfo::Pack& pack = datosInfo::packs(divisa_).at(articulo);
  paneles().describirPack(articulo, pack.contenido);
  // The lambda holds its own copy of the pack, so it does not depend on the local reference.
  paneles().ofrecerPack(preciosLocales_.at(articulo), [this, pack] { venta_.comprarPack(pack); });
}

}  // namespace rojalia

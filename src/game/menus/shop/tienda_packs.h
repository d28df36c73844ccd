#pragma once

#include "game/common/venta_packs.h"
#include "game/menus/shop/tienda.h"

namespace rojalia {

/// The shop's tab of coin or diamond packs. It stays empty until the app store sends its prices.
class TiendaPacks : public Tienda {
 public:
  TiendaPacks(engine::Group& root, Servicios& servicios, BarraSuperior& barra, Divisa divisa);

  /// Starts the store. Any sooner, a notice could stop the game before the tab is seen.
  void didShow() override;

 private:
  void montarTiendaPacks(const PreciosLocales& precios);
  void mostrarInfo(std::size_t articulo) override;

  VentaPacks& venta_;
  Divisa divisa_;
  PreciosLocales preciosLocales_;
};

}  // namespace rojalia

#pragma once

#include <array>

#include "game/menus/shop/tienda.h"
#include "game/menus/toolkit/dialogo.h"

namespace rojalia {

/// The shop's tab of a tower's levels 2 to 5. Each is a crate until it is bought, and they are
/// bought in order.
class TiendaTorres : public Tienda {
 public:
  TiendaTorres(engine::Group& root, Servicios& servicios, BarraSuperior& barra, TipoTorre tipo);

 private:
  [[nodiscard]] const datosInfo::ArticuloTorre& datosDe(std::size_t articulo) const;
  [[nodiscard]] bool comprado(std::size_t articulo) const;
  [[nodiscard]] bool bloqueado(std::size_t articulo) const;

  void colocarTorre(std::size_t articulo);
  void colocarCaja(std::size_t articulo);
  void mostrarInfo(std::size_t articulo) override;

  void abrirItemTorre(std::size_t articulo);
  void pagarTorre(Dialogo& dialogo, std::size_t articulo);
  void ofrecerPacks(Dialogo& dialogo, Divisa divisa);
  void colocarTorreComprada(std::size_t articulo);

  Progreso& progreso_;
  BarraSuperior& barra_;
  Idioma idioma_;
  TipoTorre tipo_;
  /// The highest level owned.
  int nivel_;
  std::array<engine::Handle<engine::Picture>, datosInfo::kNumArticulos> cajas_;
};

}  // namespace rojalia

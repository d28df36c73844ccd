#pragma once

#include <variant>

#include "game/common/servicios.h"
#include "game/menus/toolkit/barra_superior.h"

namespace rojalia {

enum class PaginaTpad { Secciones, Torres, Packs };

/// A tab of the shop: the packs of a currency, or the levels of a tower.
using PestanaTienda = std::variant<Divisa, TipoTorre>;

/// The ways into, between and out of the tower menu and the shop, which take each other's place.
class PantallasTableta {
 public:
  PantallasTableta(Servicios& servicios, BarraSuperior& barra)
      : servicios_(servicios), barra_(barra) {}

  void abrirTpad(PaginaTpad pagina, double fundidoMs = 0) const;
  void abrirTienda(const PestanaTienda& pestana, double fundidoMs = 0) const;
  void salir() const;

 private:
  Servicios& servicios_;
  BarraSuperior& barra_;
};

}  // namespace rojalia

#pragma once

#include <cstddef>

#include "engine/scenes/scene.h"
#include "game/menus/shop/carrusel.h"
#include "game/menus/shop/paneles_articulo.h"
#include "game/menus/shop/pantallas_tableta.h"

namespace rojalia {

/// What all tabs of the shop have: the tablet, the carousel with its panels, Back and Exit.
class Tienda : public engine::Scene {
 protected:
  /// Back leads to `paginaVolver` of the tower menu, wherever the player came from.
  Tienda(engine::Group& root, Servicios& servicios, BarraSuperior& barra, PaginaTpad paginaVolver);

  /// Fills the panels, which are empty.
  virtual void mostrarInfo(std::size_t articulo) = 0;

  /// Builds the panels afresh for the item in view.
  void cambiarItem();
  /// Back and Exit do nothing until then.
  void activarBotones() { esquinas_.setInputEnabled(true); }

  [[nodiscard]] const PantallasTableta& pantallas() const { return pantallas_; }
  [[nodiscard]] Botonera& botonera() { return botonera_; }
  [[nodiscard]] Carrusel& carrusel() const { return carrusel_; }
  [[nodiscard]] PanelesArticulo& paneles() const { return paneles_; }

 private:
  PantallasTableta pantallas_;
  Botonera botonera_;
  engine::Group& tableta_;
  Carrusel& carrusel_;
  PanelesArticulo& paneles_;
  Lienzo& esquinas_;
};

}  // namespace rojalia

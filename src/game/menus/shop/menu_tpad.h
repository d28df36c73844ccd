#pragma once

#include "engine/scenes/scene.h"
#include "game/menus/shop/pantallas_tableta.h"
#include "game/menus/toolkit/boton.h"

namespace rojalia {

/// The tower menu: three pages of buttons that lead to the shop's tabs.
class MenuTpad : public engine::Scene {
 public:
  /// The sections page is the way in from the main menu, so there the tablet zooms in first.
  MenuTpad(engine::Group& root, Servicios& servicios, BarraSuperior& barra, PaginaTpad pagina);

  void didShow() override { montarTpad(); }

 private:
  void montarTpad();
  void encender();

  void mostrarPagina(PaginaTpad pagina);
  void mostrarSecciones();
  void mostrarTorres();
  void mostrarPacks();
  void dejarPagina(Accion despues);
  void irAPagina(PaginaTpad pagina);
  void volverSecciones();
  void enlazarConTienda(Boton& boton, const PestanaTienda& pestana);

  void confirmarDesbloqueo(Boton& boton, TipoTorre tipo);
  [[nodiscard]] bool pagarDesbloqueo(TipoTorre tipo);

  PantallasTableta pantallas_;
  Progreso& progreso_;
  BarraSuperior& barra_;
  Idioma idioma_;
  PaginaTpad paginaInicial_;
  double escalaInicial_;
  Botonera botonera_;
  Lienzo& esquinas_;
  Boton& atras_;
  Boton& salir_;
  engine::Group& tableta_;
  engine::Handle<engine::Picture> escenario_;
  engine::Handle<engine::Group> pagina_;
};

}  // namespace rojalia

#pragma once

#include <optional>

#include "engine/scenes/scene.h"
#include "game/common/servicios.h"
#include "game/menus/opciones/panel_opciones.h"
#include "game/menus/toolkit/barra_superior.h"
#include "game/menus/toolkit/dialogo.h"

namespace rojalia {

/// The hub of the game, from which the level select, the tower menu and the shop open.
class MenuPrincipal : public engine::Scene {
 public:
  MenuPrincipal(engine::Group& root, Servicios& servicios,
                const ParametrosMenuPrincipal& parametros);

  void willShow() override;
  void willHide() override;
  bool onKey(const engine::KeyEvent& evento) override;

 private:
  void iniciarAudio();
  Boton& crearBotonJugar();
  Boton& crearBotonTpad();
  void crearBotonesDepuracion();
  void iniciarTutorial();

  void abrirNiveles(std::optional<int> mundo);
  void abrirTpad();
  void abrirTienda(Divisa divisa);
  void abrirOpciones();
  void confirmarSalida();

  Servicios& servicios_;
  ParametrosMenuPrincipal parametros_;
  Botonera botonera_;
  Lienzo& botones_;
  Boton& jugar_;
  Boton& tpad_;
  PanelOpciones& opciones_;
  /// Gone from the moment a level is chosen, when the menu takes no more input.
  BarraSuperior& barra_;
  engine::Handle<Dialogo> dialogoSalida_;
};

}  // namespace rojalia

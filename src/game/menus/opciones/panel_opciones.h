#pragma once

#include "engine/ports/device.h"
#include "game/common/idioma.h"
#include "game/menus/opciones/enlaces.h"
#include "game/menus/toolkit/boton.h"
#include "game/menus/toolkit/lienzo.h"
#include "game/store/progreso.h"

namespace rojalia {

/// The volume sliders and the credits and share buttons, of the main menu and of the pause. It is
/// built hidden, and stores the volumes each time it closes.
class PanelOpciones : public Lienzo {
 public:
  static constexpr double kFundidoMs = 100;

  struct Acciones {
    /// Runs as the panel starts to fade out.
    Accion alCerrar;
    /// Hears true as the credits open, and false as they close.
    std::function<void(bool)> conCreditos = [](bool) {};
  };

  PanelOpciones(engine::Stage& stage, Botonera& botonera, Progreso& progreso,
                engine::Device& device, Ambito ambito, Acciones acciones);

  void abrir();

 private:
  void crearDeslizador(std::string_view rotulo, double y, int porcentaje,
                       std::function<void(int)> alSoltar);
  void mostrarCreditos();
  void cerrarOpciones();

  Botonera& botonera_;
  Progreso& progreso_;
  Idioma idioma_;
  Ambito ambito_;
  Acciones acciones_;
  Volumenes volumenes_;
};

}  // namespace rojalia

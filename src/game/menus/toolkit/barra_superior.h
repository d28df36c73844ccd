#pragma once

#include <array>
#include <functional>

#include "engine/display/text.h"
#include "game/content/divisa.h"
#include "game/menus/toolkit/boton.h"
#include "game/menus/toolkit/lienzo.h"
#include "game/store/progreso.h"

namespace rojalia {

/// The main menu's options button and counters. It stays above the menu's overlays, and is all
/// that they need of the menu.
class BarraSuperior : public Lienzo {
 public:
  /// How far down the screen it reaches, in the design pixels of a canvas fitted to the width.
  static constexpr double kAlto = 150;

  struct Acciones {
    Accion abrirOpciones;
    std::function<void(Divisa)> abrirTienda;
  };

  BarraSuperior(engine::Stage& stage, Botonera& botonera, Progreso& progreso,
                const Acciones& acciones);

  /// Arms its three buttons. Whatever the menu opens does so as it closes.
  void activarPlus();
  void desactivarPlus();
  void recolocarDatos(Divisa divisa, int saldo);
  /// Takes the bar away, on leaving for a level.
  void quitarDatos() { remove(); }

  // What the tour points at.
  [[nodiscard]] const engine::Node& opciones() const { return opciones_; }
  [[nodiscard]] const engine::Node& estrellas() const { return estrellas_; }
  [[nodiscard]] const engine::Node& contador(Divisa divisa) const;

 private:
  struct Contador {
    engine::Group& grupo;
    engine::Text& cifra;
    Boton& plus;
  };

  engine::Group& crearEstrellas(const EstrellasNiveles& estrellas);
  Contador crearContador(Divisa divisa, Botonera& botonera, const Acciones& acciones);

  Boton& opciones_;
  engine::Group& estrellas_;
  /// In the order of `kDivisas`.
  std::array<Contador, kDivisas.size()> contadores_;
};

}  // namespace rojalia

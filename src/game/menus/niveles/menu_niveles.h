#pragma once

#include <optional>

#include "engine/scenes/scene.h"
#include "game/common/servicios.h"
#include "game/menus/toolkit/barra_superior.h"

namespace rojalia {

/// The level select: three layers shown one at a time, for the world, the level and the difficulty.
class MenuNiveles : public engine::Scene {
 public:
  /// With a world, it opens on that world's levels.
  MenuNiveles(engine::Group& root, Servicios& servicios, BarraSuperior& barra,
              std::optional<int> mundo);

  void willShow() override;
  void didShow() override;

 private:
  void mostrarNiveles(int mundo);
  void mostrarDificultad(int nivel);
  /// Swaps a layer for a new one, and gives that one a button that leads back.
  void avanzar(Lienzo& anterior, Lienzo& nueva);
  void volverPantalla(Lienzo& actual, Lienzo& anterior);
  void jugarNivel(const ParametrosPartida& partida);
  void salirNiveles();

  engine::Director& director_;
  Navegador& navegador_;
  BarraSuperior& barra_;
  Idioma idioma_;
  std::optional<int> mundoInicial_;
  EstrellasNiveles estrellasNivel_;
  Botonera botonera_;
  engine::Group& capas_;
  Lienzo& tiraMundos_;
  engine::Handle<Lienzo> paginaNiveles_;
  Boton& salir_;
};

}  // namespace rojalia

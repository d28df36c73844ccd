#pragma once

#include "engine/core/screen.h"
#include "engine/display/group.h"
#include "game/battle/field/encuadre.h"
#include "game/common/presentador.h"

namespace rojalia {

/// What the tutorial's places are worked out from.
struct EscalasTutorial {
  EscalasTutorial(const engine::Screen& screen, const Encuadre& encuadre);

  /// Units of the screen layer for each unit of the HUD.
  double hud;
  /// 1 on a 4:3 screen and 0.75 on a 16:9 one.
  double aspecto;
  /// That of a ring in the world.
  double anillo;
  /// The size of the screen in the screen layer, which is always as high as the design canvas.
  engine::Vec2 pantalla;
};

/// A hand, and the info box beside it.
struct Indicacion {
  enum class Capa { Pantalla, Mundo };

  Capa capa;
  Sentido sentido;
  engine::Vec2 mano;
  /// From the hand to the centre of the box.
  engine::Vec2 cuadro;
};

/// All that the battle tutorial draws: a layer that fits the screen, with the veil, and above it
/// one that lies exactly over the world. The camera must stand still while they are there.
class CapasTutorial : public engine::Group {
 public:
  CapasTutorial(engine::Stage& stage, const Encuadre& encuadre, Idioma idioma);

  [[nodiscard]] const EscalasTutorial& escalas() const { return escalas_; }
  [[nodiscard]] Presentador& presentador() { return presentador_; }
  /// For what a step shows above the veil, in the coordinates of the HUD or of the world.
  [[nodiscard]] engine::Group& sobreHud() const { return sobreHud_; }
  [[nodiscard]] engine::Group& sobreMundo() const { return sobreMundo_; }
  /// A new group above the veil, with the coordinates of a ring around that slot.
  [[nodiscard]] engine::Group& crearAnillo(engine::Vec2 hueco) const;

  /// Hides any other hand.
  void senalar(const Indicacion& indicacion);
  /// Takes away the hands and all that the steps have put above the veil.
  void despejar();

 private:
  EscalasTutorial escalas_;
  engine::Group& grupoTutorial_;
  engine::Group& grupoTutorialMundo_;
  Presentador presentador_;
  engine::Group& sobreHud_;
  engine::Group& sobreMundo_;
};

}  // namespace rojalia

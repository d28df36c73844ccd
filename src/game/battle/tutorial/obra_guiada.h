#pragma once

#include "game/battle/aviso.h"
#include "game/battle/rings/menu_torres.h"
#include "game/battle/tutorial/capas_tutorial.h"
#include "game/battle/tutorial/guion.h"

namespace rojalia {

/// Leads the player through the real build ring, which opens under the veil. One thing at a time
/// stands above the veil and takes a tap: the slot, a copy of the type's button, the accept button.
class ObraGuiada {
 public:
  ObraGuiada(CapasTutorial& capas, const Campo& campo, Defensa& defensa, MenuTorres& menuTorres);

  /// After the first and the second tap.
  Aviso<> alAvanzar;
  /// After the third, with the tower built.
  Aviso<> alTerminar;

  void empezar(const guion::Obra& obra);

 private:
  void sacarHueco();
  void devolverHueco();
  void ofrecerTorre();
  void pedirConfirmacion();
  [[nodiscard]] Hueco& hueco() const;
  void senalar(engine::Vec2 avanceMano, engine::Vec2 cuadro);

  CapasTutorial& capas_;
  const Campo& campo_;
  Defensa& defensa_;
  MenuTorres& menuTorres_;
  guion::Obra obra_{};
  engine::Handle<engine::Group> anillo_;
};

}  // namespace rojalia

/*
 * Declares the scene that owns the pieces of a battle by value and lends them to each other by
 * reference. Their order here is therefore part of the design: members are built from top to
 * bottom and destroyed from bottom to top, so each must stand below those it refers to.
 */
#pragma once

#include <iosfwd>
#include <vector>

#include "engine/display/preload.h"
#include "engine/scenes/scene.h"
#include "game/battle/attacks/ataques.h"
#include "game/battle/enemies/oleadas.h"
#include "game/battle/field/camara.h"
#include "game/battle/match/arbitro.h"
#include "game/battle/match/pausa.h"
#include "game/battle/rings/menu_torres.h"
#include "game/battle/sound/ambiente.h"
#include "game/battle/towers/defensa.h"
#include "game/common/servicios.h"

namespace rojalia {

// The scene only holds pointers to these two, so their headers are needed just in the source file.
class Grabadora;
class Hud;

/// The battle scene. It builds the pieces of one battle, each after those that it uses, and
/// connects them; the rules are all theirs.
class MainGame : public engine::Scene {
 public:
  MainGame(engine::Group& root, Servicios& servicios, const ParametrosPartida& partida);

  void didShow() override;
  void willHide() override;
  bool onKey(const engine::KeyEvent& tecla) override;
  [[nodiscard]] bool wantsMultitouch() const override { return !equipo_.isSimulator; }

  // For tests and tools. No piece of the battle is given the scene.
  [[nodiscard]] const InfoNivel& infoNivel() const { return infoNivel_; }
  [[nodiscard]] const RelojBatalla& reloj() const { return reloj_; }
  [[nodiscard]] const Campo& campo() const { return campo_; }
  // The initialiser of imagenes_ already calls this, so camara_ must be built by then.
  [[nodiscard]] const Encuadre& encuadre() const { return camara_.encuadre(); }
  [[nodiscard]] const std::vector<Camino>& caminos() const { return caminos_; }
  [[nodiscard]] const Colisiones& colisiones() const { return colisiones_; }
  [[nodiscard]] const MenuTorres& menuTorres() const { return menuTorres_; }
  // This and the three below give write access, so a caller can change the battle while it runs.
  [[nodiscard]] Marcador& marcador() { return marcador_; }
  [[nodiscard]] Horda& horda() { return horda_; }
  [[nodiscard]] Oleadas& oleadas() { return oleadas_; }
  [[nodiscard]] Defensa& defensa() { return defensa_; }

 private:
  // Pressing it again is harmless: pausarPartida does nothing while the battle is frozen or
  // pausing is forbidden.
  void teclaAtras() { pausa_.pausarPartida(); }
  void conectarCampo();
  void montarPartida(std::ostream& consola);
  void conectarPartida();
  void construirMenu();
  void comprobarTutorial();
  void montarGrabadora(std::ostream& consola);

  // A copy, because comprobarTutorial reads it after the constructor has returned.
  ParametrosPartida partida_;
  Progreso& progreso_;
  Idioma idioma_;
  // It refers into the shared content, which has to outlive the scene.
  const InfoNivel& infoNivel_;
  NivelesTorres nivelesTorres_;
  const engine::DeviceFacts& equipo_;
  // Declared ahead of all that run by it, so it is also destroyed after them.
  RelojBatalla reloj_;

  Campo campo_;
  Camara camara_;
  std::vector<Camino> caminos_;
  engine::Preloaded imagenes_;
  FabricaSprites sprites_;
  Efectos efectos_;
  SonidoBatalla sonido_;
  Ambiente ambiente_;

  Colisiones colisiones_;
  Horda horda_;
  Oleadas oleadas_;

  Marcador marcador_;
  Botin botin_;
  // It must precede arbitro_, which receives it as the controls to hand to the result overlays.
  Pausa pausa_;
  Arbitro arbitro_;

  // defensa_ is built from it, and it refers in turn to the effects, the sound, the horde and the
  // clock above.
  Arsenal arsenal_;
  Defensa defensa_;
  MenuTorres menuTorres_;

  /// A battle has one of the two.
  Hud* hud_ = nullptr;
  // Stays null in a played battle; onKey relies on that.
  Grabadora* grabadora_ = nullptr;
};

}  // namespace rojalia

/*
 * Plays a new player's first session by taps alone: the menu tutorial, the battle tutorial and
 * then level 1 to its victory. The saved tutorial phase goes from Menu to Batalla to Terminado,
 * and each stage depends on the one before it. Helpers wait for money or for dialogue lines, so
 * the battle runs at its own pace.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/menus/overlays/ganada.h"
#include "game/menus/principal/menu_principal.h"
#include "support/battle_taps.h"
#include "support/menu_taps.h"
#include "support/tutorial_taps.h"

namespace rojalia {
namespace {

constexpr double kLimiteMs = 200'000;

/// Whoever ran on behind the dialogue would take lives from a player who cannot act.
void followBattleTutorial(Rig& rig) {
  MainGame& juego = battle(rig);
  const auto corre = [](const EnemigoRef& enemigo) { return enemigo->figura().isVisible(); };
  // The bound ends the loop if the dialogue never closes; the phase check in the test then fails.
  // Enemies are checked before each tap, while the line is still on screen.
  for (int linea = 0; linea < 100 && showsLine(rig); ++linea) {
    EXPECT_TRUE(std::ranges::none_of(juego.horda().pendientes(), corre))
        << "wave " << juego.oleadas().oleadaActual() << " is not over";
    nextLine(rig);
  }
}

void saveUpAndBuild(Rig& rig, int hueco, TipoTorre tipo) {
  const Marcador& marcador = battle(rig).marcador();
  // Tapping before the money is there would find the button grey, so the wait comes first.
  rig.waitUntil([&] { return marcador.recursosActuales() >= torres::recursos(tipo); }, kLimiteMs);
  EXPECT_TRUE(buildTower(rig, hueco, tipo));
}

TEST(PrimeraVez, ANewPlayerFollowsBothTutorialsAndWinsLevel1ByTapsAlone) {
  Rig rig({.tutorial = std::nullopt});
  rig.juego().arrancar();
  rig.waitFor<MenuPrincipal>();
  EXPECT_EQ(rig.progreso().tutorial(), FaseTutorial::Menu);
  followTutorial(rig);
  EXPECT_EQ(rig.progreso().tutorial(), FaseTutorial::Batalla);

  openWorld(rig, 1);
  enterLevel(rig, {.nivel = 1});
  followBattleTutorial(rig);
  EXPECT_EQ(rig.progreso().tutorial(), FaseTutorial::Terminado);
  EXPECT_EQ(battle(rig).oleadas().oleadaActual(), 6);

  tapSpeed(rig);
  saveUpAndBuild(rig, 3, TipoTorre::Metralleta);
  saveUpAndBuild(rig, 8, TipoTorre::Area);
  rig.waitFor<Ganada>(kLimiteMs);
  // The first entry belongs to level 1, the level just won.
  EXPECT_EQ(rig.progreso().estrellas().front(), kEstrellasNormal);
}

}  // namespace
}  // namespace rojalia

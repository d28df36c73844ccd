/*
 * Plays the game from the main menu through battles and back, with touches on the real scenes. The
 * helpers each begin from a given state, a running battle or an overlay with its exit button, and
 * return once the next scene or overlay has arrived, so they can be chained. The first journey
 * checks that money, volumes and unlocked levels carry over from scene to scene; the second, that
 * a restart and an exit keep the level's context.
 */
#include <gmock/gmock.h>

#include "game/menus/niveles/menu_niveles.h"
#include "game/menus/overlays/ganada.h"
#include "game/menus/overlays/perdida.h"
#include "support/battle_taps.h"
#include "support/menu_taps.h"

namespace rojalia {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

// An upper limit of ten simulated minutes; the wait ends as soon as the overlay appears.
constexpr double kPartidaEnteraMs = 600'000;
// Just past the 2350 ms after which the overlays show the gains added to the totals.
constexpr double kResultadoMs = 2500;

void reiniciarDesdeLaPausa(Rig& rig) {
  tapPause(rig);
  tapText(rig, "Reiniciar");
  rig.waitFor<MainGame>();
}

// Needs an overlay with its exit button in Spanish, be it the pause, a victory or a defeat. The
// last wait lets the level menu finish coming in.
void salirAlMenu(Rig& rig) {
  tapText(rig, "Salir");
  rig.waitFor<MenuNiveles>();
  rig.wait(1200);
}

/// Fills the slots in turn, as fast as the money allows.
void defenderHastaGanar(Rig& rig) {
  constexpr std::array kTorres{TipoTorre::Metralleta, TipoTorre::Chorro,    TipoTorre::Area,
                               TipoTorre::Mortero,    TipoTorre::Misil,     TipoTorre::Metralleta,
                               TipoTorre::Area,       TipoTorre::Metralleta};
  tapStart(rig);
  tapSpeed(rig);
  int hueco = 1;
  // Each tower is tried every two seconds until it can be built. Once an overlay has ended the
  // battle the inner loop stops at once, so the towers left over are skipped and the wait below
  // decides whether it was a victory.
  for (const TipoTorre tipo : kTorres) {
    while (!rig.director().overlay() && !buildTower(rig, hueco, tipo)) rig.wait(2000);
    ++hueco;
  }
  rig.waitFor<Ganada>(kPartidaEnteraMs);
  rig.wait(kResultadoMs);
}

TEST(Recorrido, APlayerPausesRestartsWinsAndLosesByTouchesAlone) {
  Rig rig;
  rig.openMenu();
  openWorld(rig, 1);
  enterLevel(rig, {.nivel = 1});
  EXPECT_FALSE(rig.showsPicture("principal/"));

  tapStart(rig);
  tapPause(rig);
  tapText(rig, "Opciones");
  const Vec2 pomo = rig.picture("botonbarra").boundsOnStage().centre();
  // The lookup yields the effects knob here, as the volumes below show. The drag ends at the right
  // edge of the screen, beyond the bar, and the volume stops at 100.
  rig.drag(pomo, {rig.servicios().layout.visible.x, pomo.y});
  closeOptions(rig);
  EXPECT_EQ(rig.progreso().volumenes(), (Volumenes{.musica = 70, .efectos = 100}));
  tapText(rig, "Reanudar");
  EXPECT_TRUE(buildTower(rig, 1, TipoTorre::Misil));

  reiniciarDesdeLaPausa(rig);
  // The starting money is back in full, although a tower was bought before the restart.
  EXPECT_THAT(rig.texts(), Contains("900"));
  defenderHastaGanar(rig);
  // Read from the store, then looked for on the result and in the level menu, so that both must
  // agree with what was saved.
  const std::string monedas = std::to_string(rig.progreso().saldo(Divisa::Monedas));
  EXPECT_THAT(rig.texts(), Contains(monedas));

  salirAlMenu(rig);
  EXPECT_THAT(rig.texts(), IsSupersetOf({monedas, std::string("nivel 2")}));
  EXPECT_EQ(rig.pictures("candado").size(), 3U);
  EXPECT_EQ(rig.mixer().playing(1), "audio/musica/menu.mp3");
  EXPECT_DOUBLE_EQ(rig.mixer().volume(1), 0.7);

  enterLevel(rig, {.nivel = 2});
  tapStart(rig);
  tapSpeed(rig);
  // No tower is built on level 2, so the battle is lost. The defeat must leave the same three
  // padlocks as before.
  rig.waitFor<Perdida>(kPartidaEnteraMs);
  rig.wait(kResultadoMs);
  salirAlMenu(rig);
  EXPECT_EQ(rig.pictures("candado").size(), 3U);
}

TEST(Recorrido, ARestartKeepsLevelAndDifficultyAndExitLeadsBackToTheirWorld) {
  Rig rig;
  // Victories written straight to the store open world 2 and level 7 on Experto without playing
  // the levels before it.
  for (const int nivel : {5, 6, 7}) rig.progreso().guardarVictoria(nivel, {.estrellas = 3});
  rig.openMenu();
  openWorld(rig, 2);
  enterLevel(rig, {.nivel = 7, .dificultad = Dificultad::Experto});
  reiniciarDesdeLaPausa(rig);

  constexpr double kDineroExperto = 2.2;
  // The cast cuts the fraction off, so 1001.9 would be shown as 1001.
  const auto dinero = static_cast<int>(battle(rig).infoNivel().recursos * kDineroExperto);
  EXPECT_TRUE(rig.showsPicture("escenario7"));
  EXPECT_THAT(rig.texts(), Contains(std::to_string(dinero)));

  tapPause(rig);
  salirAlMenu(rig);
  EXPECT_THAT(rig.texts(), IsSupersetOf({"nivel 6", "nivel 10"}));
}

}  // namespace
}  // namespace rojalia

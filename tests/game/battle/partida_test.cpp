/*
 * Plays battles to their end, to a pause or to an early exit, and checks the result shown, the
 * rewards stored and what is left running. Batalla supplies the game and its rig; a test decides
 * the battle with ganar, by killing enemies, by letting them escape or by taking lives away. The
 * result opens some frames after the decision, so several tests act within that gap and then wait
 * past it. Progress, mixer and scheduler are reached through the rig and can be read after the
 * battle has closed, which is how leftovers show.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <set>
#include <string>

#include "batalla.h"
#include "game/menus/overlays/ganada.h"
#include "game/menus/overlays/pause.h"
#include "game/menus/overlays/perdida.h"
#include "game/menus/principal/menu_principal.h"

namespace rojalia {
namespace {

// Twelve minutes, or 720,000 ms, as the limit for waits that may span a whole level.
constexpr double kMsDeUnNivel = 12 * 60'000;

TEST(Partida, LevelOneIsWonByTapsAloneWithTheTowersOfANewPlayer) {
  using enum TipoTorre;
  const std::pair<int, TipoTorre> plan[] = {{1, Metralleta}, {7, Chorro},     {6, Metralleta},
                                            {2, Area},       {8, Mortero},    {4, Misil},
                                            {3, Metralleta}, {5, Metralleta}, {9, Metralleta}};
  Rig rig;
  rig.openBattle();
  tapStart(rig);
  tapSpeed(rig);
  const Marcador& marcador = battle(rig).marcador();
  // Towers are bought in list order, and one that cannot be paid for yet holds back those after
  // it, so reordering the plan changes how the level is defended.
  for (const auto& [numero, tipo] : plan) {
    const int precio = torres::recursos(tipo);
    rig.waitUntil([&] { return marcador.recursosActuales() >= precio; }, kMsDeUnNivel);
    ASSERT_TRUE(buildTower(rig, numero, tipo)) << numero;
  }

  rig.waitFor<Ganada>(kMsDeUnNivel);
  EXPECT_GE(rig.progreso().estrellas().at(0), 2);
  EXPECT_GT(rig.progreso().saldo(Divisa::Monedas), 1000);
}

TEST(Partida, AnUndefendedBattleIsLostOnceAndPaysForTheTimePlayed) {
  Batalla batalla({.dificultad = Dificultad::Experto});
  Rig& rig = batalla.rig;
  EXPECT_TRUE(rig.showsText("1980"));
  tapSpeed(rig);
  tapStart(rig);

  const int frames =
      rig.waitUntil([&] { return batalla.juego.marcador().vidaJugador() == 0; }, kMsDeUnNivel);
  // The defeat is already decided here, so neither the pause button nor the back key may delay the
  // result, due 36 frames later.
  tapPause(rig);
  EXPECT_TRUE(rig.press(engine::Key::Back));
  EXPECT_EQ(rig.waitUntil([&] { return rig.director().overlay() != nullptr; }), 36);
  // Kept to compare addresses: after a long wait and a late win, the same overlay must still be
  // showing, not a second result.
  const Perdida* resultado = rig.showing<Perdida>();
  rig.wait(20'000);
  batalla.ganar();
  rig.wait(3000);

  EXPECT_EQ(rig.showing<Perdida>(), resultado);
  EXPECT_EQ(batalla.sonados("derrota"), 1);
  // On expert a full block of 25 frames pays 3 coins, and the integer division drops the rest:
  // 1010 frames make 40 blocks and 120 coins.
  EXPECT_EQ(rig.progreso().saldo(Divisa::Monedas), 3 * (frames / 25));
  EXPECT_EQ(rig.progreso().estrellas().at(0), 0);
}

TEST(Partida, TheLastEnemysEscapeWinsUnlessItTakesTheLastLife) {
  for (const int vidas : {2, 1}) {
    Batalla batalla;
    const EnemigoRef ultimo = batalla.soltar(kCabezon, {}, 60);
    // Walks over a copy, as killing an enemy may change the horde's own list.
    for (const EnemigoRef& otro : std::vector(batalla.juego.horda().pendientes())) {
      if (otro != ultimo) batalla.derribar(otro);
    }
    // Leaves 2 or 1 of the 20 lives, and the escape costs one. From 2 to 1 is a win with one star;
    // from 1 to 0 is a defeat with none, hence vidas - 1 below.
    batalla.juego.marcador().restarVida(20 - vidas);
    batalla.rig.wait(4000);

    EXPECT_EQ(batalla.rig.showing<Ganada>() != nullptr, vidas == 2);
    EXPECT_EQ(batalla.rig.showing<Perdida>() != nullptr, vidas == 1);
    EXPECT_EQ(batalla.rig.progreso().estrellas().at(0), vidas - 1);
  }
}

TEST(Partida, ADestroyedTruckWinsNothingWhileItsCargoIsDue) {
  Batalla batalla;
  batalla.soltar(kCamion);
  for (const EnemigoRef& enemigo : std::vector(batalla.juego.horda().pendientes())) {
    batalla.derribar(enemigo);
  }
  // Long enough for the cargo to start leaving the wreck; units still due or still walking keep
  // the battle undecided.
  batalla.rig.wait(6000);
  EXPECT_EQ(batalla.rig.director().overlay(), nullptr);

  batalla.ganar();
  batalla.rig.waitFor<Ganada>();
}

TEST(Partida, OnceDecidedItCannotBePausedAndTheWinIsStored) {
  Batalla batalla;
  Rig& rig = batalla.rig;
  batalla.ganar();

  tapPause(rig);
  EXPECT_TRUE(rig.press(engine::Key::Back));
  // The pause and the back key came after the win, so the result still opens on the 90th frame.
  EXPECT_EQ(rig.waitUntil([&] { return rig.director().overlay() != nullptr; }), 90);
  rig.waitFor<Ganada>();
  EXPECT_TRUE(rig.press(engine::Key::Back));

  rig.waitUntil([&] { return rig.showsText("+ 960"); });
  EXPECT_EQ(rig.progreso().saldo(Divisa::Monedas), 960);
  EXPECT_EQ(rig.progreso().saldo(Divisa::Diamantes), 2);
  EXPECT_EQ(rig.progreso().estrellas().at(0), 3);
}

TEST(Partida, ARingLeftOpenClosesWhenTheBattleIsDecided) {
  Batalla batalla;
  openRing(batalla.rig, 1);
  batalla.ganar();
  batalla.rig.waitUntil(
      [&] { return batalla.juego.menuTorres().estado() == Anillo::Estado::Quitado; });
  batalla.rig.waitFor<Ganada>();
  // Looked at again because the ring must stay away once the result is up.
  EXPECT_EQ(batalla.juego.menuTorres().estado(), Anillo::Estado::Quitado);
}

TEST(Partida, ARewardThatCouldNotBeStoredIsShownAsNoGain) {
  for (const bool gana : {true, false}) {
    Batalla batalla;
    Rig& rig = batalla.rig;
    // With the documents folder gone, progress cannot be written, and both endings have to report
    // no gain.
    std::filesystem::remove_all(rig.device().facts().documents);
    if (gana) {
      batalla.ganar();
    } else {
      tapStart(rig);
      // A defeat pays for the time played, so some time has to pass first, or a gain of 0 could be
      // the plain truth.
      rig.wait(2000);
      batalla.juego.marcador().restarVida(19);
      batalla.soltar(kCabezon, {}, 60);
    }

    // Gathers the gains shown in all the frames, so a counter that rose even briefly would add a
    // second element and fail the test.
    std::set<std::string> ganancias;
    rig.betweenFrames([&] {
      for (const std::string& texto : rig.texts()) {
        if (texto.starts_with("+ ")) ganancias.insert(texto);
      }
    });
    rig.wait(10'000);
    EXPECT_THAT(ganancias, testing::ElementsAre("+ 0")) << gana;
  }
}

TEST(Pausa, HidesAndHoldsTheEnemiesAndResumesAtTheSameSpeedEvenIfAskedTwice) {
  Batalla batalla;
  Rig& rig = batalla.rig;
  const EnemigoRef enemigo = batalla.soltar(kCabezon);
  tapSpeed(rig);

  tapPause(rig);
  const Vec2 antes = enemigo->posicion();
  const Pause* pausa = rig.showing<Pause>();
  // Back is consumed during the pause, yet it neither resumes nor opens a second overlay, hence
  // the same address and position below.
  EXPECT_TRUE(rig.press(engine::Key::Back));
  rig.wait(1000);
  EXPECT_EQ(rig.showing<Pause>(), pausa);
  EXPECT_EQ(enemigo->posicion(), antes);
  EXPECT_TRUE(rig.sprites("correr").empty());

  batalla.pulsar("Reanudar");
  EXPECT_EQ(batalla.juego.reloj().velocidadJuego(), 2);
  EXPECT_EQ(rig.sprites("correr").size(), 1U);
  EXPECT_LT(rig.picture("rewind").scale().x, rig.picture("pause.png").scale().x);
}

TEST(Pausa, TheBackKeyPausesOnlyWhereThePlatformHasOne) {
  using enum engine::Platform;
  for (const auto& [plataforma, conTecla] :
       {std::pair{Android, true}, {Desktop, true}, {Ios, false}}) {
    SCOPED_TRACE(indice(plataforma));
    Batalla batalla({}, {.platform = plataforma});
    Rig& rig = batalla.rig;
    // Without a back key the press is reported as unused, and the clock must go on running.
    EXPECT_EQ(rig.press(engine::Key::Back), conTecla);
    rig.settle();
    EXPECT_EQ(batalla.juego.reloj().enPausa(), conTecla);
    EXPECT_EQ(rig.showing<Pause>() != nullptr, conTecla);
  }
}

/// Every kind of tower firing at a truck and a laughing giant, in the middle of a wave.
void armarJaleo(Batalla& batalla) {
  int numero = 0;
  for (const TipoTorre tipo : kTiposTorre) {
    // One slot for each kind of tower, so the list needs at least as many numbers as kTiposTorre
    // has kinds.
    constexpr int kJuntos[] = {1, 2, 6, 7, 8};
    batalla.juego.defensa().colocarTorre(slot(batalla.rig, kJuntos[numero++]), tipo, 2);
  }
  tapStart(batalla.rig);
  batalla.soltar(kCamion, {250, 0});
  batalla.soltar(kGigante, {250, 0});
  batalla.rig.wait(5800);
}

TEST(Partida, LeavingInMidWaveLeavesNothingBehind) {
  // A second rig resting in the menu gives the number of scheduler jobs to expect after leaving.
  Rig reposo;
  reposo.openMenu({.mundo = 1});
  reposo.wait(3000);

  Batalla batalla;
  Rig& rig = batalla.rig;
  armarJaleo(batalla);
  // Weak on purpose: an owning reference here would keep the enemy alive and make the last check
  // fail.
  const std::weak_ptr<RegistroEnemigo> enemigo = batalla.juego.horda().pendientes().back();
  const engine::Handle<FiguraEnemigo> figura = enemigo.lock()->figura();
  tapPause(rig);
  ASSERT_TRUE(rig.mixer().isPaused(kCanalCamion));
  // A laugh that is still sounding as the player leaves.
  rig.mixer().play(sonidos::kPrimeraRisa.archivo(), kCanalRisas, engine::Repeat::Forever);
  rig.tap(rig.text("Salir"));
  rig.waitUntil([&] { return batalla.juego.reloj().escenaTerminada(); });
  rig.frames(1);
  EXPECT_FALSE(figura);
  EXPECT_THAT(rig.mixer().playing(kCanalCamion), testing::IsEmpty());
  EXPECT_THAT(rig.mixer().playing(kCanalRisas), testing::IsEmpty());
  (void)rig.mixer().takePlayed();

  // The list of played sounds has just been emptied, so a battle sound that starts from now on
  // turns up in the next reading.
  rig.waitFor<MenuPrincipal>();
  rig.wait(3000);
  EXPECT_THAT(rig.mixer().takePlayed(), testing::IsSubsetOf({"menu.mp3", "hundir.wav"}));
  EXPECT_EQ(rig.stage().scheduler().jobCount(), reposo.stage().scheduler().jobCount());
  EXPECT_TRUE(enemigo.expired());
}

TEST(Partida, LeavingRightAfterTheWinOpensNoResultLater) {
  Batalla batalla;
  armarJaleo(batalla);
  batalla.ganar();
  batalla.rig.openBattle({.nivel = 6});
  // The first battle's result would be due 90 frames after its win, about 1500 ms, so three
  // seconds are enough to expose a call left behind.
  batalla.rig.wait(3000);

  EXPECT_EQ(batalla.rig.director().overlay(), nullptr);
  EXPECT_EQ(batalla.rig.mixer().playing(kCanalMusica), "audio/musica/calle.mp3");
}

TEST(Partida, ARestartBeginsAfreshInTheSameLevelAndMode) {
  Batalla batalla({.dificultad = Dificultad::Experto});
  Rig& rig = batalla.rig;
  armarJaleo(batalla);
  tapPause(rig);
  batalla.pulsar("Reiniciar");
  EXPECT_FALSE(rig.mixer().isBusy(kCanalMusica));

  // The old scene has to go first, or waitFor would be satisfied by the battle being left.
  rig.waitUntil([&] { return rig.showing<MainGame>() == nullptr; });
  rig.waitFor<MainGame>();
  EXPECT_TRUE(rig.showsText("1980") && rig.showsText("oleada : 0 / 9"));
  EXPECT_EQ(rig.mixer().playing(kCanalMusica), "audio/musica/parque.mp3");
}

}  // namespace
}  // namespace rojalia

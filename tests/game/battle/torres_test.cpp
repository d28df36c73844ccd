/*
 * Checks how towers choose a target, turn, fire and come to rest. Mira is first tried alone; after
 * that, towers are built in a whole battle and enemies are dropped at chosen places. Time is
 * measured in frames, mostly as the number that `waitUntil` returns, and shots are recognised by
 * their sounds. The last suite runs each tower and level against all the enemy classes and then
 * looks for anything left behind.
 */
#include <gmock/gmock.h>

#include "batalla.h"
#include "game/battle/towers/torreta.h"

namespace rojalia {
namespace {

using enum TipoTorre;
using testing::ElementsAre;

// Compares with the count at the moment of the call, so a shot that has already sounded does not
// end the wait.
int framesHastaSonar(Batalla& batalla, std::string_view nombre) {
  const long antes = batalla.sonados(nombre);
  return batalla.rig.waitUntil([&] { return batalla.sonados(nombre) > antes; });
}

TEST(Mira, TheTargetIsWhoeverIsNearestToItsExit) {
  Batalla batalla;
  const EnemigoRef lejos = batalla.soltar(kCabezon, {}, 900);
  const EnemigoRef igual = batalla.soltar(kCabezon, {}, 900);
  const EnemigoRef cerca = batalla.soltar(kCabezon, {}, 300);
  Mira mira;
  // The first to enter becomes the target. The second is just as far from its exit and does not
  // replace it, and the departure of `cerca`, which never entered, changes nothing.
  EXPECT_TRUE(mira.enemigoEntra(lejos));
  EXPECT_FALSE(mira.enemigoEntra(igual));
  mira.enemigoSale(*cerca);
  EXPECT_EQ(mira.objetivo(), lejos);

  // Whoever leaves, the choice is open again, and a newcomer waits for it too.
  mira.enemigoSale(*igual);
  EXPECT_FALSE(mira.enemigoEntra(cerca));
  EXPECT_EQ(mira.objetivo(), nullptr);
  EXPECT_TRUE(mira.elegirObjetivo());
  EXPECT_EQ(mira.objetivo(), cerca);

  mira.enemigoSale(*cerca);
  mira.enemigoSale(*lejos);
  // Nobody is left to choose, which is reported as false.
  EXPECT_FALSE(mira.elegirObjetivo());
}

TEST(Torre, SensesOnlyOnceItIsReadyAndForgetsWhoLeavesOrFalls) {
  const std::tuple<TipoTorre, int, int> casos[] = {
      {Misil, 1, 18}, {Metralleta, 2, 14}, {Mortero, 2, 84}};
  for (const auto& [tipo, nivel, frames] : casos) {
    Batalla batalla;
    const EnemigoRef quieto = batalla.soltar(kGigante);
    const EnemigoRef saliente = batalla.soltar(kGigante, {280, 0});
    // A reference to the tower's own queue, so the checks below see it change as the battle runs.
    const auto& cola = batalla.construir(tipo, nivel).registro().mira.colaEnemigos();
    EXPECT_EQ(batalla.rig.waitUntil([&] { return cola.size() == 2; }), frames);

    batalla.derribar(quieto);
    EXPECT_THAT(cola, ElementsAre(saliente));
    batalla.rig.waitUntil([&] { return cola.empty(); });
    // The queue emptied because the enemy walked out of range, not because it fell.
    EXPECT_TRUE(saliente->vivo());
  }
}

/// The picture that the turret shows at the end of each frame, up to the one with its next shot.
std::vector<int> framesHastaDisparar(Batalla& batalla, const Torreta& torreta) {
  const long antes = batalla.sonados("metralleta");
  std::vector<int> frames;
  batalla.rig.waitUntil([&] {
    // Recorded before the sound is checked, so the frame of the shot is in the list as well.
    // Directions count from 0 and pictures from 1.
    frames.push_back(torreta.direccion().numero + 1);
    return batalla.sonados("metralleta") > antes;
  });
  return frames;
}

TEST(Torreta, TurnsTheShortWayFiresOnTheFrameAfterItArrivesAndFollowsItsTarget) {
  Batalla batalla;
  const auto& torreta = dynamic_cast<Torreta&>(batalla.construir(Metralleta));
  batalla.rig.wait(300);
  const EnemigoRef enemigo = batalla.soltar(kGigante, {-200, -200});
  // It waits in range for the first to fall.
  batalla.soltar(kGigante, {-60, 200}, 2000);

  batalla.rig.frames(1);
  // From 25 down to 13 is 12 steps, against 20 the other way round. The repeated 13 is the frame
  // after the arrival, the one that fires.
  EXPECT_THAT(framesHastaDisparar(batalla, torreta),
              ElementsAre(25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 13));

  batalla.rig.waitUntil([&] { return enemigo->posicion().x > torreta.position().x; });
  EXPECT_EQ(torreta.direccion().numero + 1, 9);

  // A turn to a new target, once the gun has reloaded, waits as long.
  framesHastaDisparar(batalla, torreta);
  // The gun fires again on the 16th frame, so after 15 it has almost reloaded and the turn is not
  // held up by that.
  batalla.rig.frames(15);
  batalla.derribar(enemigo);
  // Passing below 1 leads to 32: 8 steps from 9 to 1 and 5 more to 28 make 13, against 19 going
  // up.
  EXPECT_THAT(framesHastaDisparar(batalla, torreta),
              ElementsAre(9, 9, 8, 7, 6, 5, 4, 3, 2, 1, 32, 31, 30, 29, 28, 28));
}

TEST(Torre, AMachineGunFiresEvery16thFrameAndAtDoubleSpeedEvery9th) {
  Batalla batalla;
  batalla.construir(Metralleta);
  batalla.soltar(kGigante);
  // Waits for a shot to start counting from, since the time to the first one also includes getting
  // ready and aiming. After the change of speed the same is done again, as that interval is partly
  // run at the old speed.
  framesHastaSonar(batalla, "metralleta");
  EXPECT_EQ(framesHastaSonar(batalla, "metralleta"), 16);
  tapSpeed(batalla.rig);
  framesHastaSonar(batalla, "metralleta");
  EXPECT_EQ(framesHastaSonar(batalla, "metralleta"), 9);
}

TEST(Torre, ASecondShotFollowsUnlessTheTowerIsSoldMeanwhile) {
  Batalla batalla;
  batalla.construir(Misil, 5);
  batalla.soltar(kGigante, {-300, 150});
  framesHastaSonar(batalla, "disparos/misil");
  EXPECT_EQ(framesHastaSonar(batalla, "disparos/misil"), 42);

  framesHastaSonar(batalla, "disparos/misil");
  batalla.juego.defensa().venderTorre(slot(batalla.rig, 1));
  batalla.rig.wait(3000);
  // Two shots of the first round and one of the second; the sale cancels the fourth, which was due
  // 42 frames later.
  EXPECT_EQ(batalla.sonados("disparos/misil"), 3);
}

TEST(Torre, AMortarThatLosesItsTargetWhileChargingFiresNothing) {
  Batalla batalla;
  batalla.construir(Mortero);
  const EnemigoRef enemigo = batalla.soltar(kGigante);
  const engine::Sprite& sprite = *batalla.rig.sprites("torres/mortero").at(0);
  batalla.rig.waitUntil([&] { return sprite.entry() == 2; });
  batalla.derribar(enemigo);
  // Longer than the 800 ms of a whole charge, so a shot that was still coming would have sounded.
  batalla.rig.wait(1000);
  EXPECT_EQ(batalla.sonados("mortero"), 0);
}

class Duelo : public testing::TestWithParam<std::tuple<TipoTorre, int>> {};

TEST_P(Duelo, TheTowerHurtsEveryClassAndFallsIdleAfterwards) {
  const auto [tipo, nivel] = GetParam();
  Batalla batalla;
  Rig& rig = batalla.rig;
  tapSpeed(rig);
  batalla.construir(tipo, nivel);
  rig.wait(1000);
  // Taken once the tower has settled and before any enemy appears, as the state that the battle
  // has to return to.
  const std::size_t enReposo = rig.stage().scheduler().jobCount();
  const std::size_t pendientes = batalla.juego.horda().pendientes().size();

  for (const ClaseEnemigo clase : kClasesEnemigo) {
    const EnemigoRef enemigo = batalla.soltar({clase, 2}, {-300, 100});
    // Also stops on death, since an enemy that falls could otherwise keep the wait going; the
    // damage is then checked on its own.
    rig.waitUntil([&] { return danioSufrido(enemigo) > 0 || !enemigo->vivo(); });
    EXPECT_GT(danioSufrido(enemigo), 0) << clave(clase);
    batalla.derribar(enemigo);
    rig.wait(1500);
  }
  rig.waitUntil([&] { return batalla.juego.horda().pendientes().size() == pendientes; }, 60'000);

  rig.waitUntil([&] { return rig.stage().scheduler().jobCount() == enReposo; });
  EXPECT_TRUE(batalla.juego.campo().grupoProyectiles().children().empty());
  EXPECT_EQ(batalla.juego.colisiones().numCuerpos(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Todos, Duelo,
                         testing::Combine(testing::ValuesIn(kTiposTorre), testing::Range(1, 6)),
                         [](const auto& caso) {
                           // Joins the type's key and the level into the name of each case, which
                           // GoogleTest requires to be unique. The range excludes its end, so the
                           // levels are 1 to 5.
                           return std::string(clave(std::get<0>(caso.param))) +
                                  std::to_string(std::get<1>(caso.param));
                         });

}  // namespace
}  // namespace rojalia

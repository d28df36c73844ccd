/*
 * Checks the battle clock by counting rig frames: how long its waits last, what a pause holds,
 * what the end drops, and how a fade runs on it. The tasks are tied to nodes on the rig's stage.
 */
#include <gtest/gtest.h>

#include "game/battle/sprites/efectos.h"
#include "game/battle/time/reloj_batalla.h"
#include "support/rig.h"

namespace rojalia {
namespace {

class RelojTest : public testing::Test {
 protected:
  int framesDeEspera(double ms) {
    bool llamada = false;
    reloj.esperar(nodo, ms, [&llamada] { llamada = true; });
    return rig.waitUntil([&llamada] { return llamada; });
  }

  // Declared before rig so that it is destroyed after it, and nodo comes last because it is made
  // from rig's stage.
  RelojBatalla reloj;
  Rig rig;
  engine::Group& nodo = rig.stage().root().add();
};

TEST_F(RelojTest, AWaitCountsFramesScaledByTheSpeed) {
  EXPECT_EQ(framesDeEspera(300), 18);
  // A frame is 1000 / 60 ms, so 40 ms are 2.4 frames, rounded up to 3; at double speed 1.2 become
  // 2. Even a wait of 0 takes one frame.
  EXPECT_EQ(framesDeEspera(40), 3);
  EXPECT_EQ(framesDeEspera(0), 1);
  reloj.setDoble(true);
  EXPECT_EQ(framesDeEspera(300), 9);
  EXPECT_EQ(framesDeEspera(40), 2);
}

TEST_F(RelojTest, ThePauseHoldsTasksAndTheEndDropsThem) {
  const std::size_t antes = rig.stage().scheduler().jobCount();
  const engine::Handle<engine::Group> movil = nodo.add();
  int pasos = 0;
  reloj.conducir(*movil, [&pasos](int velocidad) {
    pasos += velocidad;
    return engine::Step::Continue;
  });
  reloj.esperar(nodo, 300, [] { ADD_FAILURE(); });

  rig.frames(10);
  reloj.setPausa(true);
  // The 300 ms wait has 8 of its 18 frames left, so it would fail the test here if the pause did
  // not hold it.
  rig.frames(30);
  reloj.terminar();
  rig.frames(1);

  EXPECT_EQ(pasos, 10);
  EXPECT_FALSE(movil);
  EXPECT_EQ(rig.stage().scheduler().jobCount(), antes);
}

TEST_F(RelojTest, AFadeWaitsThenQuickensAfterASecond) {
  const engine::Handle<engine::Group> restos = nodo.add();
  desvanecer(reloj, *restos, {.ms = 600, .ritmo = 1});
  rig.frames(36);
  EXPECT_EQ(restos->alpha(), 1);
  rig.frames(60);
  EXPECT_DOUBLE_EQ(restos->alpha(), 0.7);
  // After 36 frames of waiting, 60 frames take off 0.3; the other 0.7 goes in 70, at twice the
  // pace.
  EXPECT_EQ(96 + rig.waitUntil([&] { return !restos; }), 166);
}

}  // namespace
}  // namespace rojalia

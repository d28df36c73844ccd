/*
 * Checks the ring of buttons that opens around a slot to build, upgrade or sell a tower. Taps go
 * through the rig as a player's would, and the results are read from the ring's state, the
 * pictures shown and the money. A ring acts only while it is fully open, in state Listo; the tests
 * also tap during opening and closing to prove that nothing happens then.
 */
#include <gtest/gtest.h>

#include "batalla.h"

namespace rojalia {
namespace {

using Estado = Anillo::Estado;

class AnillosTest : public testing::Test, protected Batalla {
 protected:
  // The player owns each tower type up to level 2, so level 3 shows a padlock.
  AnillosTest() : Batalla({}, {}, 2) {}

  [[nodiscard]] Estado estado() const { return juego.menuTorres().estado(); }
  [[nodiscard]] bool esGris(std::string_view nombre) {
    return rig.picture("botones/" + std::string(nombre)).isGreyscale();
  }
  void dejarRecursos(double recursos) {
    // Adds the difference, which may be negative, so the money ends at the given amount whatever
    // it was.
    juego.marcador().sumarRecursos(recursos - juego.marcador().recursosActuales());
  }
};

TEST_F(AnillosTest, ATowerIsBuiltUpgradedAsFarAsThePlayerOwnsAndSold) {
  ASSERT_TRUE(buildTower(rig, 9, TipoTorre::Metralleta));
  EXPECT_TRUE(rig.showsText("730") && rig.showsPicture("hueco_tierra.png"));
  // A flag marks a free slot: one goes when the tower is built and returns when it is sold.
  EXPECT_EQ(rig.sprites("bandera").size(), 8U);

  ASSERT_TRUE(upgradeTower(rig, 9));
  EXPECT_EQ(rig.sprites("torres/metralleta").size(), 1U);
  openRing(rig, 9);
  EXPECT_EQ(shown<engine::Circle>(rig.stage().root()).at(0)->radius(), 340);
  // Tapping the padlock neither upgrades nor closes the ring.
  tapRingItem(rig, "candado");
  EXPECT_EQ(estado(), Estado::Listo);

  tapRingItem(rig, "vender");
  closeRing(rig);
  // The sale returns 75% of what was spent: 170 to build and 150 to upgrade make 320, and 240
  // comes back.
  EXPECT_EQ(juego.marcador().recursosActuales(), 580 + 240);
  EXPECT_EQ(rig.sprites("bandera").size(), 9U);
  EXPECT_FALSE(rig.showsPicture("hueco_") || !shown<engine::Circle>(rig.stage().root()).empty());

  ASSERT_TRUE(buildTower(rig, 9, TipoTorre::Metralleta) && sellTower(rig, 9));
  // 820 - 170 + 127.5 leaves 777.5, and the fraction is not shown.
  EXPECT_TRUE(rig.showsText("777"));
}

TEST_F(AnillosTest, OnlyAFullyOpenRingActsAndATapElsewhereOnlyClosesIt) {
  tapSlot(rig, 6);
  // The ring needs 18 frames to open, so after 12 it must still ignore both its own button and
  // another slot.
  rig.frames(12);
  tapRingItem(rig, "metralleta");
  tapSlot(rig, 9);
  EXPECT_FALSE(rig.showsPicture("tick") || rig.showsText("170"));
  rig.frames(6);
  EXPECT_TRUE(estado() == Estado::Listo && rig.showsText("170"));

  tapSlot(rig, 9);
  EXPECT_FALSE(rig.showsPicture("hueco_tierra_rojo") || rig.showsText("170"));
  // This tap falls while the ring is closing; had it opened a new one, the state below would not
  // be Quitado.
  tapSlot(rig, 9);
  rig.frames(18);
  EXPECT_EQ(estado(), Estado::Quitado);
  EXPECT_TRUE(juego.campo().menuBotones().children().empty());
}

TEST_F(AnillosTest, AGreyButtonComesAliveWithTheMoneyUnlessATypeIsChosen) {
  // One short of the price of "chorro", which comes alive at 200 below.
  dejarRecursos(199);
  openRing(rig, 6);
  tapRingItem(rig, "chorro");
  EXPECT_TRUE(esGris("chorro") && !esGris("metralleta") && !rig.showsPicture("tick"));

  dejarRecursos(200);
  tapRingItem(rig, "chorro");
  // The money would now pay for "misil" too, but with a type chosen it stays grey, and the choice
  // does not move to "metralleta".
  dejarRecursos(1000);
  tapRingItem(rig, "misil");
  tapRingItem(rig, "metralleta");
  EXPECT_TRUE(esGris("misil"));
  EXPECT_EQ(rig.pictures("tick").size(), 1U);

  tapRingItem(rig, "tick");
  EXPECT_EQ(slot(rig, 6).torre()->registro().tipo, TipoTorre::Chorro);
}

TEST_F(AnillosTest, TheItemsOfAClosingRingDoNothingAndAreNotArmedAgain) {
  ASSERT_TRUE(buildTower(rig, 6, TipoTorre::Misil));
  dejarRecursos(100);
  openRing(rig, 6);
  ASSERT_TRUE(esGris("nl2"));
  tapRingItem(rig, "vender");
  // The sale brings in enough to wake the grey upgrade button, but the ring is already closing.
  // The second sale must not pay either: 100 + 217.5 is 317.5.
  tapRingItem(rig, "nl2");
  tapRingItem(rig, "vender");
  closeRing(rig);
  EXPECT_EQ(slot(rig, 6).torre(), nullptr);
  EXPECT_EQ(juego.marcador().recursosActuales(), 317.5);

  openRing(rig, 6);
  tapSlot(rig, 9);
  tapRingItem(rig, "metralleta");
  closeRing(rig);
  EXPECT_FALSE(rig.showsPicture("tick"));
}

TEST(Anillos, LockedTypesShowAPadlockAndAGoldenTowerOnlyItsSale) {
  Batalla bloqueada({}, {}, 0);
  openRing(bloqueada.rig, 6);
  EXPECT_EQ(bloqueada.rig.pictures("candado").size(), 5U);

  Batalla dorada;
  dorada.juego.marcador().sumarRecursos(5000);
  ASSERT_TRUE(buildTower(dorada.rig, 6, TipoTorre::Area));
  for (int nivel = 2; nivel <= 5; ++nivel) ASSERT_TRUE(upgradeTower(dorada.rig, 6));
  openRing(dorada.rig, 6);
  EXPECT_EQ(dorada.juego.campo().menuBotones().children().size(), 1U);
}

class AnillosDelNivel : public testing::TestWithParam<int> {};

TEST_P(AnillosDelNivel, EverySlotCanBeBuiltOnAndSoldOnTheSquarestAndTheWidestScreen) {
  for (const Vec2 pixeles : {Vec2{1024, 768}, Vec2{1280, 720}}) {
    Batalla batalla({.nivel = GetParam()}, {.pixels = pixeles});
    batalla.juego.marcador().sumarRecursos(50'000);
    // On the largest fields the Start button may lie over a slot.
    tapStart(batalla.rig);
    // All slots are built on before any is sold, so rings also have to open and work between
    // neighbouring towers.
    const int huecos = static_cast<int>(batalla.juego.infoNivel().huecos.size());
    for (int numero = 1; numero <= huecos; ++numero) {
      EXPECT_TRUE(buildTower(batalla.rig, numero, TipoTorre::Metralleta)) << numero;
    }
    for (int numero = 1; numero <= huecos; ++numero) {
      EXPECT_TRUE(sellTower(batalla.rig, numero)) << numero;
    }
  }
}

// Range leaves out its end, hence the + 1 to include the last level.
INSTANTIATE_TEST_SUITE_P(Todos, AnillosDelNivel, testing::Range(1, kNumNiveles + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace rojalia

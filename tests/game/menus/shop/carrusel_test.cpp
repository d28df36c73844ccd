/*
 * Drags the shop's carousel of upgrades and checks where it comes to rest and what can be bought
 * there. The fixture's arrastrar turns a number of items into a finger's travel, and pasar also
 * waits for the snap, so a position can be given as a fraction of an item. The item in the middle
 * decides the label and the button on show, which is why many checks read those after a drag.
 */
#include "game/menus/shop/tienda.h"
#include "shop_fixture.h"

namespace rojalia {
namespace {

using CarruselTest = ShopFixture;

TEST_F(CarruselTest, OpensOnTheNextLevelToBuyAndOnlyThenTakesTouches) {
  struct Caso {
    int nivel;
    const char* articulo;
    const char* boton;
  };
  // At level 1 the next to buy is level 2, and at level 4 it is level 5. At level 5 nothing is
  // left to buy, so the shop rests on the last item and offers its information.
  for (const Caso& caso :
       {Caso{1, "cajanl2", "1350"}, Caso{4, "cajanl5", "75"}, Caso{5, "chorronl5", "Info"}}) {
    SCOPED_TRACE(caso.nivel);
    arrancar({{"chorro", caso.nivel}});
    abrirTorres();
    rig->tap(rig->picture("botones/chorro"));
    rig->waitFor<Tienda>();
    // The carousel is still sliding in, so this tap on the exit must do nothing.
    rig->tap(rig->picture("botones/salir"));
    ASSERT_TRUE(rig->showing<Tienda>());

    const int fotogramas = rig->waitUntil([&] { return rig->showsText(caso.boton); });
    // The opening slide takes 300 ms per level owned, 1200 ms at level 4, give or take one frame.
    EXPECT_NEAR(fotogramas * kFrameMs, 300 * caso.nivel, kFrameMs);
    EXPECT_TRUE(centrado(caso.articulo));
    pulsar({"salir"});
    EXPECT_FALSE(rig->director().overlay());
  }
}

TEST_F(CarruselTest, SnapsToTheNearestItemButLeavesANudgeAlone) {
  arrancar({{"area", 2}});
  abrirTorre("area");
  pasar(0.49);
  EXPECT_TRUE(centrado("cajanl3"));
  EXPECT_TRUE(rig->showsText("12000"));

  // Just past halfway the next item wins. Level 4 cannot be bought before level 3, so it is grey
  // and has no buy button.
  pasar(0.51);
  EXPECT_TRUE(centrado("cajanl4"));
  EXPECT_TRUE(rig->picture("cajanl4").isGreyscale());
  EXPECT_TRUE(rig->showsPicture("textos/nl4"));
  EXPECT_FALSE(rig->showsPicture("botones/comprar"));

  // Drags far past either end stop at the last item, level 5, and at the first, level 2.
  pasar(5);
  EXPECT_TRUE(centrado("cajanl5"));
  pasar(-8);
  EXPECT_TRUE(centrado("areanl2"));
  EXPECT_TRUE(rig->showsText("Info"));

  pasar(0.15);
  // So small a move is not corrected: the item stays 26 units left of the middle even after the
  // time a snap would need.
  EXPECT_NEAR(desvio("areanl2"), -26, 1);
}

TEST_F(CarruselTest, AShortFlickGlidesOnToTheNextItem) {
  arrancar();
  abrirTorre("area");
  const Vec2 centro = rig->servicios().layout.centro;
  // If 0.15 of an item is 26 units, as in the test above, a whole one is about 173. These 50 are
  // well under half, so without the glide the carousel would fall back to cajanl2.
  rig->drag(centro, centro - Vec2{50, 0}, 5);
  rig->wait(kReposoMs);
  EXPECT_TRUE(centrado("cajanl3"));
}

TEST_F(CarruselTest, TheSnapWaitsForTheLatestRelease) {
  arrancar();
  abrirTorre("area");
  // The two drags add up to 0.8 of an item, nearer to level 3. The label changes between 550 and
  // 600 ms after the second release; a snap timed from the first would have come during the second
  // drag and gone back to level 2.
  arrastrar(0.4);
  rig->wait(400);
  arrastrar(0.4);
  rig->wait(550);
  EXPECT_TRUE(rig->showsPicture("textos/nl2"));
  rig->wait(50);
  EXPECT_TRUE(rig->showsPicture("textos/nl3"));
}

TEST_F(CarruselTest, AFingerThatSlidesOffTheBuyButtonLetsItGoInSilence) {
  arrancar();
  abrirTorre("area");
  const engine::Rect boton = rig->picture("botones/comprar").boundsOnStage();
  // Empties the record, so that only the sounds of the drag are compared below.
  std::ignore = rig->mixer().takePlayed();
  rig->drag(boton.centre(), rig->servicios().layout.centro);

  EXPECT_THAT(rig->mixer().takePlayed(), testing::ElementsAre("hundir.wav"));
  EXPECT_EQ(rig->picture("botones/comprar").boundsOnStage().size(), boton.size());
  EXPECT_FALSE(rig->showsPicture("verificacion"));
}

TEST_F(CarruselTest, OnAWideScreenThePanelsStayClearOfTheTopBar) {
  for (const Vec2 pixeles : {Vec2{1280, 720}, Vec2{2340, 1080}}) {
    arrancar({}, {.pixels = pixeles});
    abrirTorre("area");
    // The vertical axis points down: the panel's upper edge must lie below the bar's lower one,
    // with 2 units of tolerance.
    EXPECT_GT(rig->picture("botones/info").boundsOnStage().min.y + 2,
              rig->picture("principal/estrellas").boundsOnStage().max.y);
  }
}

}  // namespace
}  // namespace rojalia

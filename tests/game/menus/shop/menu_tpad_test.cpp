/*
 * Walks through the pages of the tablet that holds the shops, and unlocks towers from it. Pages
 * come and go with animations, and several tests tap during one to make sure that such touches are
 * ignored. The unlocking tests set money and tower levels in the player store first, then compare
 * store and screen after the dialog, since both have to tell the same story.
 */
#include "game/menus/shop/menu_tpad.h"

#include "game/menus/shop/tienda.h"
#include "shop_fixture.h"

namespace rojalia {
namespace {

using MenuTpadTest = ShopFixture;

TEST_F(MenuTpadTest, ZoomsInFromTheMainMenuAndGivesTheTopBarBackOnExit) {
  arrancar();
  rig->tap(rig->picture("minitpad"));
  rig->waitFor<MenuTpad>();
  const double anchoInicial = rig->picture("tpadprincipal").boundsOnStage().size().x;
  // Both taps fall within the zoom. Neither the tablet's exit nor the top bar behind it may react
  // yet, or the tablet would be gone at the next check.
  rig->tap(rig->picture("botones/salir"));
  rig->tap(rig->picture("plus.png"));
  ASSERT_TRUE(rig->showing<MenuTpad>());
  EXPECT_FALSE(rig->showsPicture("upgrades"));

  rig->wait(400);
  EXPECT_GT(rig->picture("tpadprincipal").boundsOnStage().size().x, anchoInicial);
  EXPECT_TRUE(rig->showsPicture("upgrades"));
  // The tablet's first page has nowhere to go back to, only an exit.
  EXPECT_FALSE(rig->showsPicture("atras"));

  pulsar({"salir"});
  EXPECT_FALSE(rig->director().overlay());
  // With the tablet closed, the same plus button that was dead during the zoom opens the shop.
  tapPicture(*rig, "plus.png");
  EXPECT_TRUE(rig->showing<Tienda>());
}

TEST_F(MenuTpadTest, APageThatIsLeavingTakesNoMoreTouches) {
  arrancar();
  abrirTorres();
  rig->tap(rig->picture("botones/chorro"));
  // Partway through the change of page the old buttons are still on stage and can be found, but
  // the first choice, chorro, has to stand.
  rig->wait(200);
  for (const char* boton : {"botones/area", "botones/atras", "botones/salir"}) {
    rig->tap(rig->picture(boton));
  }
  rig->wait(kReposoMs);
  EXPECT_TRUE(rig->showsPicture("iconos/chorro"));
}

TEST_F(MenuTpadTest, EveryButtonLeadsToItsTabAndBackToItsPageInBothLanguages) {
  struct Caso {
    const char* boton;
    Bilingue<> rotulo;
    const char* icono;
  };
  for (const char* lengua : {"es", "en"}) {
    // Each language gets a fresh rig, so no picture or reference from the pass before may be used
    // after this.
    arrancar({}, {.language = lengua});
    const Idioma idioma(lengua);
    abrirTorres();
    // Button, label and icon do not always share a name: the button lanzamisiles leads to the icon
    // misil. The label is a picture too, and its middle must lie within its button.
    for (const Caso& caso : {Caso{"metralleta", {"metralleta", "tommygun"}, "metralleta"},
                             Caso{"chorro", {"chorro", "tomatojet"}, "chorro"},
                             Caso{"area", {"dispersor", "scatterer"}, "area"},
                             Caso{"mortero", {"mortero", "cannon"}, "mortero"},
                             Caso{"lanzamisiles", {"lanzamisiles", "launcher"}, "misil"}}) {
      EXPECT_TRUE(rig->picture(fmt::format("tpad/botones/{}", caso.boton))
                      .boundsOnStage()
                      .contains(rig->picture(fmt::format("textos/{}", idioma.elegir(caso.rotulo)))
                                    .boundsOnStage()
                                    .centre()));
      pulsar({caso.boton});
      EXPECT_TRUE(rig->showsPicture(fmt::format("iconos/{}", caso.icono)));
      EXPECT_TRUE(rig->showsPicture(fmt::format("nl2{}.png", idioma.sufijoIdioma())));
      // Back to the page of towers, where the next case looks for its button.
      rig->tap(rig->picture("botones/atras"));
    }

    // Two steps lead back out of the towers and into the packs. Going back from there must end on
    // the page of currencies, in the language of the device.
    pulsar({"atras", "packs", "diamantes"});
    EXPECT_TRUE(rig->showsPicture("escenariopacks"));
    rig->tap(rig->picture("botones/atras"));
    EXPECT_TRUE(rig->showsPicture(idioma.elegir({"textos/monedas", "textos/coins"})));
  }
}

TEST_F(MenuTpadTest, ALockedTowerIsUnlockedForExactlyItsPrice) {
  // One coin short of the price of 500. Level 0 means locked for the mortero, yet the metralleta
  // stays open even at level 0.
  arrancar({{"monedas", 499}, {"mortero", 0}, {"metralleta", 0}});
  abrirTorres();
  EXPECT_FALSE(rig->picture("botones/metralleta").isGreyscale());
  EXPECT_TRUE(rig->picture("botones/mortero").isGreyscale());

  pulsar({"mortero"});
  aceptar();
  // Accepting without enough money leaves the dialog open and the level at 0.
  EXPECT_TRUE(rig->showsText("   Desbloquear tienda \n     de mortero por 500"));
  EXPECT_EQ(rig->progreso().nivelTorre(TipoTorre::Mortero), 0);
  closeDialog(*rig);

  // The missing coin makes exactly 500, which is enough and leaves a balance of 0. The counter
  // must follow, so 499 may no longer be on screen.
  rig->progreso().acreditar({Divisa::Monedas, 1});
  pulsar({"mortero"});
  aceptar();
  EXPECT_EQ(rig->progreso().nivelTorre(TipoTorre::Mortero), 1);
  EXPECT_EQ(rig->progreso().saldo(Divisa::Monedas), 0);
  EXPECT_FALSE(rig->showsText("499"));
  EXPECT_FALSE(rig->picture("botones/mortero").isGreyscale());
  // The same button now leads to the shop where it used to bring up the dialog.
  pulsar({"mortero"});
  EXPECT_TRUE(rig->showsPicture("iconos/mortero"));
}

TEST_F(MenuTpadTest, TheUnlockDialogSpeaksTheDevicesLanguage) {
  struct Caso {
    const char* boton;
    Bilingue<> texto;
  };
  for (const char* lengua : {"es", "en"}) {
    // The stored names differ from the buttons in one case: the row misil locks the button
    // lanzamisiles.
    arrancar({{"chorro", 0}, {"area", 0}, {"mortero", 0}, {"misil", 0}}, {.language = lengua});
    abrirTorres();
    for (const Caso& caso : {Caso{"chorro",
                                  {"   Desbloquear tienda \n     de chorro por 300",
                                   "Unlock the\ntomato jet shop\nfor 300"}},
                             Caso{"area",
                                  {"   Desbloquear tienda \n     de area por 400",
                                   "Unlock the\nscatterer shop\nfor 400"}},
                             Caso{"mortero",
                                  {"   Desbloquear tienda \n     de mortero por 500",
                                   "Unlock the\ncannon shop\nfor 500"}},
                             Caso{"lanzamisiles",
                                  {"   Desbloquear tienda \n     de misil por 700",
                                   "Unlock the\nlauncher shop\nfor 700"}}}) {
      pulsar({caso.boton});
      // The texts are compared whole, with their line breaks and leading spaces.
      EXPECT_TRUE(rig->showsText(Idioma(lengua).elegir(caso.texto))) << caso.boton;
      closeDialog(*rig);
    }
  }
}

TEST_F(MenuTpadTest, AnUnlockThatCannotBeStoredChangesNothing) {
  arrancar({{"monedas", 1000}, {"chorro", 0}});
  // Comes after arrancar, whose own update of the chorro row would otherwise be refused as well.
  averiar("chorro");
  abrirTorres();
  pulsar({"chorro"});
  aceptar();

  // Price and level are stored together or not at all: as the level cannot be written, the 1000
  // coins stay, on the counter too, and the tower remains grey.
  EXPECT_EQ(rig->progreso().saldo(Divisa::Monedas), 1000);
  EXPECT_TRUE(rig->showsText("1000"));
  EXPECT_TRUE(rig->picture("botones/chorro").isGreyscale());
}

}  // namespace
}  // namespace rojalia

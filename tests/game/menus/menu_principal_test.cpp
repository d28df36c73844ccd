/*
 * Tests the main menu on a rig with stored progress: what it shows and how loud it plays, and how
 * it shares input with the screens and dialogs laid over it. Several tests tap a button that
 * should be out of reach and then check that nothing has opened. The last one deletes the data,
 * visits the screens without it and starts the game again on the same folder.
 */
#include "game/menus/principal/menu_principal.h"

#include <gmock/gmock.h>

#include "game/menus/niveles/menu_niveles.h"
#include "support/battle_taps.h"
#include "support/menu_taps.h"

namespace rojalia {
namespace {

using engine::Platform;
using testing::IsSupersetOf;

TEST(MenuPrincipal, ShowsWhatIsStoredAndPlaysAtTheStoredVolumes) {
  Rig rig({.platform = Platform::Android});
  rig.progreso().guardarVictoria(1, {.monedas = 1234, .diamantes = 56, .estrellas = 5});
  rig.progreso().guardarVictoria(15, {.estrellas = 2});
  rig.progreso().guardarVolumenes({.musica = 25, .efectos = 50});
  rig.openMenu();

  // 5 + 2 stars out of 75, which is 15 levels with 5 stars each.
  EXPECT_THAT(rig.texts(), testing::UnorderedElementsAre("7 / 75", "1234", "56"));
  EXPECT_EQ(rig.mixer().playing(1), "audio/musica/menu.mp3");
  EXPECT_EQ(rig.mixer().volume(1), 0.25);
  // The stored percentage 50 becomes 0.5 on the effect channels and on Android's media player,
  // while the music on channel 1 has its own.
  EXPECT_EQ(rig.mixer().volume(2), 0.5);
  EXPECT_EQ(rig.mixer().volume(32), 0.5);
  EXPECT_EQ(rig.mixer().mediaVolume(), 0.5);
}

TEST(MenuPrincipal, TheTopBarIsDisarmedWhileAnOverlayIsOpen) {
  Rig rig;
  rig.openMenu();
  tapPicture(rig, "botones/play");
  // The bar is dimmed as a whole, through the parent of the button.
  EXPECT_EQ(rig.picture("botones/opciones").parent()->alpha(), 0.3);
  tapPicture(rig, "botones/opciones");
  tapPicture(rig, "botones/plus");
  EXPECT_FALSE(rig.showsPicture("menuopciones"));
  EXPECT_TRUE(rig.showing<MenuNiveles>());

  tapPicture(rig, "botones/salir");
  EXPECT_FALSE(rig.showing<MenuNiveles>());
  tapPicture(rig, "botones/opciones");
  EXPECT_TRUE(rig.showsPicture("menuopciones"));
}

TEST(MenuPrincipal, TheBackKeyAsksOnceAboveEverythingBeforeQuitting) {
  Rig rig({.language = "fr"});
  rig.openMenu();
  tapPicture(rig, "botones/play");
  EXPECT_TRUE(rig.press(engine::Key::Back));
  // The second press must not stack another dialog on the first.
  rig.press(engine::Key::Back);
  EXPECT_EQ(rig.pictures("verificacion").size(), 1U);
  // A device set to French gets the English text.
  EXPECT_TRUE(rig.showsText("Exit Rojalia Zuviviv?"));

  // This button lies under the dialog, so the menu of levels has to survive the tap.
  tapPicture(rig, "botones/salir");
  closeDialog(rig);
  EXPECT_FALSE(rig.showsPicture("verificacion"));
  EXPECT_TRUE(rig.showing<MenuNiveles>());
  EXPECT_FALSE(rig.device().hasQuit);

  EXPECT_FALSE(rig.press(engine::Key::Space));
  rig.press(engine::Key::Back);
  tapPicture(rig, "tpad/tick");
  EXPECT_TRUE(rig.device().hasQuit);
}

TEST(MenuPrincipal, EveryScreenSurvivesBorrarDatosAndTheNextStartSeedsAgain) {
  // Declared outside the block, so the folder outlives the first rig and the second one finds what
  // it left.
  const TemporaryFolder documentos;
  {
    Rig rig({.simulator = true, .documents = documentos.path()});
    rig.progreso().guardarVictoria(1, {.monedas = 500, .estrellas = 3});
    rig.openMenu();
    tapText(rig, "BorrarDatos");

    tapPicture(rig, "botones/opciones");
    closeOptions(rig);
    for (const char* boton : {"minitpad", "upgrades", "botones/lanzamisiles", "botones/salir",
                              "botones/plus", "botones/salir"}) {
      tapPicture(rig, boton);
    }
    openWorld(rig, 1);
    // Without stars, levels 2 to 5 of the first world are locked.
    EXPECT_EQ(rig.pictures("candado").size(), 4U);
    enterLevel(rig, {.nivel = 1});
    tapPause(rig);
    tapText(rig, "Salir");
    rig.waitFor<MenuNiveles>();
    EXPECT_THAT(rig.texts(), IsSupersetOf({"0 / 75", "0"}));
  }
  // Starts on the same folder through arrancar, the game's own start, instead of opening the menu
  // directly.
  Rig rig({.tutorial = std::nullopt, .documents = documentos.path()});
  rig.juego().arrancar();
  rig.waitFor<MenuPrincipal>();
  EXPECT_TRUE(rig.progreso().acreditar({Divisa::Monedas, 1}));
  // Exactly the 1 just credited: the 500 from before the deletion have not come back.
  EXPECT_EQ(rig.progreso().saldo(Divisa::Monedas), 1);
  EXPECT_EQ(rig.errors(), "");
}

}  // namespace
}  // namespace rojalia

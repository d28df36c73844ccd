/*
 * Follows the start of the game from the splash through the loading scene to the menu, and from
 * the loading scene into a battle. The rig runs the whole game on a simulated device; each test
 * waits for a moment or a scene and then looks at pictures, files and error output. The waits add
 * up, so changing one shifts the checks after it.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "game/app/cargando.h"
#include "game/battle/main_game.h"
#include "game/menus/principal/menu_principal.h"
#include "support/rig.h"

namespace rojalia {
namespace {

using testing::HasSubstr;

TEST(Arranque, TheSplashLeadsThroughTheLoadingSceneToASeededMenu) {
  Rig rig({.tutorial = std::nullopt});
  const auto almacen = rig.device().facts().documents / "data.db";
  rig.juego().arrancar();
  rig.wait(1000);
  EXPECT_FALSE(rig.showsPicture("logo.png"));
  rig.wait(600);
  EXPECT_EQ(rig.picture("logo.png").alpha(), 1);
  rig.wait(2950);
  // At 4550 ms there is no scene yet; 50 ms later the loading scene is showing.
  EXPECT_EQ(rig.director().scene(), nullptr);
  rig.wait(50);
  EXPECT_TRUE(rig.showing<Cargando>());
  EXPECT_FALSE(rig.showsPicture("logo.png"));

  rig.waitFor<Cargando>(1000);
  EXPECT_TRUE(exists(almacen));
  EXPECT_THAT(rig.console(), testing::AllOf(HasSubstr("vmusica"), HasSubstr("nivel15")));
  const engine::Sprite& tomate = *rig.sprites("tomate").at(0);
  const int fotograma = tomate.entry();
  rig.wait(500);
  // Adding 30 before the remainder handles a wrap: from entry 20 to entry 5 is 5 - 20 + 30 = 15,
  // half a pass.
  EXPECT_EQ((tomate.entry() - fotograma + 30) % 30, 15);

  EXPECT_EQ(rig.waitUntil([&] { return rig.director().isFading(); }), 60);
  rig.waitFor<MenuPrincipal>(950);
  EXPECT_EQ(rig.errors(), "");
}

TEST(Arranque, ABrokenStoreIsLeftAloneAndTheMenuStillOpens) {
  // Declared before the rig, so the folder is still there when the rig is destroyed.
  const TemporaryFolder documentos;
  const std::string basura(4096, 'x');
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // game opens the file.
  std::ofstream(documentos.path() / "data.db") << basura;

  Rig rig({.tutorial = std::nullopt, .documents = documentos.path()});
  rig.juego().arrancar();
  rig.waitFor<MenuPrincipal>();
  EXPECT_TRUE(rig.showsText("0 / 75"));
  EXPECT_THAT(rig.errors(), HasSubstr("data.db"));
  EXPECT_EQ(std::ranges::count(rig.errors(), '\n'), 1);
  std::string contenido;
  // Reads a single word, which is the whole file because the filler has no spaces.
  std::ifstream(documentos.path() / "data.db") >> contenido;
  EXPECT_EQ(contenido, basura);
}

TEST(Arranque, OnTheWayToABattleTheLoadingSceneSpeaksTheLanguageAndSkipsTheStore) {
  for (const auto& [idioma, rotulo] : {std::pair{"es", "cargando.png"}, {"fr", "loading.png"}}) {
    Rig rig({.language = idioma, .tutorial = std::nullopt});
    rig.servicios().navegador.irACargando({.nivel = 2}, 650);
    rig.waitFor<Cargando>();
    EXPECT_TRUE(rig.showsPicture(rotulo));
    EXPECT_TRUE(is_empty(rig.device().facts().documents));
    rig.waitFor<MainGame>(2300);
    EXPECT_TRUE(rig.showsPicture("escenario2.jpg"));
  }
}

}  // namespace
}  // namespace rojalia

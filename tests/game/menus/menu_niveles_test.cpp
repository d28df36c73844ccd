/*
 * Checks which levels and worlds are open for given stars, and then walks through the menu that
 * shows them: the strip of worlds, the levels of a world and the panel of a level. The fixture
 * stores the stars, opens the menu and waits until it is at rest. From there the tests tap
 * pictures and texts and judge by what is shown. A plain rig.tap followed by a short wait is used
 * where the next tap has to fall into a transition.
 */
#include "game/menus/niveles/menu_niveles.h"

#include <gmock/gmock.h>

#include "game/menus/niveles/desbloqueos.h"
#include "support/menu_taps.h"

namespace rojalia {
namespace {

using testing::ElementsAre;

TEST(Desbloqueos, LevelsAndWorldsOpenByTheStarsOfTheLevelBefore) {
  struct Caso {
    // Entry 0 belongs to level 1, and levels past the end of the list have no stars. With {3, 0,
    // 5} levels 1, 2 and 4 are open: level 3 is closed because level 2 has none.
    EstrellasNiveles estrellas;
    std::vector<int> niveles;
    std::vector<int> mundos;
  };
  for (const Caso& caso : std::vector<Caso>{
           {{}, {1}, {1}},
           {{1}, {1, 2}, {1}},
           {{3, 0, 5}, {1, 2, 4}, {1}},
           {{5, 5, 5, 5}, {1, 2, 3, 4, 5}, {1}},
           {{0, 0, 0, 0, 1}, {1, 6}, {1, 2}},
           {{0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 4}, {1, 11, 15}, {1, 3}},
       }) {
    std::vector<int> niveles;
    std::vector<int> mundos;
    for (int n = 1; n <= kNumNiveles; ++n) {
      if (nivelAbierto(caso.estrellas, n)) niveles.push_back(n);
      // There are fewer worlds than levels, so the bound keeps the question to worlds that exist.
      // Level 5 with a star opens level 6 and with it world 2; level 10 does the same for level 11
      // and world 3.
      if (n <= kNumMundos && mundoAbierto(caso.estrellas, n)) mundos.push_back(n);
    }
    EXPECT_EQ(niveles, caso.niveles);
    EXPECT_EQ(mundos, caso.mundos);
  }
}

class MenuNivelesTest : public testing::Test {
 protected:
  // Stores the stars for levels 1, 2, 3 and so on, before the menu opens and reads them. With a
  // world given the menu opens there; without one it is reached through the play button.
  void abrirCon(std::initializer_list<int> estrellas, std::optional<int> mundo = {}) {
    int nivel = 1;
    for (const int ganadas : estrellas) {
      rig.progreso().guardarVictoria(nivel++, {.estrellas = ganadas});
    }
    rig.openMenu({.mundo = mundo});
    if (!mundo) rig.tap(rig.picture("botones/play"));
    rig.wait(1400);
  }

  /// The endings of the names of the pictures shown that begin so.
  std::vector<std::string> terminaciones(const std::string& inicio) {
    std::vector<std::string> halladas;
    for (const engine::Picture* imagen : rig.pictures(inicio)) {
      // Takes the four characters after the searched text, so "flechadcha" yields "dcha" for
      // "flecha".
      halladas.push_back(imagen->path().substr(imagen->path().find(inicio) + inicio.size(), 4));
    }
    return halladas;
  }

  Rig rig;
};

TEST_F(MenuNivelesTest, TheStripSlidesBetweenWorldsAndOnlyAnOpenOneAtRestTakesATap) {
  abrirCon({1, 1, 1, 1, 1});
  EXPECT_THAT(terminaciones("flecha"), ElementsAre("dcha"));
  EXPECT_FALSE(rig.picture("mundo2").isGreyscale());
  EXPECT_TRUE(rig.picture("mundo3").isGreyscale());

  rig.tap(rig.picture("flechadcha"));
  rig.wait(600);
  // The arrows are hidden while the strip slides, and the tap on world 2 that follows has no
  // effect.
  EXPECT_FALSE(rig.showsPicture("flecha"));
  tapPicture(rig, "mundo2");
  EXPECT_THAT(terminaciones("flecha"), ElementsAre("izda", "dcha"));

  tapPicture(rig, "flechadcha");
  // World 3 is closed, so the tap leaves the strip where it is, at its right end with the left
  // arrow alone.
  tapPicture(rig, "mundo3");
  EXPECT_THAT(terminaciones("flecha"), ElementsAre("izda"));

  tapPicture(rig, "flechaizda");
  tapPicture(rig, "mundo2");
  EXPECT_TRUE(rig.showsText("nivel 6"));
  EXPECT_FALSE(rig.showsPicture("mundos/"));
}

TEST_F(MenuNivelesTest, ALevelsStarsLightItsSlotsAndOpenExpertMode) {
  using Huecos = std::vector<std::string>;
  struct Caso {
    int estrellas;
    // The stars that the panel shows on each tab: up to three on the normal one, the fourth and
    // fifth on the expert one.
    Huecos normal;
    Huecos experto;
    bool expertoAbierto;
  };
  const Huecos tres{"izda", "dcha", "ctro"};
  for (const Caso& caso : std::vector<Caso>{{0, {}, {}, false},
                                            {2, {"izda", "dcha"}, {}, false},
                                            {3, tres, {}, true},
                                            {4, tres, {"ctro"}, true},
                                            {5, tres, {"ctro", "ctro"}, true}}) {
    SCOPED_TRACE(caso.estrellas);
    abrirCon({caso.estrellas}, 1);
    EXPECT_EQ(std::ssize(rig.pictures("niveles/niveles/estrella")), caso.estrellas);
    tapPicture(rig, "nivel1-1");
    EXPECT_EQ(terminaciones("dificultad/estrella"), caso.normal);

    tapText(rig, "experto");
    EXPECT_EQ(terminaciones("dificultad/estrella"), caso.experto);
    EXPECT_EQ(rig.showsPicture("jugar"), caso.expertoAbierto);
    // NE between two booleans means that exactly one holds: the notice is shown when expert mode
    // is closed and missing when it is open.
    EXPECT_NE(rig.showsText("Consigue 3 estrellas para jugar este modo"), caso.expertoAbierto);

    tapText(rig, "normal");
    EXPECT_TRUE(rig.showsPicture("jugar"));
  }
}

TEST_F(MenuNivelesTest, BackLeadsOneLayerUpAndAPanelAlwaysOpensOnTheNormalTab) {
  abrirCon({1, 1, 1, 1, 1}, 2);
  // A locked level takes no tap, so the next line still finds the list of levels.
  tapPicture(rig, "bloqueado");
  tapPicture(rig, "nivel2-1");
  EXPECT_TRUE(rig.showsText("¡A la rojalia!"));
  tapText(rig, "experto");

  tapPicture(rig, "atras");
  tapPicture(rig, "nivel2-1");
  // One star leaves expert mode closed and without this button, so seeing it proves that the
  // normal tab is in front.
  EXPECT_TRUE(rig.showsPicture("jugar"));

  // The first step closes the panel, the second leads from the levels to the worlds.
  tapPicture(rig, "atras");
  tapPicture(rig, "atras");
  EXPECT_THAT(terminaciones("flecha"), ElementsAre("dcha"));
  EXPECT_FALSE(rig.showsPicture("atras"));
}

TEST_F(MenuNivelesTest, ALayerThatIsFadingOutTakesNoInput) {
  abrirCon({1, 1}, 1);
  rig.tap(rig.picture("nivel1-1"));
  // Short enough for the next tap to come before the change of layer has ended.
  rig.wait(200);
  rig.tap(rig.picture("atras"));
  tapPicture(rig, "nivel1-2");
  EXPECT_EQ(rig.pictures("dificultad/marco").size(), 1U);
  EXPECT_TRUE(rig.showsText("El parque"));

  rig.tap(rig.picture("atras"));
  rig.wait(200);
  rig.tap(rig.picture("botones/salir"));
  // The panel is on its way out, so its play button must not start the level; the list of levels
  // is what remains.
  tapPicture(rig, "jugar");
  EXPECT_TRUE(rig.showsText("nivel 1"));

  tapPicture(rig, "botones/salir");
  EXPECT_FALSE(rig.showing<MenuNiveles>());
}

}  // namespace
}  // namespace rojalia

/*
 * Plays the menu's guided tour line by line and checks that it holds back the menu until its end.
 * A rig that starts in the menu phase shows the first line when the menu opens, and each tap moves
 * on by one line. The stored phase changes only after the last line, and that change keeps the
 * tour from coming back.
 */
#include <gmock/gmock.h>

#include <map>

#include "game/content/info_tutorial.h"
#include "support/line_fit.h"
#include "support/menu_taps.h"

namespace rojalia {
namespace {

using engine::Rect;

// Lines are counted from 1 here, so line n is entry n - 1 of the tour's table.
constexpr std::size_t kLineas = 22;

TEST(Tour, TakesEveryTapUntilItsLastLineAndThenNeverComesAgain) {
  Rig rig({.tutorial = FaseTutorial::Menu});
  rig.openMenu();
  for (std::size_t linea = 1; linea <= kLineas; ++linea) {
    SCOPED_TRACE(linea);
    const infoTutorial::Entrada& entrada = infoTutorial::menu()[linea - 1];
    EXPECT_EQ(rig.text(entrada.espanol).text().front(), '\b');
    EXPECT_EQ(rig.showsPicture("rubico"), entrada.tipo == infoTutorial::Tipo::Rubico);
    EXPECT_EQ(rig.showsPicture("rubica"), entrada.tipo == infoTutorial::Tipo::Rubica);
    EXPECT_EQ(rig.progreso().tutorial(), FaseTutorial::Menu);
    // The taps land on real menu buttons in turn, to prove that the tour takes them and neither
    // the options nor a game opens.
    rig.tap(rig.picture(linea % 2 == 0 ? "botones/play" : "botones/opciones"));
  }
  rig.wait(500);
  EXPECT_EQ(rig.progreso().tutorial(), FaseTutorial::Batalla);
  EXPECT_FALSE(rig.showsPicture("dialogos/") || rig.showsPicture("menuopciones"));
  EXPECT_EQ(rig.director().overlay(), nullptr);

  // The same button that was dead during the tour must work now.
  tapPicture(rig, "botones/opciones");
  EXPECT_TRUE(rig.showsPicture("menuopciones"));
  rig.openMenu();
  EXPECT_FALSE(rig.showsPicture("dialogos/"));
}

TEST(Tour, TheExitDialogLiesAboveIt) {
  Rig rig({.tutorial = FaseTutorial::Menu});
  rig.openMenu();
  rig.press(engine::Key::Back);
  closeDialog(rig);
  EXPECT_FALSE(rig.showsPicture("verificacion"));
  // Neither the key nor the tap that closed the dialog may have moved the tour on.
  EXPECT_TRUE(rig.showsText(infoTutorial::menu().front().espanol));
}

void expectHandsPointAt(Rig& rig, const char* objeto) {
  const auto manos = rig.pictures("dialogos/mano");
  // A null target means that no hand may be shown. The assertion leaves the function on a
  // mismatch, so the loop never looks up a null name.
  ASSERT_EQ(manos.empty(), objeto == nullptr);
  for (const engine::Picture* mano : manos) {
    constexpr double kCerca = 4;
    const Rect meta = rig.picture(objeto).boundsOnStage();
    EXPECT_TRUE(overlaps(mano->boundsOnStage().grown(kCerca), meta)) << objeto;
  }
}

TEST(Tour, EveryLineFitsItsBoxAndEveryHandIsOnWhatTheLineIsAbout) {
  const std::map<std::size_t, const char*> desde{{1, nullptr},
                                                 {8, "botones/opciones"},
                                                 {9, "principal/estrellas"},
                                                 {11, "principal/monedas"},
                                                 {13, "principal/diamantes"},
                                                 {16, "minitpad"},
                                                 {18, "botones/play"},
                                                 {20, nullptr}};
  for (const char* idioma : {"es", "en"}) {
    for (const Vec2 pixeles : {Vec2{1024, 768}, Vec2{1920, 1080}}) {
      Rig rig({.pixels = pixeles, .language = idioma, .tutorial = FaseTutorial::Menu});
      rig.openMenu();
      for (std::size_t linea = 1; linea <= kLineas; ++linea) {
        SCOPED_TRACE(testing::Message() << "line " << linea << " at " << pixeles.x);
        expectLineFits(rig);
        expectHandsPointAt(rig, std::prev(desde.upper_bound(linea))->second);
        rig.tap(rig.servicios().layout.centro);
      }
    }
  }
}

}  // namespace
}  // namespace rojalia

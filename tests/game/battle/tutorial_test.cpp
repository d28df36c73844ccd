/*
 * Plays the tutorial of the first battle as a player would, tapping through its lines and doing
 * what the hand points at. The tests find their place by looking for a line's text on the screen,
 * in the language of the rig. They check when the tutorial runs, which taps it ignores, how it
 * times its wave and what happens when it is left early. The last one goes through all the lines
 * at several screen sizes, in both languages.
 */
#include "game/battle/tutorial/tutorial.h"

#include <gmock/gmock.h>

#include <map>

#include "batalla.h"
#include "support/line_fit.h"
#include "support/tutorial_taps.h"

namespace rojalia {
namespace {

// The stage about building towers. Stages and lines are counted from 1 in these tests, and `dice`
// takes one off both to index the table.
constexpr std::size_t kTorres = 3;

// A battle opened with its tutorial still due, on a screen and in a language that the test may
// choose.
class PrimeraBatalla : public Batalla {
 public:
  explicit PrimeraBatalla(Vec2 pixeles = {1280, 800}, const char* idioma = "es")
      : Batalla({}, {.pixels = pixeles, .language = idioma, .tutorial = FaseTutorial::Batalla}, 1) {
  }

  [[nodiscard]] bool dice(std::size_t etapa, std::size_t numero) {
    const infoTutorial::Entrada& entrada = infoTutorial::batalla()[etapa - 1][numero - 1];
    return rig.showsText(rig.servicios().idioma.elegir({entrada.espanol, entrada.ingles}));
  }

  void irA(std::size_t etapa, std::size_t numero) {
    // Stops with a failure if a line cannot be passed or after 80 of them, instead of looping
    // forever on a line that never comes. The ASSERT leaves only this method, not the test that
    // called it.
    for (int lineas = 0; !dice(etapa, numero); ++lineas) ASSERT_TRUE(nextLine(rig) && lineas < 80);
  }
};

TEST(TutorialBatalla, RunsOnlyInLevel1WhileItIsDue) {
  using enum FaseTutorial;
  const std::vector<std::tuple<FaseTutorial, ParametrosPartida, bool>> casos{
      {Batalla, {.dificultad = Dificultad::Experto}, true},
      {Batalla, {.nivel = 2}, false},
      {Batalla, {.test = true}, false},
      {Menu, {}, false},
      {Terminado, {}, false}};
  // Each row gets a new rig, so the phase saved by one cannot affect the next. The difficulty
  // makes no difference, while another level or a test game keeps the tutorial away.
  for (const auto& [fase, partida, esperado] : casos) {
    Rig rig({.tutorial = fase});
    rig.openBattle(partida);
    EXPECT_EQ(showsLine(rig), esperado) << "level " << partida.nivel;
  }
}

void expectOtherTapsDoNothing(PrimeraBatalla& batalla) {
  Rig& rig = batalla.rig;
  // Uses the number of "hundir" sounds to tell whether a tap was taken: it must be the same after
  // tapping another slot, the start button and the pause button.
  const long sonidos = batalla.sonados("hundir");
  rig.tap(slot(rig, 5).zona());
  tapStart(rig);
  tapPause(rig);
  EXPECT_EQ(batalla.sonados("hundir"), sonidos);
}

TEST(TutorialBatalla, AGuidedBuildMovesOnOnlyByWhatTheHandPointsAt) {
  PrimeraBatalla batalla;
  Rig& rig = batalla.rig;
  batalla.irA(kTorres, 3);
  // Leaves too little money for the tower, so that the guided build is seen to go through anyway;
  // the balance ends at -70.
  batalla.juego.marcador().sumarRecursos(-800);

  expectOtherTapsDoNothing(batalla);
  const Vec2 panio = slot(rig, 1).punto() + Vec2{35, -85};
  // The point is in the coordinates of the world group, and taps are given in those of the stage.
  rig.tap(batalla.juego.campo().grupoMundo().toStage().apply(panio));
  rig.frames(10);
  tapRingItem(rig, "metralleta");
  EXPECT_TRUE(batalla.dice(kTorres, 4)) << "the button takes no tap while it slides";

  rig.wait(200);
  expectOtherTapsDoNothing(batalla);
  // The wrong tower is tapped first: had it been accepted, the build would not be waiting for the
  // machine gun.
  tapRingItem(rig, "chorro");
  tapRingItem(rig, "metralleta");
  expectOtherTapsDoNothing(batalla);
  EXPECT_TRUE(batalla.dice(kTorres, 5));

  tapRingItem(rig, "tick");
  rig.wait(400);
  EXPECT_TRUE(batalla.dice(kTorres, 6));
  EXPECT_EQ(batalla.juego.marcador().recursosActuales(), -70)
      << "built although the money was short";
  // Once built, the slot has to be back in its own layer of the field.
  EXPECT_EQ(slot(rig, 1).parent(), &batalla.juego.campo().capa(slot(rig, 1).capa()));
  EXPECT_FALSE(rig.showsPicture("tick") || rig.showsPicture("circulo") || rig.showsPicture("mano"));
}

TEST(TutorialBatalla, AWavePlaysOutOfReachForItsBattleTimeAndNoOtherFollows) {
  PrimeraBatalla batalla({1920, 1080});
  Rig& rig = batalla.rig;
  batalla.irA(kTorres, 8);
  const Vec2 encuadre = batalla.juego.encuadre().posicion();
  tapStart(rig);
  EXPECT_FALSE(showsLine(rig) || rig.showsPicture("exclamacion"));

  // Opening a slot's menu, changing the speed, pausing and dragging the view are each tried during
  // the wave, and the three checks that follow find the menu, the speed and the view unchanged.
  tapSlot(rig, 5);
  rig.tap(rig.picture("rewind"));
  tapPause(rig);
  rig.drag({200, 200}, {200, 100}, 60);
  EXPECT_EQ(batalla.juego.menuTorres().estado(), Anillo::Estado::Quitado);
  EXPECT_EQ(batalla.juego.reloj().velocidadJuego(), 1);
  EXPECT_EQ(batalla.juego.encuadre().posicion(), encuadre);

  rig.press(engine::Key::Back);
  rig.wait(20'000);
  rig.tap(rig.text("Reanudar"));
  rig.waitUntil([&] { return !batalla.juego.reloj().enPausa(); });
  EXPECT_NEAR(rig.waitUntil([&] { return batalla.dice(kTorres, 10); }), 16 * 60, 2);

  rig.wait(15'000);
  EXPECT_EQ(batalla.juego.oleadas().oleadaActual(), 1);
}

TEST(TutorialBatalla, LeavingEarlyStartsItAgainAndCannotStallALaterBattle) {
  PrimeraBatalla batalla;
  Rig& rig = batalla.rig;
  batalla.irA(kTorres, 8);
  tapStart(rig);
  rig.wait(3000);
  rig.press(engine::Key::Back);
  rig.settle();
  batalla.pulsar("Reiniciar");
  rig.waitUntil([&] { return batalla.dice(1, 1); });
  // Restarting halfway leaves the phase as it was, so the lessons begin again from the first line.
  EXPECT_EQ(rig.progreso().tutorial(), FaseTutorial::Batalla);

  rig.progreso().guardarTutorial(FaseTutorial::Terminado);
  rig.openBattle();
  tapStart(rig);
  // Reaching the second wave shows that the hold which the tutorial puts on the waves is gone.
  rig.waitUntil([&] { return battle(rig).oleadas().oleadaActual() == 2; });
}

/// What the hand is on from a line onwards: a picture, a slot, or nothing.
using Meta = std::variant<std::monostate, const char*, int>;

void expectHandOn(Rig& rig, const Meta& meta) {
  const auto manos = rig.pictures("dialogos/mano");
  ASSERT_EQ(manos.size(), std::holds_alternative<std::monostate>(meta) ? 0U : 1U);
  if (manos.empty()) return;
  // A number stands for a slot, whose touch zone is used, and a text for a picture. The cast gives
  // both branches the same type.
  engine::Node& objeto = std::holds_alternative<int>(meta)
                             ? static_cast<engine::Node&>(slot(rig, std::get<int>(meta)).zona())
                             : rig.picture(std::get<const char*>(meta));
  EXPECT_TRUE(objeto.boundsOnStage().contains(pointedAt(*manos.front())));
  // The object must be among the nodes shown under the tutorial itself, as anything outside it
  // would be covered.
  EXPECT_THAT(shown<engine::Node>(*shown<Tutorial>(rig.stage().root()).at(0)),
              testing::Contains(&objeto))
      << "it lies under the veil";
}

void expectEveryLineIsClear(PrimeraBatalla& batalla) {
  // clang-format off
  const std::map<std::pair<std::size_t, std::size_t>, Meta> desde{
      {{1, 1}, {}},
      {{2, 1}, "exclamacion"}, {{2, 3}, "marcobarra"}, {{2, 5}, "recursos"}, {{2, 7}, "vida"},
      {{3, 1}, {}},
      {{3, 3}, 1},  {{3, 4}, "metralleta"}, {{3, 5}, "tick"},  {{3, 6}, {}},
      {{3, 8}, "start"}, {{3, 10}, {}},
      {{3, 13}, 7}, {{3, 14}, "chorro"},    {{3, 15}, "tick"}, {{3, 16}, {}},
      {{3, 23}, 2}, {{3, 24}, "area"},      {{3, 25}, "tick"}, {{3, 26}, {}},
      {{3, 34}, 6}, {{3, 35}, "mortero"},   {{3, 36}, "tick"}, {{3, 37}, {}},
      {{3, 46}, 4}, {{3, 47}, "misil"},     {{3, 48}, "tick"}, {{3, 49}, {}},
      {{3, 58}, "rewind"}, {{3, 59}, "vender"}, {{3, 60}, "candado"}, {{3, 61}, {}}};
  // clang-format on
  Rig& rig = batalla.rig;
  for (std::size_t etapa = 1; etapa <= kTorres; ++etapa) {
    const infoTutorial::Etapa lineas = infoTutorial::batalla()[etapa - 1];
    for (std::size_t numero = 1; numero <= lineas.size(); ++numero) {
      if (lineas[numero - 1].espanol.empty()) continue;
      SCOPED_TRACE(testing::Message() << "line " << etapa << '.' << numero);
      ASSERT_TRUE(batalla.dice(etapa, numero));
      expectLineFits(rig);
      // The map lists only the lines where the hand moves. The entry in force is the last one at
      // or before the line: for 3.9, `upper_bound` finds 3.10 and the step back gives 3.8,
      // "start". The entry for 1.1 must stay, or the first line would have nothing to step back
      // to.
      expectHandOn(rig, std::prev(desde.upper_bound({etapa, numero}))->second);
      nextLine(rig);
    }
  }
  EXPECT_FALSE(showsLine(rig));
}

TEST(TutorialBatalla, EveryLineFitsItsBoxAndEveryHandIsOnWhatTheLineIsAbout) {
  for (const char* idioma : {"es", "en"}) {
    // Three shapes, from 4:3 through 16:9 to a phone more than twice as wide as it is high.
    for (const Vec2 pixeles : {Vec2{1024, 768}, Vec2{1920, 1080}, Vec2{2340, 1080}}) {
      SCOPED_TRACE(testing::Message() << idioma << " at " << pixeles.x);
      PrimeraBatalla batalla(pixeles, idioma);
      expectEveryLineIsClear(batalla);
    }
  }
}

}  // namespace
}  // namespace rojalia

/*
 * Puts the pause, won and lost overlays over an empty scene and checks what they show, play and
 * ask for. The fixture itself implements the controls of the battle: a tapped button calls back
 * into it and leaves a word in pedidos, which the tests then compare. Simulated waits place each
 * check at a chosen moment, before or after a counter adds up or a star lights.
 */
#include <gmock/gmock.h>

#include "support/menu_taps.h"

namespace rojalia {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

/// The overlays over a stand-in for the battle, which notes what they ask of it.
class OverlaysTest : public testing::Test, protected ControlesPartida {
 protected:
  // The opening scene gives way to an empty one, so that the texts found later come from the
  // overlay alone.
  OverlaysTest() {
    rig.director().changeTo(engine::sceneOf<engine::Scene>(), 0);
    rig.settle();
  }

  void reanudarPartida() override { pedidos.emplace_back("reanudar"); }
  void reiniciarPartida() override { pedidos.emplace_back("reiniciar"); }
  void salirPartida() override { pedidos.emplace_back("salir"); }

  void pausar() { navegador.mostrarPausa(*this, 0); }
  void ganar(const ParametrosGanada& resultado = {}) {
    navegador.mostrarGanada(*this, resultado, 0);
  }
  void perder(const ParametrosPerdida& resultado = {}) {
    navegador.mostrarPerdida(*this, resultado, 0);
  }

  // Must stay declared before navegador: members are initialised in order of declaration, and that
  // reference is taken from the rig's services.
  Rig rig{{.language = "en"}};
  Navegador& navegador = rig.servicios().navegador;
  std::vector<std::string> pedidos;
};

TEST_F(OverlaysTest, EveryWayOutHidesTheOverlayAndAsksOneThingOfTheBattle) {
  struct Caso {
    std::function<void()> mostrar;
    const char* boton;
    const char* pedido;
  };
  for (const Caso& caso : std::vector<Caso>{{[this] { pausar(); }, "Resume", "reanudar"},
                                            {[this] { pausar(); }, "Restart", "reiniciar"},
                                            {[this] { pausar(); }, "Exit", "salir"},
                                            {[this] { ganar(); }, "Restart", "reiniciar"},
                                            {[this] { ganar(); }, "Exit", "salir"},
                                            {[this] { perder(); }, "Try again", "reiniciar"},
                                            {[this] { perder(); }, "Exit", "salir"}}) {
    caso.mostrar();
    rig.wait(750);
    // Measured once, since the text may have moved or gone by the second tap. That tap lands while
    // the overlay is leaving and must not send a second request.
    const Vec2 boton = rig.text(caso.boton).boundsOnStage().centre();
    rig.tap(boton);
    rig.tap(boton);
    rig.wait(3000);
    // The exchange hands over the log and leaves it empty for the next case.
    EXPECT_THAT(std::exchange(pedidos, {}), ElementsAre(caso.pedido));
    EXPECT_THAT(rig.texts(), IsEmpty());
  }

  pausar();
  // Hidden by the director and not by a button, the pause asks nothing of the battle.
  rig.director().hideOverlay();
  EXPECT_THAT(pedidos, IsEmpty());
}

TEST_F(OverlaysTest, ThePauseSwapsItsButtonsForItsOwnOptionsAndCredits) {
  pausar();
  tapText(rig, "Options");
  EXPECT_FALSE(rig.showsText("PAUSE"));
  tapPicture(rig, "botones/twitter");
  // Opened from the pause, the link uses the wording of a battle, "Apple", where the main menu
  // would say "iOS".
  EXPECT_THAT(rig.device().links, ElementsAre(HasSubstr("Apple")));

  tapPicture(rig, "creditos");
  EXPECT_TRUE(rig.showsPicture("menuopciones"));
  rig.wait(20'000);
  const Layout& layout = rig.servicios().layout;
  const double yCierre = rig.text("Created and Developed by:").boundsOnStage().centre().y;
  EXPECT_NEAR((layout.centro.y - yCierre) * layout.disenoPorContenidoX, 430, 0.01);
  rig.tap(layout.centro);

  closeOptions(rig);
  EXPECT_THAT(rig.texts(), IsSupersetOf({"PAUSE", "Resume"}));
  EXPECT_FALSE(rig.showsPicture("menuopciones"));
  EXPECT_THAT(pedidos, IsEmpty());
}

TEST_F(OverlaysTest, TheRewardsDropOntoTheOldTotals) {
  // Old total and gain stand apart at 2250 ms, as 1000 and "+ 670", and are one sum at 2350 ms,
  // 1670. A currency with no gain still shows "+ 0".
  ganar({.monedasAnt = 1000, .monedasPartida = 670, .diamantesAnt = 4, .volumen = 0.35});
  EXPECT_THAT(rig.mixer().playing(1), HasSubstr("victoria.wav"));
  EXPECT_EQ(rig.mixer().volume(1), 0.35);
  rig.wait(2250);
  EXPECT_THAT(rig.texts(), IsSupersetOf({"1000", "+ 670", "4", "+ 0"}));
  rig.wait(100);
  EXPECT_THAT(rig.texts(), IsSupersetOf({"1670", "4"}));
  EXPECT_FALSE(rig.showsText("+ 670"));

  // The lost overlay replaces the won one with no hiding in between; 20 and 33 then add up to 53.
  perder({.monedasAnt = 20, .monedasPartida = 33});
  EXPECT_THAT(rig.mixer().playing(1), HasSubstr("derrota.wav"));
  rig.wait(2350);
  EXPECT_TRUE(rig.showsText("53"));
}

TEST_F(OverlaysTest, TheStarsWonLightOneAfterAnother) {
  struct Caso {
    Dificultad dificultad;
    int estrellas;
    std::size_t vacias;
    /// The tenth of a second at which each sounds, and its channel.
    std::vector<std::pair<long, int>> notas;
  };
  // Normal draws three stars, lit or empty. Experto draws just the two beyond the third, so 4
  // stars won mean one lit and one empty. The notes follow one another after 400 ms on Normal and
  // 600 ms on Experto.
  for (const Caso& caso : std::vector<Caso>{{Dificultad::Normal, 1, 2, {{7, 2}}},
                                            {Dificultad::Normal, 3, 0, {{7, 2}, {11, 3}, {15, 4}}},
                                            {Dificultad::Experto, 4, 1, {{7, 3}}},
                                            {Dificultad::Experto, 5, 0, {{7, 3}, {13, 4}}}}) {
    SCOPED_TRACE(caso.estrellas);
    ganar({.estrellas = caso.estrellas, .dificultad = caso.dificultad});
    // The list keeps growing behind this reference, so its length is noted before the wait. The
    // last sound so far came with the overlay and serves as time zero.
    const auto& sonados = rig.mixer().played();
    const std::size_t antes = sonados.size();
    const double inicio = sonados.back().atMs;
    rig.wait(3000);

    std::vector<std::pair<long, int>> notas;
    for (std::size_t i = antes; i < sonados.size(); ++i) {
      // Rounding to tenths absorbs the length of a frame: a note at 716 ms counts as 7.
      notas.emplace_back(std::lround((sonados[i].atMs - inicio) / 100), sonados[i].channel.value());
    }
    EXPECT_EQ(notas, caso.notas);
    EXPECT_EQ(rig.pictures("finpartida/estrella").size(), caso.notas.size());
    EXPECT_EQ(rig.pictures("finpartida/vacia").size(), caso.vacias);
  }
}

}  // namespace
}  // namespace rojalia

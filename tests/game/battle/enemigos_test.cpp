/*
 * Plays enemies through a running battle frame by frame and checks when they enter, how they walk,
 * what is drawn of them and how they die. A test usually drops an enemy with soltar, lets the rig
 * run frames, strikes or kills it, and reads back its record or the sprites on the stage. The
 * horde announces entries through alEntrar, so listeners are attached before the frames that
 * release anyone. Many frame counts are exact, which makes the order of taps and frames part of
 * what is checked.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "batalla.h"
#include "game/battle/sprites/modulos.h"

namespace rojalia {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

TEST(Oleadas, LevelOneReleasesItsEnemiesOnTheExactTicksAtBothSpeeds) {
  for (const int velocidad : {1, 2}) {
    Batalla batalla;
    std::vector<std::pair<int, TipoEnemigo>> esperadas;
    int tick = 0;
    for (const Oleada& oleada : batalla.juego.infoNivel().oleadas) {
      tick += oleada.tiempo;
      for (const Salida& salida : oleada.salidas) {
        // A tick lasts six frames, or three at double speed, and a frequency counts from the
        // release before it. With an opening wait of 10 ticks and frequencies of 5 and 0, both
        // enemies are due at tick 15: frame 90, or 45 at double speed.
        esperadas.emplace_back((tick += salida.frecuencia) * 6 / velocidad, salida.tipo);
      }
      tick += oleada.posTiempo;
    }
    ASSERT_EQ(esperadas.size(), 182U);

    if (velocidad == 2) tapSpeed(batalla.rig);
    std::vector<std::pair<int, TipoEnemigo>> salidas;
    // Starts at 1 and grows between frames, so an enemy that enters during the first frame is
    // noted as 1.
    int frame = 1;
    batalla.rig.betweenFrames([&frame] { ++frame; });
    batalla.juego.horda().alEntrar.escuchar(
        [&](const RegistroEnemigo& enemigo) { salidas.emplace_back(frame, enemigo.tipo()); });
    tapStart(batalla.rig);
    // 3402 ticks make 20412 frames at normal speed and 10206 at double speed.
    batalla.rig.frames(3402 * 6 / velocidad);

    EXPECT_EQ(salidas, esperadas);
  }
}

TEST(Oleadas, TheBarShrinksThroughTheCountdownAndThenTheLabelChanges) {
  Batalla batalla({}, {.language = "en"});
  Rig& rig = batalla.rig;
  EXPECT_TRUE(rig.showsPicture("exclamacion") && !rig.showsPicture("barraoleada"));

  tapStart(rig);
  rig.frames(60);
  EXPECT_FALSE(rig.showsPicture("exclamacion") || rig.showsPicture("start.png"));
  const engine::Picture& barra = rig.picture("barraoleada");
  EXPECT_NEAR(intersection(barra.extent(), barra.clip().value_or(engine::Rect{})).width(), 180, 3);
  // Brings the count to 119 frames, still in the countdown; the single frame that follows is the
  // 120th, on which the label must change.
  rig.frames(59);
  EXPECT_TRUE(rig.showsText("wave : 0 / 9"));
  rig.frames(1);
  EXPECT_TRUE(rig.showsText("wave : 1 / 9"));
  EXPECT_FALSE(rig.showsPicture("barraoleada"));
}

TEST(Oleadas, EveryEnemysSheetsAndThoseOfItsCargoAreDecodedBeforehand) {
  Batalla batalla({.nivel = 15});
  for (const EnemigoRef& enemigo : batalla.juego.horda().pendientes()) {
    std::vector<TipoEnemigo> tipos{enemigo->tipo()};
    // The types of the cargo come from the carrier's own data, so they are checked even if no such
    // enemy is pending by itself.
    std::ranges::copy(enemigo->datos().unidades, std::back_inserter(tipos));
    for (const TipoEnemigo tipo : tipos) {
      ASSERT_TRUE(batalla.rig.renderer().isPrepared(imagenDe(moduloEnemigo(tipo, kMuerte))));
    }
  }
}

// Runs right, up and back left, as y grows downwards. A layer change names the vertex being walked
// towards, counted from 1: layer 2 at first, 5 on the way to vertex 3 and 1 on the way to vertex
// 4.
const InfoCamino kCodo{.vertices = {{100, 300}, {200, 300}, {200, 100}, {100, 100}},
                       .capa = 2,
                       .cambiosDeCapa = {{3, 5}, {4, 1}}};

TEST(Enemigo, TurnsInMidStrideAndChangesLayerAsItSetsOutForTheListedVertex) {
  Batalla batalla;
  const EnemigoRef enemigo = batalla.soltar(kCabezon, kCodo);
  const engine::Sprite& sprite = *batalla.rig.sprites("correr").at(0);
  batalla.rig.waitUntil([&] { return enemigo->posicion() == Vec2{200, 300}; });
  EXPECT_EQ(enemigo->figura().parent(), &batalla.juego.campo().capa(2));
  EXPECT_EQ(sprite.sequence().name, "correr0g");
  const int entrada = sprite.entry();

  batalla.rig.frames(1);
  EXPECT_EQ(enemigo->figura().parent(), &batalla.juego.campo().capa(5));
  EXPECT_EQ(sprite.sequence().name, "correr90g");
  // The turn keeps the stride: the new sequence goes on at the next entry and wraps to 1 after the
  // last. With 16 entries, 5 would lead to 6 and 16 to 1.
  EXPECT_EQ(sprite.entry(), entrada % sprite.entryCount() + 1);

  batalla.derribar(enemigo);
  EXPECT_EQ(shownSprites(batalla.juego.campo().capa(5), "muerte").at(0)->sequence().name,
            "muerte90g");
}

// Finds the figure by its address among the children of its layer. A later child is drawn over an
// earlier one, so the larger result is the one in front. The figure must have a parent.
std::ptrdiff_t lugarEnSuCapa(const EnemigoRef& enemigo) {
  const FiguraEnemigo& figura = enemigo->figura();
  const auto& capa = figura.parent()->children();
  return std::ranges::find(capa, &figura, &std::unique_ptr<engine::Node>::get) - capa.begin();
}

// Down a slope and up again: the first of two is the lower one on the way down, and the higher
// one once it has turned, while the second still comes down.
TEST(Enemigo, OfTwoInOneLayerTheLowerOnTheScreenIsDrawnInFront) {
  const InfoCamino valle{.vertices = {{300, 100}, {300, 700}, {330, 100}}, .capa = 3};
  Batalla batalla;
  const EnemigoRef primero = batalla.soltar(kCabezon, valle);
  batalla.rig.frames(40);
  const EnemigoRef segundo = batalla.soltar(kCabezon, valle);
  batalla.rig.frames(2);
  EXPECT_GT(lugarEnSuCapa(primero), lugarEnSuCapa(segundo));

  batalla.rig.waitUntil([&] { return primero->posicion().y < segundo->posicion().y - 50; });
  batalla.rig.frames(1);
  EXPECT_LT(lugarEnSuCapa(primero), lugarEnSuCapa(segundo));
}

TEST(Enemigo, ItsBarShowsFromTheFirstHitAndAKillIsPaidOnce) {
  Batalla batalla;
  const EnemigoRef enemigo = batalla.soltar(kCabezon);
  Horda& horda = batalla.juego.horda();
  EXPECT_TRUE(shown<engine::Line>(enemigo->figura()).empty());

  EXPECT_FALSE(horda.herir(*enemigo, 1.5));
  // The second line is the lost health, which grows leftwards from the right end at 25; here a hit
  // of 1.5 covers 12.5 units.
  const engine::Line& perdida = *shown<engine::Line>(enemigo->figura()).at(1);
  EXPECT_EQ(perdida.points(), (std::vector<Vec2>{{25, 0}, {12.5, 0}}));

  // The result is true just for the blow that kills. Another blow on the dead enemy returns false
  // and must not move the counter past 906.
  EXPECT_TRUE(horda.herir(*enemigo, 4.5));
  EXPECT_FALSE(horda.herir(*enemigo, 4.5));
  EXPECT_TRUE(batalla.rig.showsText("906"));
}

TEST(Enemigo, AFallThatEndsInAPauseFadesAfterTheResume) {
  Batalla batalla;
  batalla.derribar(batalla.soltar(kCabezon));
  tapPause(batalla.rig);
  // The pause far outlasts the fall, yet the body has to remain, because the fade runs on the
  // battle's clock and that clock is held.
  batalla.rig.wait(4000);
  EXPECT_EQ(batalla.rig.sprites("muerte").size(), 1U);

  batalla.pulsar("Reanudar");
  batalla.rig.wait(1100);
  EXPECT_TRUE(batalla.rig.sprites("muerte").empty());
}

TEST(Enemigo, AtDoubleSpeedItRunsFallsAndFadesInHalfTheFrames) {
  Batalla batalla;
  const auto framesDeUnaCaida = [&] {
    const EnemigoRef enemigo = batalla.soltar(kCabezon);
    // A handle, because the figure is destroyed when its fade ends; the handle then tests false,
    // and that ends the frame count.
    const engine::Handle<FiguraEnemigo> figura = enemigo->figura();
    batalla.rig.frames(4);
    // Entries count from 1: after four frames the sprite stands at entry 5 at normal speed and at
    // entry 9 at double speed.
    const int zancada = batalla.rig.sprites("correr").at(0)->entry() - 1;
    EXPECT_EQ(zancada, 4 * batalla.juego.reloj().velocidadJuego());
    batalla.derribar(enemigo);
    EXPECT_TRUE(batalla.rig.sprites("correr").empty() && shown<engine::Line>(*figura).empty());
    return batalla.rig.waitUntil([&] { return !figura; });
  };
  const int normal = framesDeUnaCaida();
  tapSpeed(batalla.rig);
  EXPECT_NEAR(2 * framesDeUnaCaida(), normal, 2);
}

TEST(Enemigo, SlowingEnds150FramesAfterTheLastHitHoweverManyCameAtOnce) {
  Batalla batalla;
  const EnemigoRef enemigo = batalla.soltar(kTirillas);
  const auto framesLento = [&] {
    return batalla.rig.waitUntil([&] { return enemigo->velocidad() == 1.7; });
  };
  // Two slowings in one frame and a third 100 frames later act as one that the last renews. The
  // normal speed returns 150 frames after the third, not after the 50 that the first had left.
  enemigo->ralentizar();
  enemigo->ralentizar();
  batalla.rig.frames(100);
  enemigo->ralentizar();
  EXPECT_EQ(enemigo->velocidad(), 0.9);
  EXPECT_EQ(framesLento(), 150);

  tapSpeed(batalla.rig);
  enemigo->ralentizar();
  EXPECT_EQ(framesLento(), 75);
}

TEST(Camion, ItsWreckRollsOnWhileItsCargoLeavesOneByOneFromTheSameSpotAndLayer) {
  Batalla batalla;
  Rig& rig = batalla.rig;
  const EnemigoRef camion = batalla.soltar(kCamion, kCodo);
  // Above 280 the truck is past the bend and climbing, so it dies in layer 5 and facing 90.
  rig.waitUntil([&] { return camion->posicion().y < 280; });
  const double inicio = rig.stage().now();
  std::vector<TipoEnemigo> unidades;
  batalla.juego.horda().alEntrar.escuchar([&](const RegistroEnemigo& unidad) {
    unidades.push_back(unidad.tipo());
    // The unit is already in the list, so the first is measured from 700 ms and the second from
    // 1400. They may leave 1149 to 1250 ms and 1849 to 1950 ms after the death, with one more
    // frame allowed.
    const double ms = rig.stage().now() - inicio - 700 * static_cast<double>(unidades.size());
    EXPECT_THAT(ms, AllOf(Ge(449), Le(550 + kFrameMs)));
    // The truck's record stays where it died while the wreck's sprite rolls on, and the cargo
    // comes out at the record's position.
    EXPECT_EQ(unidad.posicion(), camion->posicion());
    EXPECT_EQ(unidad.figura().parent(), &batalla.juego.campo().capa(5));
  });

  batalla.derribar(camion);
  const engine::Handle<engine::Sprite> restos = *rig.sprites("camion/nivel3/normal/muerte").at(0);
  EXPECT_EQ(restos->sequence().name, "muerte90g");
  rig.frames(201);
  EXPECT_NEAR(camion->posicion().y - restos->position().y, 48, 3);
  EXPECT_TRUE(rig.showsPicture("humo"));
  EXPECT_EQ(rig.waitUntil([&] { return !restos; }), 166);

  EXPECT_THAT(unidades, testing::ElementsAreArray(camion->datos().unidades));
}

}  // namespace
}  // namespace rojalia

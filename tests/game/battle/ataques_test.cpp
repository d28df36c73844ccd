/*
 * Checks what each tower type throws and what its shots do on arrival. Most tests build a tower on
 * slot 1, release an enemy on a straight path measured from that slot, wait for the first shot and
 * then disturb the scene by a sale, a kill, a pause or the end of the battle. Shots are found by
 * the folder of their pictures, and damage is read as lost life. Sprites that may vanish during a
 * test are held by a Handle, which turns false when its sprite goes.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <string>

#include "batalla.h"
#include "game/battle/towers/torreta.h"

namespace rojalia {
namespace {

using enum TipoTorre;
using testing::DoubleNear;
using testing::Pointwise;

std::vector<engine::Sprite*> disparos(Batalla& batalla) {
  return batalla.rig.sprites("proyectiles/");
}

void esperarDisparo(Batalla& batalla) {
  // Returns in the frame in which the first shot is seen, which is frame 0 for the counts in the
  // tests.
  batalla.rig.waitUntil([&] { return !disparos(batalla).empty(); });
}

void vender(Batalla& batalla) {
  // Slot 1 is where construir() puts its tower.
  batalla.juego.defensa().venderTorre(slot(batalla.rig, 1));
}

TEST(Ataques, OneFireStepThrowsItsShotsAndDealsItsDamageThoughTheTowerIsSold) {
  const struct {
    TipoTorre tipo;
    int nivel;
    /// From its first shot until the last has left.
    int frames;
    // Shots in the air once those frames have passed, so all shots of the step must still be
    // flying.
    std::size_t sprites;
    // Damage of the whole step, written as hits times damage times factors: the level 5 missiles
    // do 2 * 27 * 2.05 = 110.7.
    double danio;
  } casos[] = {
      {Metralleta, 1, 0, 1, 0.31},
      {Metralleta, 5, 0, 3, 1.8},
      {Chorro, 3, 0, 1, 2},
      {Chorro, 4, 18, 3, 2 * 3.4},
      {Chorro, 5, 17, 5, 2 * 6.1},
      {Misil, 1, 0, 1, 6 * 2.05},
      {Misil, 5, 42, 2, 2 * 27 * 2.05},
      {Area, 3, 24, 8, 3.75 * 1.3},
      {Area, 4, 42, 16, 2 * 3.25 * 1.3},
      {Mortero, 1, 0, 1, 3.2 * 1.5 * 0.8},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(testing::Message() << clave(caso.tipo) << caso.nivel);
    Batalla batalla;
    batalla.construir(caso.tipo, caso.nivel);
    const EnemigoRef enemigo = batalla.soltar(kGigante, {-100, 250});
    esperarDisparo(batalla);
    batalla.rig.frames(caso.frames);
    EXPECT_EQ(disparos(batalla).size(), caso.sprites);

    // Sold once the last shot has left, so no second step can begin and the damage can only come
    // from shots already in the air.
    vender(batalla);
    batalla.rig.wait(4000);
    EXPECT_DOUBLE_EQ(enemigo->vidaRestante(), 1840 - caso.danio);
  }
}

TEST(Ataques, ShotsOutliveTheirTargetAndAnUpgradeAndHoldStillInAPause) {
  for (const TipoTorre tipo : kTiposTorre) {
    SCOPED_TRACE(clave(tipo));
    Batalla batalla;
    batalla.construir(tipo);
    // Held weakly so that the test does not keep the record alive; it can then tell when the last
    // shot has let go of it.
    std::weak_ptr<RegistroEnemigo> enemigo = batalla.soltar(kGigante, {-100, 250});
    esperarDisparo(batalla);
    batalla.rig.frames(2);
    const engine::Handle<engine::Sprite> disparo = *disparos(batalla).front();
    const Vec2 antes = disparo->position();
    batalla.derribar(enemigo.lock());
    // Takes the place of the level 1 tower on the same slot while its shot is still flying.
    batalla.construir(tipo, 2);

    tapPause(batalla.rig);
    batalla.rig.wait(2000);
    EXPECT_EQ(disparo->position(), antes);
    batalla.pulsar("Reanudar");
    // After the pause both must happen: the shots reach their end, and nothing holds on to the
    // fallen enemy any more.
    batalla.rig.waitUntil([&] { return disparos(batalla).empty() && enemigo.expired(); });
  }
}

TEST(Ataques, ABulletLeavesTheMuzzleAndSplashesOnTheChestOfAMovingTarget) {
  Batalla batalla;
  const Torre& torre = batalla.construir(Metralleta);
  batalla.rig.wait(300);
  const EnemigoRef enemigo = batalla.soltar(kTirillas, {0, 250});
  const double pecho = enemigo->figura().cuerpo().y / 2;
  esperarDisparo(batalla);
  const Vec2 boca = disparos(batalla).at(0)->position() - torre.position();
  // The muzzle is measured from the tower's position and depends on the height of its picture.
  EXPECT_NEAR(distance(boca, {0, 45 - torre.registro().alto / 2}), 0, 1e-6);

  batalla.rig.waitUntil([&] { return danioSufrido(enemigo) > 0; });
  const Vec2 splash = batalla.rig.sprites("splashes/metralleta").at(0)->position();
  // The chest is half a body above the enemy's position. The enemy walks on between the hit and
  // this check, hence the tolerance of 20.
  EXPECT_LT(distance(splash, enemigo->posicion() - Vec2{0, pecho}), 20);
}

TEST(Ataques, MachineGunAndMortarSplashesShowTheirLastPictureBeforeTheyGo) {
  for (const TipoTorre tipo : {Metralleta, Mortero}) {
    for (const int velocidad : {1, 2}) {
      SCOPED_TRACE(fmt::format("{} at speed {}", clave(tipo), velocidad));
      Batalla batalla;
      if (velocidad == 2) tapSpeed(batalla.rig);
      batalla.construir(tipo);
      batalla.soltar(kGigante);
      const std::string hoja = fmt::format("splashes/{}/", clave(tipo));
      batalla.rig.waitUntil([&] { return !batalla.rig.sprites(hoja).empty(); });
      const engine::Handle<engine::Sprite> splash = *batalla.rig.sprites(hoja).at(0);
      // Read now, because the splash is gone by the time the checks need it.
      const int ultima = splash->entryCount();
      const double framesDeUnaPasada = aFrames(splash->sequence().ms);

      int vida = 0;
      int enLaUltima = 0;
      for (; splash; ++vida) {
        // Stops the test if the splash is never removed; twice one pass is more than either speed
        // needs.
        ASSERT_LT(vida, 2 * framesDeUnaPasada);
        // Counted before the frame advances, so it records what was on screen during that frame.
        if (splash->entry() == ultima) ++enLaUltima;
        batalla.rig.frames(1);
      }
      EXPECT_GE(enLaUltima, 1);
      // At double speed it skips every other picture, but never the last.
      EXPECT_NEAR(vida, framesDeUnaPasada / velocidad,
                  velocidad == 1 ? 1 : framesDeUnaPasada / ultima + 1);
    }
  }
}

TEST(Ataques, AGoldenLaunchersTwoMissilesLeaveFromItsTwoTubesAndStainTheGround) {
  Batalla batalla;
  const auto& torre = dynamic_cast<const Torreta&>(batalla.construir(Misil, 5));
  batalla.soltar(kGigante, {-200, 350});
  std::size_t lanzados = 0;
  for (const double tubo : {-22, 14}) {
    ++lanzados;
    // The count has to reach 2 for the second tube, so the first missile must still be flying when
    // the other leaves; back() is then the newer one.
    batalla.rig.waitUntil([&] { return disparos(batalla).size() == lanzados; });
    const Vec2 boca = disparos(batalla).back()->position() - torre.position();
    // The tubes sit on an ellipse of 60 x 40 whose centre lies 0.56 of the tower's height above
    // its position. Dividing by the radii turns it into a circle, on which the angle can be
    // compared with the tower's direction.
    const Vec2 enLaElipse = (boca + Vec2{0, 0.56 * torre.registro().alto}) / Vec2{60, 40};
    EXPECT_NEAR(anguloDe(enLaElipse), gradosDireccion(torre.direccion()) + tubo, 1e-6);
  }

  engine::Group& suelo = batalla.juego.campo().grupoFondo();
  // Searching only the background group proves that the stains lie on the ground.
  batalla.rig.waitUntil([&] { return shownSprites(suelo, "splashes/misil").size() == 2; });
}

TEST(Ataques, WaterSlowsItsVictimAndLeavesAPuddleOnTheGround) {
  Batalla batalla;
  batalla.construir(Chorro);
  const EnemigoRef enemigo = batalla.soltar(kTirillas, {-300, 150});
  batalla.rig.waitUntil([&] { return danioSufrido(enemigo) > 0; });
  // Read in the first frame with damage, so the slowdown has to come with the hit itself.
  EXPECT_EQ(enemigo->velocidad(), 0.9);
  EXPECT_EQ(batalla.rig.picture("splashes/chorro").parent(), &batalla.juego.campo().grupoFondo());
}

TEST(Ataques, AMissileNeverPassesItsGoalWithOrWithoutATarget) {
  // The frame in which the target falls, from early in the flight to close to impact. 1000 lies
  // beyond the limit of 60 frames below, so there the target never falls.
  for (const int framesConObjetivo : {3, 20, 24, 28, 1000}) {
    Batalla batalla;
    // Double speed makes each step of the missile longer, and so an overshoot more likely to show.
    tapSpeed(batalla.rig);
    batalla.construir(Misil, 3);
    const EnemigoRef enemigo = batalla.soltar(kGigante, {250, 200});
    esperarDisparo(batalla);
    const engine::Handle<engine::Sprite> misil = *disparos(batalla).at(0);
    vender(batalla);

    for (int frame = 0; misil; ++frame) {
      ASSERT_LT(frame, 60);
      // The path is level, so the enemy's height never changes and the goal stays 40 above it.
      ASSERT_LE(misil->position().y, enemigo->posicion().y - 40 + 1e-6);
      if (frame == framesConObjetivo) batalla.derribar(enemigo);
      batalla.rig.frames(1);
    }
    // A missile that lost its target goes without a splash. If it lands before the chosen frame,
    // the enemy is still alive and the splash is expected.
    EXPECT_EQ(batalla.rig.sprites("splashes/misil").size(), enemigo->vivo() ? 1U : 0U);
  }
}

TEST(Ataques, WhenTheBattleEndsAHomingMissileStaysAndOneBoundForAFallenTargetGoes) {
  for (const bool conObjetivo : {true, false}) {
    SCOPED_TRACE(conObjetivo);
    Batalla batalla;
    batalla.construir(Misil);
    const EnemigoRef enemigo = batalla.soltar(kGigante, {-100, 250});
    esperarDisparo(batalla);
    const engine::Handle<engine::Sprite> misil = *disparos(batalla).at(0);
    if (!conObjetivo) batalla.derribar(enemigo);
    batalla.rig.frames(2);
    // Proves that the missile is still flying before the battle ends, so its later absence is due
    // to the end.
    ASSERT_TRUE(misil);

    tapPause(batalla.rig);
    batalla.rig.tap(batalla.rig.text("Salir"));
    batalla.rig.waitUntil([&] { return batalla.juego.reloj().escenaTerminada(); });
    batalla.rig.frames(1);
    EXPECT_EQ(static_cast<bool>(misil), conObjetivo);
  }
}

TEST(Ataques, AnAreaBurstIsGradedByRankAndEveryOtherFallCries) {
  Batalla batalla;
  batalla.construir(Area, 3);
  batalla.rig.wait(1400);
  std::vector<EnemigoRef> enemigos;
  for (int rango = 1; rango <= 9; ++rango) {
    // Released one frame apart, so the earlier ones lead and the order of the list is the order of
    // rank. Odd ranks are Ciclado and even ones kGigante, which lets the death cries be told
    // apart.
    enemigos.push_back(batalla.soltar(
        rango % 2 == 0 ? kGigante : TipoEnemigo{ClaseEnemigo::Ciclado, 3}, {-200, 0}));
    batalla.rig.frames(1);
  }
  batalla.rig.waitUntil([&] { return danioSufrido(enemigos[0]) > 0; });
  std::vector<double> factores;
  // 3.75 is the damage before grading; dividing by it leaves the factor of each rank.
  for (const EnemigoRef& enemigo : enemigos) factores.push_back(danioSufrido(enemigo) / 3.75);
  EXPECT_THAT(factores,
              Pointwise(DoubleNear(1e-9), {1.3, 1.15, 1.0, 0.9, 0.75, 0.5, 0.3, 0.2, 0.2}));

  // With 0.1 of life left, even the lowest factor kills, 3.75 * 0.2 being 0.75, so one burst fells
  // all nine.
  for (const EnemigoRef& enemigo : enemigos) enemigo->perderVida(enemigo->vidaRestante() - 0.1);
  batalla.rig.waitUntil([&] { return !enemigos[0]->vivo(); });
  batalla.rig.wait(500);
  // Falls 1, 3, 5, 7 and 9 cry, and these are the five Ciclado; the four even falls are silent.
  EXPECT_EQ(batalla.sonados("muertes/ciclado"), 5);
  EXPECT_EQ(batalla.sonados("muertes/tochado"), 0);
}

TEST(Ataques, AreaDropsLeaveNoSplashInsideANoSplashZone) {
  Batalla batalla;
  Hueco& juntoALaZona = slot(batalla.rig, 9);
  batalla.juego.defensa().colocarTorre(juntoALaZona, Area, 1);
  // soltar() measures from slot 1, so the difference between the two slots starts the path at slot
  // 9.
  batalla.soltar(kGigante, juntoALaZona.punto() - slot(batalla.rig, 1).punto());
  batalla.rig.waitUntil([&] { return batalla.sonados("splashes/area") == 3; });

  const auto splashes = batalla.rig.sprites("splashes/area");
  EXPECT_TRUE(splashes.size() >= 4 && splashes.size() < 8) << splashes.size();
  // The splashes that do appear all lie at 341 or more, clear of the zone.
  for (const engine::Sprite* splash : splashes) EXPECT_GE(splash->position().y, 341);
}

TEST(Ataques, AMortarImpactHurtsEachEnemyUnderItOnceHoweverSlowTheFrames) {
  for (const double msPorFrame : {kFrameMs, 200.0}) {
    Batalla batalla;
    batalla.construir(Mortero);
    // Its path is 900 long instead of 1500, so it is nearest to its end and becomes the target.
    const EnemigoRef objetivo = batalla.soltar(kGigante, {-100, 200}, 900);
    const EnemigoRef vecino = batalla.soltar(kGigante, {-120, 220});
    const EnemigoRef otroVecino = batalla.soltar(kGigante, {-110, 210});
    const EnemigoRef apartado = batalla.soltar(kGigante, {-100, -200});
    esperarDisparo(batalla);
    vender(batalla);
    for (int frame = 0; frame < 150; ++frame) batalla.rig.stage().advance(msPorFrame);

    // The target takes a factor of 1.5 on 3.2 * 0.8, which makes 3.84. A second hit from the same
    // impact would double it.
    EXPECT_NEAR(danioSufrido(objetivo), 3.2 * 0.8 * 1.5, 1e-9);
    // The target takes any one of the first three ranks, and its neighbours the other two.
    EXPECT_THAT((danioSufrido(vecino) + danioSufrido(otroVecino)) / (3.2 * 0.8),
                testing::AnyOf(DoubleNear(1 + 0.65, 1e-9), DoubleNear(1 + 0.45, 1e-9),
                               DoubleNear(0.65 + 0.45, 1e-9)));
    // It walks 400 units away from the target's path, outside the impact.
    EXPECT_EQ(danioSufrido(apartado), 0);
  }
}

}  // namespace
}  // namespace rojalia

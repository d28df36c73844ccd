/*
 * Checks which battle sounds reach the mixer, on desktop and on Android. The first tests ask
 * SonidoBatalla for sounds directly and compare what the headless mixer took with the limits of
 * each platform. The others play a battle, where trucks and giants come and go, and follow the
 * looped motor and the repeated laughs on their own channels.
 */
#include <gmock/gmock.h>

#include "batalla.h"

namespace rojalia {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

// A sound player with its own rig and clock, for one platform. `sonido` is built from `rig` and
// `reloj`, so it must stay declared after them.
struct Altavoz {
  explicit Altavoz(engine::Platform plataforma)
      : sonido(rig.stage().root().add(), rig.mixer(), plataforma, reloj, rig.servicios().random) {}

  /// Asks for a sound so many times, and returns how many were heard.
  std::size_t repetir(const std::function<void()>& pedir, int veces, double cadaMs) {
    for (int vez = 0; vez < veces; ++vez) {
      pedir();
      rig.wait(cadaMs);
    }
    // Taking the list also empties it, so the next call counts only its own sounds.
    return rig.mixer().takePlayed().size();
  }

  RelojBatalla reloj;
  Rig rig;
  SonidoBatalla sonido;
};

TEST(Sonido, TheBankHolds56EffectsAndEveryEnemyHasItsCryOnBothPaths) {
  EXPECT_EQ(sonidos::archivos().size(), 56U);
  const std::pair<TipoEnemigo, std::string> gritos[] = {
      {{ClaseEnemigo::Tirillas, 1, ColorEnemigo::Rosita}, "tirillaschica[1-3]"},
      {{ClaseEnemigo::Tochado, 2}, "tochado2_[1-4]"},
      {kGigante, "tochado3_1"},
      {kCabezon, "cabezon[1-4]"},
  };
  Altavoz escritorio(engine::Platform::Desktop);
  Altavoz android(engine::Platform::Android);
  for (const auto& [tipo, nombre] : gritos) {
    for (Altavoz* altavoz : {&escritorio, &android}) {
      altavoz->sonido.sonar(sonidos::obtenerAudio(tipo));
      // Longer than the 60 ms that Android wants between two sounds, so that no cry is dropped for
      // following another too closely.
      altavoz->rig.wait(100);
    }
    EXPECT_THAT(escritorio.rig.mixer().takePlayed(), ElementsAre(MatchesRegex(nombre + ".wav")));
    EXPECT_THAT(android.rig.mixer().takePlayed(), ElementsAre(MatchesRegex(nombre + ".ogg")));
  }
}

TEST(Sonido, AShotIsDroppedWhileItsNineChannelsAreBusy) {
  Altavoz altavoz(engine::Platform::Desktop);
  EXPECT_EQ(altavoz.repetir([&] { altavoz.sonido.sonarMetralleta(250); }, 12, 0), 9U);
  EXPECT_FALSE(altavoz.rig.mixer().isBusy(15));
}

TEST(Sonido, AndroidLetsThroughOneEvery60MsFourEffectsAndTwoShotsAtATime) {
  Altavoz altavoz(engine::Platform::Android);
  const auto efecto = [&] { altavoz.sonido.sonar(sonidos::kHundir); };
  // The second request comes 30 ms after the first and is dropped. At 100 ms apart the spacing no
  // longer matters, so the fifth effect and the third shot below are lost to the limits on how
  // many sound at once.
  EXPECT_EQ(altavoz.repetir(efecto, 2, 30), 1U);
  altavoz.rig.wait(1000);
  EXPECT_EQ(altavoz.repetir(efecto, 5, 100), 4U);
  EXPECT_EQ(altavoz.repetir([&] { altavoz.sonido.sonarMetralleta(250); }, 3, 100), 2U);

  altavoz.rig.wait(1000);
  altavoz.rig.mixer().setMediaVolume(0);
  // Leaves nothing in the list while the media volume is 0. The sale's sound is still heard, and
  // as a .wav, although this is Android.
  efecto();
  altavoz.sonido.sonar(sonidos::kVender);
  EXPECT_THAT(altavoz.rig.mixer().takePlayed(), ElementsAre("vender.wav"));
}

TEST(Ambiente, TheMotorRunsFromTheFirstTruckUntilJustAfterTheLast) {
  Batalla batalla;
  Rig& rig = batalla.rig;
  const EnemigoRef primero = batalla.soltar(kCamion);
  const EnemigoRef segundo = batalla.soltar(kCamion);
  batalla.derribar(primero);
  rig.wait(1000);
  EXPECT_EQ(batalla.sonados("otros/camion"), 1);

  // One that enters while the stop is due keeps the motor running.
  batalla.derribar(segundo);
  // Short enough for the stop to be still pending when the third truck enters.
  rig.frames(10);
  const EnemigoRef tercero = batalla.soltar(kCamion);
  rig.wait(1000);
  ASSERT_TRUE(rig.mixer().isBusy(kCanalCamion));

  // Nor does it drone through a pause that holds its stop.
  batalla.derribar(tercero);
  tapPause(rig);
  EXPECT_TRUE(rig.mixer().isPaused(kCanalCamion));
  batalla.pulsar("Reanudar");
  rig.frames(18);
  EXPECT_THAT(rig.mixer().playing(kCanalCamion), IsEmpty());
}

TEST(Ambiente, TheGiantsLaughEverySixSecondsUntilTheLastIsGone) {
  Batalla batalla;
  const EnemigoRef primero = batalla.soltar(kGigante);
  const EnemigoRef segundo = batalla.soltar(kGigante);
  EXPECT_EQ(batalla.sonados("risa5"), 1);
  batalla.derribar(primero);
  batalla.rig.frames(360);
  // The shorter name counts the first laugh too: one on entry and one after 360 frames, which are
  // six seconds at 60 a second. Two giants share the same laugh.
  EXPECT_EQ(batalla.sonados("risa"), 2);

  batalla.derribar(segundo);
  EXPECT_FALSE(batalla.rig.mixer().isBusy(kCanalRisas));
  // More than one whole interval, so a laugh left pending would have been counted.
  batalla.rig.frames(400);
  EXPECT_EQ(batalla.sonados("risa"), 2);
}

}  // namespace
}  // namespace rojalia

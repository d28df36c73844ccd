// The sequences that the battle's sprite factories cut from the shipped sheets: their names,
// frames, times and repeats, as each family is meant to play.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/display/stage.h"
#include "game/battle/sprites/fabrica_sprites.h"
#include "game/battle/sprites/modulos.h"
#include "game/content/descriptor.h"
#include "game/content/direccion.h"
#include "support/files.h"
#include "support/headless_renderer.h"

namespace rojalia {
namespace {

using engine::Repeat;
using engine::Sequence;
using engine::Sprite;
using testing::ElementsAreArray;

// Counts up from `desde`: tramo(44, 18) gives 44 to 61. `cuantos` must not be negative, since the
// cast would turn it into a huge size.
std::vector<int> tramo(int desde, int cuantos) {
  std::vector<int> posiciones(static_cast<std::size_t>(cuantos));
  std::iota(posiciones.begin(), posiciones.end(), desde);
  return posiciones;
}

/// 0 for a name that the sheet lacks, which no sequence shows.
int posicion(const Descriptor& descriptor, const std::string& nombre) {
  // Positions count from 1, so a missing name ends in a failed comparison of frames instead of an
  // exception that would cut the test short.
  return descriptor.getFrameIndex(nombre).value_or(0);
}

// Builds sprites through the real factory on a stage without a screen, and reads the shipped
// sheets from the assets folder. GoogleTest makes a new fixture for each test, so no sprite or
// loaded sheet is carried from one test to the next.
class Secuencias : public testing::Test {
 protected:
  /// Cut from the module's sheet, a sprite stands still on the first entry of its first sequence
  /// until it is played.
  static void comprobarReposo(const Sprite& sprite, std::string_view modulo) {
    EXPECT_EQ(sprite.sheet().picture, imagenDe(modulo));
    // Compares addresses, not contents: the sprite has to refer to the first element of its own
    // sheet's list, and an equal copy would fail.
    EXPECT_EQ(&sprite.sequence(), &sprite.sheet().sequences.front());
    EXPECT_EQ(sprite.entry(), 1);
    EXPECT_FALSE(sprite.isPlaying());
  }

  // The order of these members matters: the stage is built on the renderer and the factory on the
  // content, and they are destroyed in the reverse order.
  HeadlessRenderer renderer;
  engine::Stage stage{renderer, engine::Screen::filling({960, 640}, {480, 320})};
  Contenido contenido{assetsFolder()};
  FabricaSprites fabrica{contenido};
};

// Works out the expected frames from the picture names in the descriptor, so it holds wherever the
// sheet places each picture. Running and dying are cut alike and differ in the action's name and
// in the repeat.
TEST_F(Secuencias, AnEnemyHoldsEachPictureForItsClassAndRunsInEveryDirection) {
  const struct {
    TipoEnemigo tipo;
    int angulos;
    // How many entries in a row show the same picture. As the sequences have a time of 0, which
    // steps once a display frame, 3 here holds each picture for three frames.
    int entradasPorImagen;
  } casos[] = {
      {{ClaseEnemigo::Cabezon, 1, ColorEnemigo::Verde}, 16, 3},
      {{ClaseEnemigo::Tirillas, 2}, 16, 3},
      {{ClaseEnemigo::Ciclado, 3}, 32, 4},
      {{ClaseEnemigo::Tochado, 1}, 32, 5},
      {{ClaseEnemigo::Camion, 4}, 64, 3},
  };
  for (const auto& [tipo, angulos, entradasPorImagen] : casos) {
    for (const auto& [accion, repeat] :
         {std::pair{kCorrer, Repeat::Forever}, std::pair{kMuerte, Repeat::Once}}) {
      const std::string modulo =
          fmt::format("animaciones.enemigos.{}.nivel{}.{}.{}", clave(tipo.clase), tipo.nivel,
                      clave(tipo.color), accion);
      SCOPED_TRACE(modulo);
      const Sprite& sprite = fabrica.crearSpriteEnemigo(stage.root(), tipo, accion);
      const Descriptor& descriptor = contenido.descriptor(modulo);
      const auto& secuencias = sprite.sheet().sequences;
      // The loop below indexes the sequences by direction, so a wrong count has to end the test
      // here, before it reads past the end.
      ASSERT_EQ(secuencias.size(), static_cast<std::size_t>(angulos));
      EXPECT_EQ(secuencias.front().name, std::string(accion) + "0g");
      comprobarReposo(sprite, modulo);

      // Relies on the sheet holding equally many pictures for each direction; the integer division
      // would hide a remainder.
      const int imagenes = descriptor.numFotogramas() / angulos;
      for (int numero = 0; numero < angulos; ++numero) {
        const std::string direccion = nombreDireccion({numero, angulos});
        const Sequence& secuencia = secuencias[static_cast<std::size_t>(numero)];
        std::vector<int> esperadas;
        for (int entrada = 1; entrada <= imagenes * entradasPorImagen; ++entrada) {
          // Division rounded up, with both entries and pictures counted from 1. At 3 entries a
          // picture, entries 1 to 3 give (1+2)/3 = 1 to (3+2)/3 = 1, and entry 4 gives (4+2)/3 =
          // 2. The name pads the number to four digits, as in "/0001".
          const int imagen = (entrada + entradasPorImagen - 1) / entradasPorImagen;
          esperadas.push_back(posicion(descriptor, fmt::format("{}/{:04}", direccion, imagen)));
        }
        EXPECT_EQ(secuencia.name, std::string(accion) + direccion);
        EXPECT_THAT(secuencia.frames, ElementsAreArray(esperadas)) << direccion;
        EXPECT_EQ(secuencia.ms, 0.0);
        // The one value besides the name that tells the two actions apart: a run starts over, a
        // death stops after a single pass.
        EXPECT_EQ(secuencia.repeat, repeat);
      }
    }
  }
}

TEST_F(Secuencias, AShotLoopsOverItsDirectionInTheTimeOfItsTower) {
  const struct {
    TipoTorre tipo;
    int angulos;
    double ms;
    /// The sheet that the tower's levels 1 to 5 fire.
    std::array<const char*, kNivelMaximoTorre> hojas;
  } casos[] = {
      {TipoTorre::Metralleta, 32, 0, {"1", "2", "3", "4", "5"}},
      {TipoTorre::Misil, 32, 0, {"1", "2", "3", "4", "5"}},
      {TipoTorre::Chorro, 32, 300, {"1", "1", "1", "1", "5"}},
      {TipoTorre::Area, 16, 400, {"1", "2", "3", "4", "5"}},
      {TipoTorre::Mortero, 32, 700, {"1", "2", "3", "4", "5"}},
  };
  // Checks one sheet against the values of its tower. A failed ASSERT in here leaves only this
  // lambda, so the remaining levels and towers are still checked.
  const auto comprobar = [&](TipoTorre tipo, const std::string& modulo, int angulos, double ms) {
    SCOPED_TRACE(modulo);
    const Sprite& sprite = fabrica.crearProyectil(stage.root(), tipo, modulo);
    const Descriptor& descriptor = contenido.descriptor(modulo);
    const auto& secuencias = sprite.sheet().sequences;
    ASSERT_EQ(secuencias.size(), static_cast<std::size_t>(angulos));
    comprobarReposo(sprite, modulo);
    const int imagenes = descriptor.numFotogramas() / angulos;
    for (int numero = 0; numero < angulos; ++numero) {
      const std::string direccion = nombreDireccion({numero, angulos});
      const Sequence& secuencia = secuencias[static_cast<std::size_t>(numero)];
      EXPECT_EQ(secuencia.name, "disparo" + direccion);
      // Looks up only the first picture by name and expects the others to follow it without a gap,
      // so the pictures of a direction must lie side by side and in order in the sheet. With 32
      // directions, each one takes a 32nd of the sheet.
      EXPECT_EQ(secuencia.frames, tramo(posicion(descriptor, direccion + "/0001"), imagenes));
      EXPECT_EQ(secuencia.ms, ms);
      EXPECT_EQ(secuencia.repeat, Repeat::Forever);
    }
  };
  for (const auto& [tipo, angulos, ms, hojas] : casos) {
    for (int nivel = 1; nivel <= kNivelMaximoTorre; ++nivel) {
      // The level picks the sheet's name, which need not be the level itself: a Chorro of level 3
      // reads index 2, "1", and one of level 5 reads index 4, "5".
      const std::string modulo = fmt::format("animaciones.proyectiles.{}.nivel{}.disparo",
                                             clave(tipo), hojas.at(nivel - 1));
      EXPECT_EQ(moduloProyectil(tipo, nivel), modulo);
      comprobar(tipo, modulo, angulos, ms);
    }
  }
  // The golden machine gun's side bullets fly as its centre one does.
  EXPECT_EQ(kModuloBalaLateral, "animaciones.proyectiles.metralleta.nivel5l.disparo");
  comprobar(TipoTorre::Metralleta, std::string(kModuloBalaLateral), 32, 0);
}

TEST_F(Secuencias, ASplashPlaysAllItsPicturesOnceInTheTimeOfItsTower) {
  const std::pair<TipoTorre, double> casos[] = {
      {TipoTorre::Metralleta, 600},
      {TipoTorre::Misil, 800},
      {TipoTorre::Area, 550},
      {TipoTorre::Mortero, 900},
  };
  for (const auto& [tipo, ms] : casos) {
    for (int nivel = 1; nivel <= kNivelMaximoTorre; ++nivel) {
      const std::string modulo =
          fmt::format("animaciones.splashes.{}.nivel{}.splash", clave(tipo), nivel);
      SCOPED_TRACE(modulo);
      EXPECT_EQ(moduloSplash(tipo, nivel), modulo);
      // The factory is given the type and the level, not the module, so the check of the picture
      // at the end of the loop also shows that it chose the right sheet.
      const Sprite& sprite = fabrica.crearSplash(stage.root(), tipo, nivel);
      const Descriptor& descriptor = contenido.descriptor(modulo);
      ASSERT_EQ(sprite.sheet().sequences.size(), 1U);
      const Sequence& secuencia = sprite.sheet().sequences.front();
      EXPECT_EQ(secuencia.name, "splash");
      // A splash has no directions: its one sequence takes the whole sheet in order, from position
      // 1 to the last picture.
      EXPECT_EQ(secuencia.frames, tramo(1, descriptor.numFotogramas()));
      EXPECT_EQ(secuencia.ms, ms);
      EXPECT_EQ(secuencia.repeat, Repeat::Once);
      comprobarReposo(sprite, modulo);
    }
  }
}

TEST_F(Secuencias, ATowerTurnsSpinsOrChargesByItsTypeAtItsLevelsPace) {
  struct Esperada {
    const char* nombre;
    std::vector<int> posiciones;
    Repeat repeat;
  };
  // Both turns start on picture 1 and pass through all 32 once. The backward one therefore goes
  // from 1 to 32 and down to 2, which joins up with 1 again when it repeats; a plain reversal
  // would start on 32.
  const std::vector<Esperada> giros{
      {"giroAntiReloj", tramo(1, 32), Repeat::Forever},
      {"giroReloj",
       {1,  32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18,
        17, 16, 15, 14, 13, 12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2},
       Repeat::Forever},
  };
  const struct {
    TipoTorre tipo;
    /// One pass, at levels 1 to 5; 0 steps once a display frame.
    std::array<double, kNivelMaximoTorre> ms;
    // In the order in which the factory must cut them, as they are compared by index. The first is
    // also the one that the sprite rests on.
    std::vector<Esperada> secuencias;
  } casos[] = {
      {TipoTorre::Metralleta, {0, 0, 0, 0, 0}, giros},
      {TipoTorre::Chorro, {0, 0, 0, 0, 0}, giros},
      {TipoTorre::Misil, {1200, 1200, 1200, 1200, 1200}, giros},
      // The slow-down's last picture, at 43, is never shown.
      {TipoTorre::Area,
       {500, 400, 0, 0, 0},
       {{"aceleracion", tramo(1, 21), Repeat::Forever},
        {"vuelta", tramo(44, 18), Repeat::Forever},
        {"deceleracion", tramo(22, 21), Repeat::Once}}},
      {TipoTorre::Mortero,
       {800, 800, 800, 800, 800},
       {{"cargarMortero", tramo(1, 12), Repeat::Once}}},
  };
  for (const auto& [tipo, ms, secuencias] : casos) {
    for (int nivel = 1; nivel <= kNivelMaximoTorre; ++nivel) {
      // The tower's key goes in twice, once as the folder and once as the last part of the name.
      const std::string modulo =
          fmt::format("animaciones.torres.{0}.nivel{1}.{0}", clave(tipo), nivel);
      SCOPED_TRACE(modulo);
      const Sprite& sprite = fabrica.crearSpriteTorre(stage.root(), tipo, nivel);
      const auto& cortadas = sprite.sheet().sequences;
      ASSERT_EQ(cortadas.size(), secuencias.size());
      for (std::size_t i = 0; i < secuencias.size(); ++i) {
        EXPECT_EQ(cortadas[i].name, secuencias[i].nombre);
        EXPECT_EQ(cortadas[i].frames, secuencias[i].posiciones) << secuencias[i].nombre;
        // One time serves all the sequences of a tower at a given level. An Area of level 2 reads
        // index 1 and takes 400 ms a pass; from level 3 on it reads 0 and steps with the display.
        EXPECT_EQ(cortadas[i].ms, ms.at(static_cast<std::size_t>(nivel - 1)));
        EXPECT_EQ(cortadas[i].repeat, secuencias[i].repeat);
      }
      comprobarReposo(sprite, modulo);
    }
  }
}

TEST_F(Secuencias, ASlotFlagWavesThroughItsThirtyPicturesInASecondAndAHalf) {
  for (const TipoHueco tipo : {TipoHueco::Tierra, TipoHueco::Cemento, TipoHueco::Ladrillo}) {
    const std::string modulo = fmt::format("animaciones.torres.bandera.{}", clave(tipo));
    SCOPED_TRACE(modulo);
    EXPECT_EQ(moduloBandera(tipo), modulo);
    const Sprite& sprite = fabrica.crearBandera(stage.root(), tipo);
    ASSERT_EQ(sprite.sheet().sequences.size(), 1U);
    const Sequence& secuencia = sprite.sheet().sequences.front();
    EXPECT_EQ(secuencia.name, "bandera");
    // The count is written out instead of read from the descriptor, so a sheet with more or fewer
    // pictures does not change what is expected. Thirty pictures in 1500 ms make 50 ms each.
    EXPECT_EQ(secuencia.frames, tramo(1, 30));
    EXPECT_EQ(secuencia.ms, 1500);
    EXPECT_EQ(secuencia.repeat, Repeat::Forever);
    comprobarReposo(sprite, modulo);
  }
}

}  // namespace
}  // namespace rojalia

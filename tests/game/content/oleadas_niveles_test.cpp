// The waves that the level designer timed, written down from the design and not from the files:
// those of level 1, timed to its tutorial, and of level 4.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/content/contenido.h"
#include "support/files.h"

namespace rojalia {
namespace {

using enum ClaseEnemigo;
using enum ColorEnemigo;

// Compares each wave's tiempo and posTiempo with the table entry at the same index, so a wave
// inserted or moved in the file shows up as well as a changed number.
TEST(OleadasNiveles, LevelsOneAndFourCountDownAndPauseAsTimed) {
  struct Reloj {
    int nivel;
    // The wave count is kept apart because the lists below cannot give it: level 1 has 9 waves and
    // 10 entries in each list.
    std::size_t oleadas;
    /// One more entry than there are waves; the extra one is never used.
    std::vector<int> tiempos;
    // This list carries the same extra entry, so level 1's last value, 130 at index 9, is not
    // compared with anything.
    std::vector<int> posTiempos;
  };
  const Reloj relojes[] = {
      {1,
       9,
       {20, 40, 40, 40, 40, 70, 70, 60, 50, 110},
       {60, 80, 90, 140, 160, 80, 110, 120, 0, 130}},
      {4,
       10,
       {20, 50, 60, 70, 70, 70, 70, 60, 70, 90, 110},
       {70, 110, 110, 110, 180, 190, 110, 180, 120, 0, 110}},
  };
  Contenido contenido(assetsFolder());
  for (const Reloj& caso : relojes) {
    const std::vector<Oleada>& oleadas = contenido.nivel(caso.nivel).oleadas;
    // A fatal check, because the loop runs to the size found in the file. With 11 waves in level 1
    // it would read tiempos[10], past the 10 entries of the list.
    ASSERT_EQ(oleadas.size(), caso.oleadas) << "level " << caso.nivel;
    for (std::size_t w = 0; w < oleadas.size(); ++w) {
      // The index counts from 0 and the messages from 1, which makes index 0 "wave 1", as in the
      // tables of the other tests.
      SCOPED_TRACE(testing::Message() << "level " << caso.nivel << ", wave " << w + 1);
      EXPECT_EQ(oleadas[w].tiempo, caso.tiempos[w]);
      EXPECT_EQ(oleadas[w].posTiempo, caso.posTiempos[w]);
    }
  }
}

/// The kind of an enemy, told as far as the design tells it: its class, and its level and its
/// colour where they are given.
struct Clase {
  ClaseEnemigo clase;
  // Left empty, the level drops out of the text that nombre builds, so enemies that differ in
  // nothing but their level are counted together.
  std::optional<int> nivel;
  std::optional<ColorEnemigo> color;
};

// Builds the key under which enemies are counted: the text of the class, the level straight after
// it, then a space and the text of the colour. Expected and counted enemies both pass through
// here, so they match only when both sides leave out the same parts.
std::string nombre(const Clase& clase) {
  std::string texto{clave(clase.clase)};
  if (clase.nivel) texto += std::to_string(*clase.nivel);
  if (clase.color) texto += " " + std::string{clave(*clase.color)};
  return texto;
}

// Checks what a wave is made of and not its order: the enemies are tallied by kind and by path,
// and the tallies are compared as maps. A file that swapped two enemies of a wave could still pass
// here; the order is the business of TheWavesGivenInFullReleaseInTheirOrder.
TEST(OleadasNiveles, TheWavesOfLevelsOneAndFourBringTheirCrowds) {
  struct Resumen {
    int nivel;
    int oleada;
    std::size_t enemigos;
    // The counts of a row add up to its enemigos, as in wave 5 of level 1: 6 + 9 + 2 + 1 = 18.
    std::vector<std::pair<Clase, int>> porClase;
    /// Path number to enemies; absent where the paths are the designer's.
    std::optional<std::map<int, int>> porCamino;
    // The frecuencia of the wave's first enemy.
    int primera;
    // The sum of every frecuencia in the wave, the first included. Wave 1 of level 1 has 20, 22,
    // 22 and 22, which gives 86.
    int duracion;
  };
  // Waves 1 and 2 of level 4 share this crowd of 12 + 6 + 6 = 24 and the paths below; what tells
  // them apart is their pace, 413 against 268 in all.
  const std::vector<std::pair<Clase, int>> cabezonesNivel4{
      {{Cabezon, 1, Azulito}, 12}, {{Cabezon, 1, Rosita}, 6}, {{Cabezon, 1, Verde}, 6}};
  const std::map<int, int> caminosNivel4{{1, 6}, {2, 5}, {3, 5}, {4, 3}, {5, 3}, {6, 2}};
  // All nine waves of level 1 need their row here, because the total at the end of the test is
  // gathered row by row.
  const Resumen resumenes[] = {
      {1,
       1,
       4,
       {{{Cabezon, 1, Azulito}, 2}, {{Cabezon, 1, Rosita}, 2}},
       {{{1, 1}, {2, 2}, {3, 1}}},
       20,
       86},
      {1,
       2,
       7,
       {{{Tirillas, 1, Normal}, 5}, {{Cabezon, 1, Azulito}, 1}, {{Cabezon, 1, Rosita}, 1}},
       {{{1, 2}, {2, 2}, {3, 3}}},
       9,
       114},
      {1,
       3,
       17,
       {{{Cabezon, 1, Azulito}, 7}, {{Cabezon, 1, Rosita}, 10}},
       {{{1, 5}, {2, 9}, {3, 3}}},
       10,
       100},
      {1, 4, 5, {{{Ciclado, 1, Normal}, 5}}, {{{1, 1}, {2, 3}, {3, 1}}}, 10, 124},
      {1,
       5,
       18,
       {{{Cabezon, 1, Azulito}, 6},
        {{Cabezon, 1, Rosita}, 9},
        {{Ciclado, 1, Normal}, 2},
        {{Tochado, 1, Normal}, 1}},
       {{{1, 9}, {2, 1}, {3, 8}}},
       20,
       267},
      {1,
       6,
       22,
       {{{Cabezon, 1, Azulito}, 6},
        {{Cabezon, 1, Naranja}, 7},
        {{Cabezon, 1, Rosita}, 2},
        {{Cabezon, 1, Verde}, 4},
        {{Ciclado, 1, Normal}, 3}},
       {{{1, 7}, {2, 8}, {3, 7}}},
       26,
       242},
      {1,
       7,
       14,
       {{{Cabezon, 1, Naranja}, 2},
        {{Cabezon, 1, Verde}, 2},
        {{Tirillas, 1, Normal}, 5},
        {{Tirillas, 1, Rosita}, 3},
        {{Ciclado, 1, Normal}, 2}},
       {{{1, 4}, {2, 6}, {3, 4}}},
       28,
       225},
      {1,
       8,
       42,
       {{{Cabezon, 1, Naranja}, 13},
        {{Cabezon, 1, Verde}, 15},
        {{Ciclado, 1, Normal}, 7},
        {{Tirillas, 1, Normal}, 3},
        {{Tirillas, 1, Rosita}, 2},
        {{Tochado, 1, Normal}, 2}},
       {{{1, 15}, {2, 9}, {3, 18}}},
       27,
       576},
      {1,
       9,
       53,
       {{{Cabezon, 1, Azulito}, 9},
        {{Cabezon, 1, Naranja}, 7},
        {{Cabezon, 1, Rosita}, 24},
        {{Cabezon, 1, Verde}, 4},
        {{Tirillas, 1, Normal}, 4},
        {{Tirillas, 1, Rosita}, 5}},
       {{{1, 22}, {2, 17}, {3, 14}}},
       26,
       398},
      {4, 1, 24, cabezonesNivel4, caminosNivel4, 10, 413},
      {4, 2, 24, cabezonesNivel4, caminosNivel4, 10, 268},
      {4, 3, 23, {{{Cabezon}, 13}, {{Tirillas}, 7}, {{Ciclado}, 3}}, {}, 10, 710},
  };
  Contenido contenido(assetsFolder());
  std::size_t enemigosNivel1 = 0;
  for (const Resumen& caso : resumenes) {
    SCOPED_TRACE(testing::Message() << "level " << caso.nivel << ", wave " << caso.oleada);
    // A wave that the file lacks makes at() throw, which fails the test instead of reading past
    // the list.
    const Oleada& oleada = contenido.nivel(caso.nivel).oleadas.at(desdeUno(caso.oleada));
    std::map<std::string, int> esperados;
    // This assigns and does not add, so a kind may stand only once in a row; a second entry would
    // replace the count of the first.
    for (const auto& [clase, enemigos] : caso.porClase) esperados[nombre(clase)] = enemigos;
    // Where a row leaves out the level or the colour, the file's enemies are counted without it.
    const Clase& forma = caso.porClase.front().first;
    std::map<std::string, int> porClase;
    std::map<int, int> porCamino;
    int duracion = 0;
    for (const Salida& salida : oleada.salidas) {
      const TipoEnemigo& tipo = salida.tipo;
      // A kind that the row does not name gets a key of its own here, so the comparison of the
      // maps fails on unexpected enemies too.
      ++porClase[nombre({tipo.clase, forma.nivel ? std::optional{tipo.nivel} : std::nullopt,
                         forma.color ? std::optional{tipo.color} : std::nullopt})];
      ++porCamino[salida.camino];
      duracion += salida.frecuencia;
    }

    EXPECT_EQ(oleada.salidas.size(), caso.enemigos);
    EXPECT_EQ(porClase, esperados);
    // Skipped where the row has no paths: the counted map has entries and would not equal an empty
    // one.
    if (caso.porCamino) {
      EXPECT_EQ(porCamino, *caso.porCamino);
    }
    EXPECT_EQ(oleada.salidas.front().frecuencia, caso.primera);
    EXPECT_EQ(duracion, caso.duracion);
    // Level 4 is left out of the total because just three of its ten waves have a row.
    if (caso.nivel == 1) enemigosNivel1 += oleada.salidas.size();
  }
  // 4 + 7 + 17 + 5 + 18 + 22 + 14 + 42 + 53, the nine waves of level 1.
  EXPECT_EQ(enemigosNivel1, 182U);
}

/// `n` times each value, in the order given.
template <class T>
std::vector<T> enTandas(std::initializer_list<std::pair<T, int>> tandas) {
  std::vector<T> valores;
  // Each batch goes in at the end, so a value may come back later: {Cabezon, 3}, {Tirillas, 4},
  // {Cabezon, 2} gives nine values in three runs. A count must not be negative, since the cast
  // would turn it into a huge size.
  for (const auto& [valor, n] : tandas)
    valores.insert(valores.end(), static_cast<std::size_t>(n), valor);
  return valores;
}

// Reads the wave into an Orden of its own, one list per property, and compares list with list, so
// that a failure tells whether the pace, the classes, the colours or the paths have moved.
TEST(OleadasNiveles, TheWavesGivenInFullReleaseInTheirOrder) {
  /// An empty list is the designer's.
  struct Orden {
    int nivel;
    int oleada;
    // The lists run side by side: entry i of each one describes the enemy released in place i, so
    // lists that are given have the same length.
    std::vector<int> frecuencias;
    std::vector<ClaseEnemigo> clases;
    std::vector<ColorEnemigo> colores;
    std::vector<int> caminos;
  };
  // Shared by waves 1 and 2 of level 4. It holds 12 Azulito, 6 Rosita and 6 Verde, the same counts
  // as cabezonesNivel4 in the test above.
  const std::vector<ColorEnemigo> coloresNivel4{Azulito, Azulito, Rosita,  Rosita,  Azulito, Rosita,
                                                Azulito, Rosita,  Azulito, Azulito, Verde,   Verde,
                                                Azulito, Rosita,  Azulito, Azulito, Verde,   Verde,
                                                Azulito, Rosita,  Azulito, Azulito, Verde,   Verde};
  const std::vector<int> caminosNivel4{1, 3, 2, 2, 4, 5, 1, 3, 4, 1, 3, 2,
                                       1, 3, 4, 5, 6, 2, 1, 5, 6, 1, 3, 2};
  // std::vector(4, Cabezon) stands for four equal entries. The intervals agree with the sums in
  // the test above: 10 + 42 + 64 + 2 + 6 = 124 for wave 4 of level 1.
  const Orden ordenes[] = {
      {1,
       1,
       {20, 22, 22, 22},
       std::vector(4, Cabezon),
       {Azulito, Rosita, Rosita, Azulito},
       {3, 2, 2, 1}},
      {1, 4, {10, 42, 64, 2, 6}, std::vector(5, Ciclado), std::vector(5, Normal), {2, 2, 2, 3, 1}},
      {4,
       1,
       {10, 5, 15, 10, 10, 30, 4, 86, 40, 3, 33, 3, 4, 4, 40, 3, 43, 3, 14, 4, 30, 3, 13, 3},
       std::vector(24, Cabezon),
       coloresNivel4,
       caminosNivel4},
      {4,
       2,
       {10, 5, 15, 10, 10, 30, 4, 4, 40, 3, 3, 3, 4, 4, 40, 3, 3, 3, 4, 4, 40, 3, 20, 3},
       std::vector(24, Cabezon),
       coloresNivel4,
       caminosNivel4},
      {4,
       3,
       {10, 10, 10, 30, 50, 50, 20, 1, 21, 40, 10, 1, 90, 10, 1, 70, 10, 1, 80, 40, 45, 70, 40},
       enTandas<ClaseEnemigo>({{Cabezon, 3},
                               {Tirillas, 4},
                               {Cabezon, 2},
                               {Ciclado, 1},
                               {Cabezon, 2},
                               {Ciclado, 1},
                               {Cabezon, 2},
                               {Ciclado, 1},
                               {Cabezon, 4},
                               {Tirillas, 3}}),
       {},
       {}},
  };
  Contenido contenido(assetsFolder());
  for (const Orden& caso : ordenes) {
    SCOPED_TRACE(testing::Message() << "level " << caso.nivel << ", wave " << caso.oleada);
    Orden leida{caso.nivel, caso.oleada, {}, {}, {}, {}};
    for (const Salida& salida :
         contenido.nivel(caso.nivel).oleadas.at(desdeUno(caso.oleada)).salidas) {
      leida.frecuencias.push_back(salida.frecuencia);
      leida.clases.push_back(salida.tipo.clase);
      leida.colores.push_back(salida.tipo.color);
      leida.caminos.push_back(salida.camino);
    }
    EXPECT_EQ(leida.frecuencias, caso.frecuencias);
    EXPECT_EQ(leida.clases, caso.clases);
    // The colours are read in any case, so comparing them with an empty list would fail.
    if (!caso.colores.empty()) {
      EXPECT_EQ(leida.colores, caso.colores);
    }
    if (!caso.caminos.empty()) {
      EXPECT_EQ(leida.caminos, caso.caminos);
    }
  }
}

// Turns the waves inside out, from interval to the waves that use it, and then looks at both ends
// of the map. A new shortest or longest interval fails here, and so does an old one that turns up
// in another wave.
TEST(OleadasNiveles, LevelOnesIntervalsRunFromOneTickInWavesEightAndNineTo102InWaveEight) {
  // Each interval that level 1 has, and the waves that have it.
  std::map<int, std::set<int>> oleadasCon;
  Contenido contenido(assetsFolder());
  int numero = 0;
  for (const Oleada& oleada : contenido.nivel(1).oleadas) {
    // Counted up before use, so the first wave is number 1. The set keeps a wave once, however
    // many of its enemies share the interval.
    ++numero;
    for (const Salida& salida : oleada.salidas) oleadasCon[salida.frecuencia].insert(numero);
  }
  // Fatal, because an empty map has no first entry to dereference below.
  ASSERT_FALSE(oleadasCon.empty());
  // The map is sorted by its key, so begin() is the shortest interval and rbegin() the longest.
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ(*oleadasCon.begin(), (std::pair<const int, std::set<int>>{1, {8, 9}}));
  EXPECT_EQ(*oleadasCon.rbegin(), (std::pair<const int, std::set<int>>{102, {8}}));
}

}  // namespace
}  // namespace rojalia

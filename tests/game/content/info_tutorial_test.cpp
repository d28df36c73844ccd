/*
 * Checks the order of the tutorial's entries: numeros walks a stage and returns the numbers,
 * counted from 1, of the entries that meet a condition, and these are compared with fixed lists
 * for the menu and the three battle stages.
 */
#include "game/content/info_tutorial.h"

#include <gmock/gmock.h>

#include <vector>

namespace rojalia::infoTutorial {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

template <class Criterio>
std::vector<int> numeros(Etapa etapa, Criterio cumple) {
  std::vector<int> encontrados;
  int numero = 0;
  for (const Entrada& entrada : etapa) {
    ++numero;
    if (cumple(entrada)) encontrados.push_back(numero);
  }
  return encontrados;
}

// One language missing is enough; an entry blank in both counts just once.
bool sinTexto(const Entrada& entrada) {
  return entrada.espanol.empty() || entrada.ingles.empty();
}

bool esCuadro(const Entrada& entrada) {
  return entrada.tipo == Tipo::Cuadro;
}

bool esMascota(const Entrada& entrada) {
  return !esCuadro(entrada);
}

// The steps go by entry number, so a line added or dropped would put them all out of place.
TEST(InfoTutorial, EveryLineStandsWhereItsStepExpectsIt) {
  EXPECT_THAT(numeros(menu(), esMascota), ElementsAre(1, 2, 3, 4, 5, 6, 7, 20, 21, 22));
  EXPECT_THAT(numeros(menu(), sinTexto), ElementsAre(23));

  // Stops the test on failure, because the stages are then read by index.
  ASSERT_EQ(batalla().size(), 3U);
  EXPECT_THAT(numeros(batalla()[0], esCuadro), IsEmpty());
  EXPECT_THAT(numeros(batalla()[1], esMascota), ElementsAre(9, 10));
  EXPECT_THAT(numeros(batalla()[1], sinTexto), IsEmpty());

  const Etapa torres = batalla()[2];
  EXPECT_THAT(numeros(torres, sinTexto), ElementsAre(9, 17, 27, 38, 50, 64));
  // A superset: other entries may be Cuadro too, but these must be.
  EXPECT_THAT(numeros(torres, esCuadro),
              IsSupersetOf({3, 4, 5, 8, 13, 14, 23, 24, 25, 34, 35, 46, 47, 58, 59, 60}));
  EXPECT_THAT(numeros(torres, esMascota),
              IsSupersetOf({12, 16, 19, 26, 29, 31, 43, 44, 45, 53, 55, 56, 57}));
}

}  // namespace
}  // namespace rojalia::infoTutorial

#include <gtest/gtest.h>

#include "game/content/enemigos.h"
#include "game/content/torres.h"

namespace rojalia {
namespace {

TEST(Torres, ASaleRefundsThreeQuartersOfAllThatWasPaid) {
  EXPECT_EQ(torres::reembolso(TipoTorre::Metralleta, 1), 127.5);
  EXPECT_EQ(torres::reembolso(TipoTorre::Metralleta, 3), 412.5);
  EXPECT_EQ(torres::reembolso(TipoTorre::Area, 1), 176.25);
  EXPECT_EQ(torres::reembolso(TipoTorre::Misil, 5), 0.75 * (290 + 260 + 345 + 560 + 1000));
}

TEST(Enemigos, ATruckCarriesKindsThatExistAndTakesALifeForEach) {
  const int vidas[] = {6, 6, 6, 4, 3};
  const int nivelDeLaCarga[] = {1, 2, 2, 3, 3};
  for (int nivel = 1; nivel <= 5; ++nivel) {
    const DatosEnemigo& camion = enemigos::datos(ClaseEnemigo::Camion, nivel);
    EXPECT_EQ(camion.danio, vidas[nivel - 1]);
    for (const TipoEnemigo unidad : camion.unidades) {
      EXPECT_TRUE(enemigos::existe(unidad));
      EXPECT_EQ(unidad.nivel, nivelDeLaCarga[nivel - 1]);
    }
  }
}

}  // namespace
}  // namespace rojalia

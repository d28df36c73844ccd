#include "game/content/datos_info.h"

#include <gtest/gtest.h>

namespace rojalia::datosInfo {
namespace {

TEST(DatosInfo, EveryTowerSellsThreeEverDearerLevelsForCoinsAndTheLastForDiamonds) {
  for (const TipoTorre tipo : kTiposTorre) {
    SCOPED_TRACE(clave(tipo));
    const auto& [segundo, tercero, cuarto, dorado] = torre(tipo).articulos;
    EXPECT_EQ(segundo.nivel, 2);
    EXPECT_LT(segundo.precio.cantidad, tercero.precio.cantidad);
    EXPECT_LT(tercero.precio.cantidad, cuarto.precio.cantidad);
    EXPECT_EQ(cuarto.precio.divisa, Divisa::Monedas);
    EXPECT_EQ(dorado.nivel, kNivelMaximoTorre);
    EXPECT_EQ(dorado.precio.divisa, Divisa::Diamantes);
  }
  EXPECT_EQ(torre(TipoTorre::Chorro).articulos.front().precio.cantidad, 1350);
  EXPECT_EQ(torre(TipoTorre::Misil).articulos.back().precio.cantidad, 115);
}

TEST(DatosInfo, AProductIdAloneTellsWhatItsPackIsWorth) {
  EXPECT_EQ(buscarPack("packmonedas5").value().contenido, (Importe{Divisa::Monedas, 68000}));
  EXPECT_EQ(buscarPack("packdiamantes4").value().contenido, (Importe{Divisa::Diamantes, 328}));
  EXPECT_FALSE(buscarPack("packmonedas2"));
  EXPECT_FALSE(buscarPack(""));
}

}  // namespace
}  // namespace rojalia::datosInfo

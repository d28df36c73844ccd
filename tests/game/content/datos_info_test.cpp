/*
 * Holds the shop's tables against figures written out here, so that a changed price, amount or
 * picture size shows up as a failure. Two tests compare whole tabs, one for the towers and one for
 * the packs of coins and diamonds. The others check rules that the tables must keep, such as
 * rising prices, and the lookup of a pack by its product id.
 */
#include "game/content/datos_info.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>

namespace rojalia::datosInfo {
namespace {

/// Every picture of the shop's carousel, towers, crates and packs alike, is this wide.
constexpr double kAncho = 474;

TEST(DatosInfo, EveryTowerTabShowsTheStatedPricesPicturesBarsAndIcon) {
  using enum TipoTorre;
  using Cuatro = std::array<double, kNumArticulos>;
  // The same four crate heights apply to all the towers, so they stand outside the table.
  const Cuatro altosCaja{463, 466, 470, 541};
  const std::array divisas{Divisa::Monedas, Divisa::Monedas, Divisa::Monedas, Divisa::Diamantes};
  // The enemy class behind each number of a row's `fuerza`, from left to right. The check goes
  // through `indice`, so it does not depend on how the classes are ordered in the card.
  const std::array porBarra{ClaseEnemigo::Cabezon, ClaseEnemigo::Tirillas, ClaseEnemigo::Ciclado,
                            ClaseEnemigo::Tochado, ClaseEnemigo::Camion};
  const struct {
    TipoTorre tipo;
    std::array<int, kNumArticulos> precios;
    Cuatro altos;
    std::array<int, kClasesEnemigo.size()> fuerza;
    Medidas icono;
  } filas[] = {
      // Prices of levels 2 to 5, picture heights, bars, icon.
      {Metralleta, {1200, 9500, 82000, 65}, {384, 386, 391, 396}, {60, 35, 35, 20, 20}, {114, 115}},
      {Chorro, {1350, 11100, 95000, 75}, {440, 452, 451, 462}, {40, 73, 25, 20, 20}, {91, 88}},
      {Area, {1500, 12000, 105000, 90}, {342, 342, 377, 394}, {35, 35, 35, 35, 35}, {79, 124}},
      {Mortero, {1800, 14500, 134000, 100}, {272, 272, 272, 329}, {53, 53, 65, 40, 40}, {115, 120}},
      {Misil, {2000, 16200, 154000, 115}, {413, 416, 423, 427}, {45, 45, 50, 73, 73}, {102, 73}},
  };
  for (const auto& fila : filas) {
    SCOPED_TRACE(clave(fila.tipo));
    const FichaTorre& ficha = torre(fila.tipo);
    for (std::size_t i = 0; i < kNumArticulos; ++i) {
      SCOPED_TRACE(testing::Message() << "item " << i + 1);
      const ArticuloTorre& articulo = ficha.articulos[i];
      // Level 1 is not for sale: the four items are levels 2 to 5, so the item at index 0 is level
      // 2.
      EXPECT_EQ(articulo.nivel, static_cast<int>(i) + 2);
      EXPECT_EQ(articulo.precio, (Importe{divisas[i], fila.precios[i]}));
      EXPECT_EQ(articulo.torre.ancho, kAncho);
      EXPECT_EQ(articulo.torre.alto, fila.altos[i]);
      EXPECT_EQ(articulo.caja.ancho, kAncho);
      EXPECT_EQ(articulo.caja.alto, altosCaja[i]);
    }
    for (std::size_t i = 0; i < porBarra.size(); ++i) {
      EXPECT_EQ(ficha.fuerza.at(indice(porBarra[i])), fila.fuerza[i]) << clave(porBarra[i]);
    }
    EXPECT_EQ(ficha.icono.ancho, fila.icono.ancho);
    EXPECT_EQ(ficha.icono.alto, fila.icono.alto);
  }
}

TEST(DatosInfo, EveryPackTabSellsTheStatedAmountsUnderItsProducts) {
  const struct {
    Divisa divisa;
    // Counted from 1. The number in a product id is not the slot: the second slot of coins sells
    // "packmonedas5".
    std::size_t casilla;
    std::string_view producto;
    int cantidad;
    double alto;
  } filas[] = {
      {Divisa::Monedas, 1, "packmonedas1", 26000, 326},
      {Divisa::Monedas, 2, "packmonedas5", 68000, 350},
      {Divisa::Monedas, 3, "packmonedas3", 168000, 398},
      {Divisa::Monedas, 4, "packmonedas4", 416000, 460},
      {Divisa::Diamantes, 1, "packdiamantes1", 20, 302},
      {Divisa::Diamantes, 2, "packdiamantes2", 52, 355},
      {Divisa::Diamantes, 3, "packdiamantes3", 136, 422},
      {Divisa::Diamantes, 4, "packdiamantes4", 328, 465},
  };
  for (const auto& fila : filas) {
    SCOPED_TRACE(fila.producto);
    const Pack& pack = packs(fila.divisa).at(fila.casilla - 1);
    EXPECT_EQ(pack.producto, fila.producto);
    EXPECT_EQ(pack.contenido, (Importe{fila.divisa, fila.cantidad}));
    EXPECT_EQ(pack.imagen.ancho, kAncho);
    EXPECT_EQ(pack.imagen.alto, fila.alto);
    // What the store delivers is known by its product alone.
    const std::optional<Pack> entregado = buscarPack(fila.producto);
    // Ends the test if the product is unknown, as the next line reads the pack inside.
    ASSERT_TRUE(entregado.has_value());
    EXPECT_EQ(entregado->contenido, pack.contenido);
  }
}

TEST(DatosInfo, EveryTowerSellsThreeEverDearerLevelsForCoinsAndTheLastForDiamonds) {
  for (const TipoTorre tipo : kTiposTorre) {
    SCOPED_TRACE(clave(tipo));
    // Names the items in the order of the table, and compiles only while a tower has exactly four.
    const auto& [segundo, tercero, cuarto, dorado] = torre(tipo).articulos;
    EXPECT_EQ(segundo.nivel, 2);
    EXPECT_LT(segundo.precio.cantidad, tercero.precio.cantidad);
    EXPECT_LT(tercero.precio.cantidad, cuarto.precio.cantidad);
    // Only the coin prices are compared with each other. The last price is in diamonds, so its
    // smaller number does not mean that it is cheaper: the Misil asks 154000 coins for level 4 and
    // 115 diamonds for level 5.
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
  // No slot sells this id, although its neighbours exist, so the lookup must return nothing and
  // not the nearest pack.
  EXPECT_FALSE(buscarPack("packmonedas2"));
  EXPECT_FALSE(buscarPack(""));
}

}  // namespace
}  // namespace rojalia::datosInfo

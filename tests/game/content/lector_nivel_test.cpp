/*
 * Feeds leerNivel texts put together in memory and checks the InfoNivel it returns or the
 * AssetError it throws. The good text is kNivel followed by kOleada, and leerCon adds a test's own
 * lines after it, so that a test states only what it changes. The tests go from a plain read,
 * through later lines that replace earlier ones and lines that are refused, to text damaged at
 * random.
 */
#include "game/content/lector_nivel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/core/asset_error.h"

namespace rojalia {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

/// With the wave below it has 42 lines, so what a test appends is line 43.
const std::string kNivel = R"(infoNivel.fondo = "fondo.jpg"
infoNivel.fondoW = 800
infoNivel.fondoH = 600
infoNivel.xMin = {1}
infoNivel.xMax = {2}
infoNivel.yMin = {3}
infoNivel.yMax = {4}
infoNivel.exclamacionesX = {}
infoNivel.exclamacionesY = {}
infoNivel.tipoHueco = "ladrillo"
infoNivel.capas = 3
infoNivel.rTorreCapa = {3, 1}
infoNivel.huecosX = {}
infoNivel.huecosY = {}
infoNivel.huecosX[2] = {30}
infoNivel.huecosY[2] = {31}
infoNivel.huecosX[1] = {10, 20}
infoNivel.huecosY[1] = {11, 21}
infoNivel.rEnemigoCapa = {2}
infoNivel.caminitosX = {}
infoNivel.caminitosY = {}
infoNivel.caminitosX[1] = {-30, 400, 830}
infoNivel.caminitosY[1] = {100, 100, 200}
infoNivel.caminitosCapasPto = {}
infoNivel.caminitosCapasNum = {}
infoNivel.recursos = 900
infoNivel.vidaTotal = 20
infoNivel.monedasPartida = 800

infoNivel.oleadas = {}
infoNivel.oleadas.tiempos = {20, 99}
infoNivel.oleadas.posTiempos = {0, 99}
infoNivel.oleadas.frecuencias = {}
infoNivel.oleadas.tipos = {}
infoNivel.oleadas.niveles = {}
infoNivel.oleadas.colores = {}
infoNivel.oleadas.caminos = {}
)";

/// As the wave recorder prints it.
const std::string kOleada =
    "infoNivel.oleadas.frecuencias[1] \t= { 12\t\t,30\t\t, }\n"
    "infoNivel.oleadas.tipos[1] \t\t= { \"cabezon\"\t,\"camion\"\t, }\n"
    "infoNivel.oleadas.colores[1] \t\t= { \"verde\"\t,\"normal\"\t, }\n"
    "infoNivel.oleadas.niveles[1] \t\t= { 1\t\t,5\t\t, }\n"
    "infoNivel.oleadas.caminos[1] \t\t= { 1\t\t,1\t\t, }\n";

InfoNivel leerCon(const std::string& lineas) {
  return leerNivel(kNivel + kOleada + lineas, "nivel.txt");
}

TEST(LectorNivel, ReadsRecordedWavesAndPositionsSetOutOfOrder) {
  const InfoNivel nivel = leerCon("");

  // Group 1 has two slots and group 2 one, and group order wins over the order of the lines, so
  // the slots are (10, 11), (20, 21) and (30, 31). rTorreCapa = {3, 1} gives layer 3 to the first
  // two and layer 1 to the last.
  ASSERT_EQ(nivel.huecos.size(), 3U);
  EXPECT_EQ(nivel.huecos[1].posicion, (engine::Vec2{20, 21}));
  EXPECT_EQ(nivel.huecos[1].capa, 3);
  EXPECT_EQ(nivel.huecos[2].capa, 1);
  EXPECT_EQ(nivel.caminos.at(0).vertices.at(0), (engine::Vec2{-30, 100}));
  EXPECT_EQ(nivel.zonasSinSplash.at(0).xMax, 2);
  EXPECT_EQ(nivel.zonasSinSplash.at(0).yMin, 3);
  ASSERT_EQ(nivel.oleadas.size(), 1U);
  const Salida& segunda = nivel.oleadas[0].salidas.at(1);
  EXPECT_EQ(segunda.frecuencia, 30);
  EXPECT_EQ(segunda.tipo, (TipoEnemigo{ClaseEnemigo::Camion, 5}));
}

TEST(LectorNivel, LaterLinesWinAndWhatIsUnknownOrBeyondAGapIsIgnored) {
  const InfoNivel nivel = leerCon(
      " infoNivel . recursos\t=  5 \r\n"
      "infoNivel.autora = \"Núria\"\n"
      "infoNivel.xMin[2000000000] = 7\n"
      "infoNivel.caminitosCapasPto[1] = {2, 3}\n"
      "infoNivel.caminitosCapasNum[1] = {1, 3}");

  EXPECT_EQ(nivel.recursos, 5);
  // Index 2000000000 lies beyond a gap after entry 1, so it adds no zone.
  EXPECT_EQ(nivel.zonasSinSplash.size(), 1U);
  // The two lists pair up by position: {2, 3} and {1, 3} become 2 with 1 and 3 with 3.
  EXPECT_THAT(nivel.caminos[0].cambiosDeCapa, ElementsAre(CambioDeCapa{2, 1}, CambioDeCapa{3, 3}));
}

TEST(LectorNivel, RefusesABadLineWithItsNumberAndTheReason) {
  // Many limits come from the good text: three layers, one path, two groups of slots, and a second
  // exit of level 5, which a tochado does not have. With a single wave, posTiempos allows only 0.
  const std::pair<const char*, const char*> casos[] = {
      {"nivel.capas = 1", "must begin with infoNivel"},
      {"infoNivel.capas 1", "expected '='"},
      {"infoNivel.capas = 1.5", "unexpected text"},
      {"infoNivel.capas = 99999999999", "too large"},
      {"infoNivel.fondo = \"abierto", "no closing quotation mark"},
      {"infoNivel.xMin = {1 2}", "expected '}'"},
      {"infoNivel.xMin[0] = 1", "count from 1"},
      {"infoNivel.nueva[1] = 1", "made with {}"},
      {"infoNivel.capas[1] = 1", "made with {}"},
      {"infoNivel.capas = \"tres\"", "infoNivel.capas must be a number"},
      {"infoNivel.capas = 2000000000", "at most 1000"},
      {"infoNivel.vidaTotal = 0", "at least 1"},
      {"infoNivel.tipoHueco = \"arena\"", "unknown value \"arena\""},
      {"infoNivel.yMax = {}", "infoNivel.yMax has 0 entries and needs 1"},
      {"infoNivel.rTorreCapa = {3}", "needs at least 2"},
      {"infoNivel.rEnemigoCapa[1] = 4", "infoNivel.rEnemigoCapa[1] is 4 and must be at most 3"},
      {"infoNivel.caminitosX[1] = {5, 5, 830}", "repeats vertex 1"},
      {"infoNivel.caminitosX[1] = {5}\ninfoNivel.caminitosY[1] = {5}", "at least 2 vertices"},
      {"infoNivel.caminitosCapasPto[1] = {2}", "has no layers"},
      {"infoNivel.caminitosCapasPto[1] = {3, 3}\ninfoNivel.caminitosCapasNum[1] = {1, 2}",
       "at least 4"},
      {"infoNivel.oleadas.frecuencias[1][2] = 0", "at least 1"},
      {"infoNivel.oleadas.caminos[1][1] = 2", "at most 1"},
      {"infoNivel.oleadas.tipos[1][2] = \"tochado\"", "does not exist at level 5"},
      {"infoNivel.oleadas.colores = {}", "has no wave 1"},
      {"infoNivel.oleadas.posTiempos = {10}", "at most 0"},
  };
  for (const auto& caso : casos) {
    // Where a case adds two lines, the expected number is still that of the first.
    EXPECT_THAT([&] { leerCon(caso.first); },
                ThrowsMessage<engine::AssetError>(
                    AllOf(HasSubstr("nivel.txt:43: "), HasSubstr(caso.second))))
        << caso.first;
  }
  EXPECT_THAT([] { return leerNivel("", "nivel.txt"); },
              ThrowsMessage<engine::AssetError>(StrEq("nivel.txt: infoNivel.fondo is missing")));
}

TEST(LectorNivel, DamagedTextIsReadOrRefusedAndNeverCrashes) {
  // The fixed seed repeats the same damage on each run of the same build.
  std::mt19937 azar(1);
  const std::string sano = kNivel + kOleada;
  int rechazados = 0;
  for (int intento = 0; intento < 500; ++intento) {
    std::string texto = sano;
    // One character becomes an arbitrary byte, then up to two are erased. Both positions stay
    // below the size, so neither the index nor erase can go out of range.
    texto[azar() % texto.size()] = static_cast<char>(azar());
    texto.erase(azar() % texto.size(), azar() % 3);
    try {
      // Either outcome is fine, but text that reads must still have a wave, and an exception of
      // another type fails the test.
      EXPECT_FALSE(leerNivel(texto, "nivel.txt").oleadas.empty());
    } catch (const engine::AssetError&) {
      ++rechazados;
    }
  }
  EXPECT_GT(rechazados, 0);
}

}  // namespace
}  // namespace rojalia

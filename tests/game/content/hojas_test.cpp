// The sprite sheets that the game ships, against what their readers rely on.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/rect.h"
#include "game/content/contenido.h"
#include "game/content/direccion.h"
#include "support/files.h"

namespace rojalia {
namespace {

using engine::Rect;
using engine::Vec2;

// One, not zero, so that a sheet without directions needs no special case where frames are counted
// by multiplying or dividing by angulos.
constexpr int kSinDirecciones = 1;
constexpr double kLadoMaximo = 4096;
/// Between frames, and between a frame and the picture's edge, so that a filtered frame takes in
/// nothing of its neighbour.
constexpr double kHolgura = 2;

// What one sheet must hold. comprobarNombres uses the counts, comprobarRectangulos the frame size;
// an optional left out of the braces stays nullopt and is not checked against a given value.
struct Hoja {
  std::string modulo;
  int angulos;
  /// In each direction. Where a value is missing, the art is free.
  std::optional<int> fotogramas;
  std::optional<Vec2> marco;
  /// The picture's size, where it is fixed rather than left to the packing.
  std::optional<Vec2> lamina;
};

// Adds two sheets for each kind of enemy, .muerte and .correr. Only a truck's .correr has fixed
// sizes; the rest take from the data just the number of directions.
void agregarEnemigos(std::vector<Hoja>& hojas) {
  // Both lists go by truck level less one and are read for trucks alone, so a sixth truck level
  // would need an entry in each.
  const Vec2 camiones[] = {{322, 318}, {322, 342}, {322, 367}, {322, 342}, {334, 402}};
  const Vec2 laminas[] = {{1434, 2030}, {1447, 2041}, {1876, 1748}, {1998, 1600}, {2032, 1750}};
  for (const TipoEnemigo tipo : enemigos::todos()) {
    const std::string carpeta =
        fmt::format("enemigos.{}.nivel{}.{}", clave(tipo.clase), tipo.nivel, clave(tipo.color));
    const int angulos = enemigos::datos(tipo.clase, tipo.nivel).angulos;
    hojas.push_back({carpeta + ".muerte", angulos});
    hojas.push_back(tipo.clase == ClaseEnemigo::Camion
                        ? Hoja{carpeta + ".correr", angulos, 1, camiones[tipo.nivel - 1],
                               laminas[tipo.nivel - 1]}
                        : Hoja{carpeta + ".correr", angulos});
  }
}

struct SplashDado {
  std::string_view tipo;
  int nivel;
  int fotogramas;
  Vec2 marco;
};

/// The splashes whose pictures are given; the other levels are free.
constexpr SplashDado kSplashesDados[] = {
    {"metralleta", 1, 16, {200, 198}}, {"metralleta", 5, 16, {200, 198}},
    {"misil", 1, 33, {190, 148}},      {"misil", 4, 36, {172, 175}},
    {"misil", 5, 36, {172, 175}},      {"area", 1, 16, {131, 112}},
    {"area", 3, 26, {79, 61}},         {"area", 4, 26, {79, 61}},
    {"area", 5, 26, {79, 61}},         {"mortero", 1, 38, {190, 148}},
    {"mortero", 4, 31, {193, 181}},    {"mortero", 5, 31, {193, 181}},
};

// Leaves modulo empty, because agregar writes it. A type and level not in the list is free in both
// count and size.
Hoja splash(std::string_view tipo, int nivel) {
  const auto dado = std::ranges::find_if(kSplashesDados, [&](const SplashDado& splash) {
    return splash.tipo == tipo && splash.nivel == nivel;
  });
  if (dado == std::end(kSplashesDados)) return {{}, kSinDirecciones};
  return {{}, kSinDirecciones, dado->fotogramas, dado->marco};
}

void agregarTorres(std::vector<Hoja>& hojas, int nivel) {
  // hoja comes by value, so the lambda can set modulo on its own copy. fmt::runtime is needed
  // because patron is known only when the test runs.
  const auto agregar = [&](std::string_view patron, Hoja hoja) {
    hoja.modulo = fmt::format(fmt::runtime(patron), nivel);
    hojas.push_back(hoja);
  };
  const Vec2 torre{303, 290};
  const Vec2 chorros[] = {torre, torre, {317, 303}, {317, 303}, {314, 308}};
  agregar("torres.metralleta.nivel{}.metralleta", {{}, kSinDirecciones, 32, torre});
  agregar("torres.chorro.nivel{}.chorro", {{}, kSinDirecciones, 32, chorros[nivel - 1]});
  agregar("torres.area.nivel{}.area", {{}, kSinDirecciones, 61, torre});
  agregar("torres.mortero.nivel{}.mortero", {{}, kSinDirecciones, 12, torre});
  agregar("torres.misil.nivel{}.misil", {{}, kSinDirecciones, 32, torre});
  // The bullets of levels 2 and 3 are free; the others are one picture in each direction.
  const bool balaDada = nivel != 2 && nivel != 3;
  agregar("proyectiles.metralleta.nivel{}.disparo",
          balaDada ? Hoja{{}, 32, 1, Vec2{22, 22}} : Hoja{{}, 32});
  agregar("proyectiles.area.nivel{}.disparo", {{}, 16});
  agregar("proyectiles.mortero.nivel{}.disparo", {{}, 32});
  agregar("proyectiles.misil.nivel{}.disparo", {{}, 32, 1, Vec2{87, 81}});
  for (const char* tipo : {"metralleta", "area", "mortero", "misil"}) {
    // Formatted twice: the first pass turns {{}} into {} and puts in the type, giving
    // splashes.misil.nivel{}.splash, and agregar then puts in the level.
    agregar(fmt::format("splashes.{}.nivel{{}}.splash", tipo), splash(tipo, nivel));
  }
}

std::vector<Hoja> todasLasHojas() {
  std::vector<Hoja> hojas{
      {"cargando.tomate", kSinDirecciones, 30, Vec2{834, 834}},
      {"torres.bandera.tierra", kSinDirecciones, 30, Vec2{303, 290}},
      {"torres.bandera.cemento", kSinDirecciones, 30, Vec2{173, 216}},
      {"torres.bandera.ladrillo", kSinDirecciones, 30},
      {"proyectiles.metralleta.nivel5l.disparo", 32, 1, Vec2{22, 22}},
      {"proyectiles.chorro.nivel1.disparo", 32},
      {"proyectiles.chorro.nivel5.disparo", 32},
  };
  agregarEnemigos(hojas);
  for (int nivel = 1; nivel <= kNivelMaximoTorre; ++nivel) agregarTorres(hojas, nivel);
  return hojas;
}

// numero counts from 1 and is padded to four digits, since the sheets are indexed by text: frame 7
// of direction 0 is 0g/0007. In the Area towers the numbers run on through the three parts, so
// frame 40 is Deceleracion/0040 and not Deceleracion/0001.
std::string nombreEsperado(const Hoja& hoja, int direccion, int numero) {
  std::string prefijo;
  if (hoja.angulos != kSinDirecciones) {
    prefijo = nombreDireccion({direccion, hoja.angulos}) + "/";
  } else if (hoja.modulo.starts_with("torres.area")) {
    prefijo = numero <= 21 ? "Aceleracion/" : numero <= 39 ? "Vuelta/" : "Deceleracion/";
  }
  return fmt::format("{}{:04}", prefijo, numero);
}

void comprobarNombres(const Hoja& hoja, const Descriptor& descriptor) {
  // Where the count is free it comes from the division, which drops a remainder; the second check
  // catches that. 33 frames in 16 directions give 2, and 2 * 16 is not 33. The first check catches
  // fewer frames than directions.
  const int fotogramas = hoja.fotogramas.value_or(descriptor.numFotogramas() / hoja.angulos);
  ASSERT_GE(fotogramas, 1);
  ASSERT_EQ(descriptor.numFotogramas(), fotogramas * hoja.angulos);
  for (int direccion = 0; direccion < hoja.angulos; ++direccion) {
    for (int numero = 1; numero <= fotogramas; ++numero) {
      const std::string nombre = nombreEsperado(hoja, direccion, numero);
      ASSERT_TRUE(descriptor.getFrameIndex(nombre)) << nombre;
    }
  }
}

Vec2 vec(int x, int y) {
  return {static_cast<double>(x), static_cast<double>(y)};
}

// Needs at least one frame: value_or has its argument worked out first, so frames[0] is read even
// when marco is given.
void comprobarRectangulos(const Hoja& hoja, const engine::SpriteSheet& sheet) {
  const Vec2 marco =
      hoja.marco.value_or(vec(sheet.frames[0].sourceWidth, sheet.frames[0].sourceHeight));
  std::vector<Rect> ocupados;
  for (const engine::Frame& frame : sheet.frames) {
    const Rect recorte = Rect::at(vec(frame.x, frame.y), vec(frame.width, frame.height));
    const Rect enElMarco = Rect::at(vec(frame.sourceX, frame.sourceY), recorte.size());
    ASSERT_FALSE(recorte.isEmpty());
    ASSERT_EQ(vec(frame.sourceWidth, frame.sourceHeight), marco);
    ASSERT_TRUE(Rect::at({}, marco).contains(enElMarco));
    ASSERT_TRUE(Rect::at({}, sheet.pictureSize).grown(-kHolgura).contains(recorte));
    // Several frames may share one cut, so equal rectangles pass. Growing just one of the two asks
    // for a gap of kHolgura; growing both would ask for twice that.
    ASSERT_TRUE(std::ranges::none_of(ocupados, [&](const Rect& otro) {
      return otro != recorte && overlaps(otro.grown(kHolgura), recorte);
    }));
    ocupados.push_back(recorte);
  }
}

// The tuple holds references into frame, so the frame must outlive the comparison. sourceWidth and
// sourceHeight are left out, as comprobarRectangulos already holds them equal across the sheet.
auto lugar(const engine::Frame& frame) {
  return std::tie(frame.x, frame.y, frame.width, frame.height, frame.sourceX, frame.sourceY);
}

TEST(Hojas, EverySheetHasItsFramesAndMatchesItsPicture) {
  Contenido contenido(assetsFolder());
  const std::vector<Hoja> hojas = todasLasHojas();
  // 7 single sheets, 13 for each of 5 tower levels and 2 for each of 21 kinds of enemy: 7 + 65 +
  // 42. It guards against a list that comes out short and so checks less.
  EXPECT_EQ(hojas.size(), 114U);

  for (const Hoja& hoja : hojas) {
    SCOPED_TRACE(hoja.modulo);
    const Descriptor& descriptor = contenido.descriptor("animaciones." + hoja.modulo);
    const engine::SpriteSheet& sheet = descriptor.getSheet();
    // Goes first and ends the test on failure, which needs the macro, since an ASSERT leaves only
    // the helper it stands in. A failure in comprobarRectangulos ends that helper alone, and the
    // sheet's other checks still run.
    ASSERT_NO_FATAL_FAILURE(comprobarNombres(hoja, descriptor));
    comprobarRectangulos(hoja, sheet);
    EXPECT_EQ(imageSize(assetsFolder() / sheet.picture), sheet.pictureSize);
    if (hoja.lamina) {
      EXPECT_EQ(sheet.pictureSize, *hoja.lamina);
    }
    // The mortar's charge ends on the picture it starts from.
    if (hoja.modulo.starts_with("torres.mortero")) {
      EXPECT_EQ(lugar(sheet.frames.front()), lugar(sheet.frames.back()));
    }
    EXPECT_LE(std::max(sheet.pictureSize.x, sheet.pictureSize.y), kLadoMaximo);
  }
}

// Pins positions, where the test above asks only that names exist. For Area, 21 Aceleracion frames
// and 22 Deceleracion frames come before Vuelta, so Vuelta/0022 stands at 21 + 22 + 1 = 44.
TEST(Hojas, AFrameStandsWhereTheTextOrderOfItsNamePutsIt) {
  using Posiciones = std::vector<std::pair<std::string_view, std::optional<int>>>;
  const std::vector<std::string_view> niveles{"1", "2", "3", "4", "5"};
  // {} means that the name must be missing: past the end, before 1, or without its zeros.
  const Posiciones torreta{{"0001", 1}, {"0032", 32}, {"0033", {}}, {"0000", {}}, {"1", {}}};
  const Posiciones bala{
      {"0g/0001", 1}, {"101y25g/0001", 2}, {"180g/0001", 10}, {"270g/0001", 19}, {"90g/0001", 32}};
  const struct {
    std::string_view patron;
    // Put in place of {} in patron, as text because 5l is no number. A pattern without {} ignores
    // the argument, so one empty string runs it once.
    std::vector<std::string_view> variantes;
    Posiciones posiciones;
  } casos[] = {
      {"cargando.tomate", {""}, {{"0001", 1}, {"0030", 30}, {"0031", {}}, {"1", {}}}},
      {"enemigos.camion.nivel{}.normal.correr",
       niveles,
       {{"0g/0001", 1},
        {"101y25g/0001", 2},
        {"11y25g/0001", 6},
        {"180g/0001", 18},
        {"5y625g/0001", 57},
        {"95y625g/0001", 64}}},
      {"proyectiles.metralleta.nivel{}.disparo", {"1", "4", "5", "5l"}, bala},
      {"proyectiles.misil.nivel{}.disparo", niveles, bala},
      {"torres.chorro.nivel{}.chorro", niveles, torreta},
      {"torres.metralleta.nivel{}.metralleta", niveles, torreta},
      {"torres.misil.nivel{}.misil", niveles, torreta},
      // The slow-down comes before the full spin, although it is played after it.
      {"torres.area.nivel{}.area",
       niveles,
       {{"Aceleracion/0001", 1},
        {"Aceleracion/0021", 21},
        {"Deceleracion/0040", 22},
        {"Deceleracion/0061", 43},
        {"Vuelta/0022", 44},
        {"Vuelta/0039", 61},
        {"Vuelta/0040", {}}}},
      {"torres.mortero.nivel{}.mortero", niveles, {{"0001", 1}, {"0012", 12}, {"0013", {}}}},
      {"torres.bandera.{}",
       {"tierra", "cemento", "ladrillo"},
       {{"0001", 1}, {"0030", 30}, {"0031", {}}}},
  };
  Contenido contenido(assetsFolder());
  for (const auto& [patron, variantes, posiciones] : casos) {
    for (const std::string_view variante : variantes) {
      const std::string modulo = fmt::format(fmt::runtime(patron), variante);
      const Descriptor& descriptor = contenido.descriptor("animaciones." + modulo);
      for (const auto& [nombre, posicion] : posiciones) {
        EXPECT_EQ(descriptor.getFrameIndex(nombre), posicion) << modulo << " " << nombre;
      }
    }
  }
}

}  // namespace
}  // namespace rojalia

/*
 * Checks how a Descriptor cuts sequences out of a sheet's JSON and which JSON it refuses, and then
 * how Contenido hands out levels and descriptors. conIndice builds small sheets in memory, so the
 * Descriptor tests need no files. The Contenido test reads the real assets instead.
 */
#include "game/content/descriptor.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/asset_error.h"
#include "game/content/contenido.h"
#include "support/files.h"

namespace rojalia {
namespace {

using engine::AssetError;
using engine::Repeat;
using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

/// Three frames under the given index.
Descriptor conIndice(std::string_view frameIndex) {
  const char* fotograma = R"({"x": 1, "y": 2, "width": 3, "height": 4, "sourceX": 5, "sourceY": 6,
                              "sourceWidth": 17, "sourceHeight": 18})";
  // Doubled braces come out of fmt as single ones, so {{{1}}} leaves the caller's entries inside
  // the braces of frameIndex.
  return {"a.hoja", fmt::format(R"({{"sheet": {{"frames": [{0}, {0}, {0}], "sheetContentWidth": 64,
                                    "sheetContentHeight": 32}}, "frameIndex": {{{1}}}}})",
                                fotograma, frameIndex)};
}

TEST(Descriptor, CutsSequencesByFrameName) {
  const Descriptor hoja = conIndice(R"("B/0001": 2, "A/0003": 1, "B/0002": 3)");

  EXPECT_EQ(hoja.getFrameIndex("B/0002"), 3);
  EXPECT_EQ(hoja.getFrameIndex("B/2"), std::nullopt);
  // The text order of the names gives the frame numbers: A/0003, B/0001 and B/0002 are 1, 2 and 3,
  // so two frames from B/0001 are 2 and 3.
  const auto animada = hoja.animar({hoja.secuencia("b", "B/0001", 2, 500, Repeat::Once)});
  EXPECT_EQ(animada->picture, "a/hoja.png");
  EXPECT_THAT(animada->sequences.at(0).frames, ElementsAre(2, 3));
  EXPECT_THROW((void)hoja.secuencia("b", "B/0001", 3, 0, Repeat::Once), AssetError);
  EXPECT_THROW((void)hoja.secuencia("c", "C/0001", 1, 0, Repeat::Once), AssetError);
}

TEST(Descriptor, ABrokenFileIsRefusedByName) {
  // In turn: two names for three frames, numbers that go against the text order, a string for a
  // number, a number that no int holds, and no JSON at all.
  for (const char* indice :
       {R"("1": 1, "2": 2)", R"("1": 1, "2": 3, "3": 2)", R"("1": "x")", R"("1": 1e20)", ","}) {
    EXPECT_THAT([&] { conIndice(indice); }, ThrowsMessage<AssetError>(StartsWith("a/hoja.json: ")))
        << indice;
  }
}

TEST(Contenido, ReadsEachFileOnceAndNamesAMissingOne) {
  Contenido contenido(assetsFolder());

  EXPECT_EQ(&contenido.nivel(1), &contenido.nivel(1));
  EXPECT_EQ(&contenido.descriptor("animaciones.cargando.tomate"),
            &contenido.descriptor("animaciones.cargando.tomate"));
  EXPECT_THAT([&] { (void)contenido.nivel(16); },
              ThrowsMessage<AssetError>(StartsWith("niveles/nivel16.txt: ")));
}

}  // namespace
}  // namespace rojalia

#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "game/common/bocadillo.h"
#include "support/rig.h"

namespace rojalia {

/// The tutorial line that is shown fits its box or bubble, that fits the screen, and no hand
/// covers the words.
inline void expectLineFits(Rig& rig) {
  Cuadro& cuadro = *shown<Cuadro>(rig.stage().root()).at(0);
  const engine::Rectangle& caja = *shown<engine::Rectangle>(cuadro).at(0);
  const engine::Text& texto = *shown<engine::Text>(cuadro).at(0);
  SCOPED_TRACE(texto.text());
  ASSERT_FALSE(wording(texto).empty());

  constexpr double kAire = 20;
  const double ancho = std::ranges::max(texto.rows(), {}, &engine::Text::Row::width).width;
  const auto palabras = engine::Rect::around({}, {ancho, texto.size().y});
  EXPECT_LE(ancho, texto.size().x);
  EXPECT_TRUE(caja.extent().grown(-kAire).contains(palabras)) << texto.rows().size() << " rows";
  EXPECT_TRUE(rig.stage().screen().area().contains(caja.boundsOnStage()));
  for (const engine::Picture* mano : rig.pictures("dialogos/mano")) {
    EXPECT_FALSE(overlaps(mano->boundsOnStage(), texto.toStage().apply(palabras)));
  }
}

}  // namespace rojalia

/*
 * Checks how the design canvas is scaled to a screen and which text suffix a device's language
 * setting selects.
 */
#include <gtest/gtest.h>

#include "game/common/config.h"
#include "game/common/idioma.h"
#include "game/common/layout.h"

namespace rojalia {
namespace {

TEST(Layout, FitsTheDesignCanvasToTheWidthOrToTheHeight) {
  for (const auto& [pixeles, ajuste] :
       {std::pair{Vec2{1024, 768}, 1.0}, {Vec2{1920, 1080}, 0.75}}) {
    const Layout layout(engine::Screen::filling(pixeles, config::kAreaContenido));
    EXPECT_DOUBLE_EQ(layout.ajusteAspecto, ajuste);
    EXPECT_DOUBLE_EQ(2048 * layout.contenidoPorDisenoX, layout.visible.x);
    EXPECT_DOUBLE_EQ(1536 * layout.contenidoPorDisenoY, layout.visible.y);
    EXPECT_DOUBLE_EQ(pixeles.y * layout.disenoPorPixelY, 1536);
  }
}

TEST(Idioma, IsSpanishOnlyOnASpanishDevice) {
  for (const char* preferencia : {"es", "español", "3082"})
    EXPECT_EQ(Idioma(preferencia).sufijoIdioma(), "");
  // "est" begins like "es", so comparing only the first letters would fail.
  for (const char* preferencia : {"en", "ca", "est", ""})
    EXPECT_EQ(Idioma(preferencia).sufijoIdioma(), "_en");
}

}  // namespace
}  // namespace rojalia

#pragma once

#include "engine/core/screen.h"

namespace rojalia {

using engine::Vec2;

/// All art is drawn for a landscape screen of this many design pixels.
inline constexpr Vec2 kLienzoDiseno{2048, 1536};

/// The factors between the three units of a screen: device pixels, content units and design
/// pixels. The X factors fit the design canvas to the screen's width, the Y ones to its height.
struct Layout {
  constexpr explicit Layout(const engine::Screen& screen)
      : visible(screen.content), pixeles(screen.pixels) {}

  /// The size of the screen in content units, and in device pixels.
  Vec2 visible;
  Vec2 pixeles;
  Vec2 centro = visible / 2;

  double contenidoPorPixel = visible.x / pixeles.x;
  double pixelesPorDisenoX = pixeles.x / kLienzoDiseno.x;
  double pixelesPorDisenoY = pixeles.y / kLienzoDiseno.y;
  double contenidoPorDisenoX = contenidoPorPixel * pixelesPorDisenoX;
  double contenidoPorDisenoY = contenidoPorPixel * pixelesPorDisenoY;
  /// 1 on a 4:3 screen and 0.75 on a 16:9 one.
  double ajusteAspecto = pixelesPorDisenoY / pixelesPorDisenoX;

  double pixelesPorContenido = 1 / contenidoPorPixel;
  double disenoPorPixelX = 1 / pixelesPorDisenoX;
  double disenoPorPixelY = 1 / pixelesPorDisenoY;
  double disenoPorContenidoX = 1 / contenidoPorDisenoX;
};

}  // namespace rojalia

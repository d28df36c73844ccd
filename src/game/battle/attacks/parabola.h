#pragma once

#include <vector>

#include "engine/core/vec2.h"

namespace rojalia {

/// The points that a lobbed shot visits, one per frame: about `numPuntos` steps that climb from
/// near `inicio` and come down on `meta`, or just past it. Always 2 to 300 finite points.
[[nodiscard]] std::vector<engine::Vec2> calcularParabola(engine::Vec2 inicio, engine::Vec2 meta,
                                                         int numPuntos);

}  // namespace rojalia

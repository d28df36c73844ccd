#pragma once

namespace engine {

enum class Easing { Linear, InQuad, OutQuad, InSine, InBack, OutBack, OutElastic };

/// How far a tween has got when the share `t` of its time has passed: 0 at 0 and 1 at 1.
[[nodiscard]] double ease(Easing easing, double t);

}  // namespace engine

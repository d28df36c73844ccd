/*
 * Evaluates easing curves as plain formulas of the elapsed share of time, with nothing stored
 * between calls.
 */
#include "engine/time/easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

/// Swings a tenth of the way backwards before it sets off.
double inBack(double t) {
  constexpr double kSwing = 1.70158;
  return t * t * ((kSwing + 1) * t - kSwing);
}

double outElastic(double t) {
  constexpr double kPeriod = 0.3;
  return 1 - std::exp2(-10 * t) * std::cos(t * 2 * std::numbers::pi / kPeriod);
}

}  // namespace

double ease(Easing easing, double t) {
  // Makes the end exact: outElastic(1) would give about 1.0005.
  if (t >= 1) return 1;
  switch (easing) {
    case Easing::Linear: break;
    case Easing::InQuad: return t * t;
    case Easing::OutQuad: return t * (2 - t);
    case Easing::InSine: return 1 - std::cos(t * std::numbers::pi / 2);
    case Easing::InBack: return inBack(t);
    // The In curve turned half round, so it overshoots to about 1.1 near t = 0.58 and then
    // settles.
    case Easing::OutBack: return 1 - inBack(1 - t);
    case Easing::OutElastic: return outElastic(t);
  }
  return t;
}

}  // namespace engine

#pragma once

namespace engine {

/// Components from 0 to 1; the alpha is not premultiplied.
struct Color {
  double r = 1;
  double g = 1;
  double b = 1;
  double a = 1;

  [[nodiscard]] constexpr Color faded(double alpha) const { return {r, g, b, a * alpha}; }

  constexpr bool operator==(const Color&) const = default;
};

[[nodiscard]] constexpr Color grey(double level, double alpha = 1) {
  return {level, level, level, alpha};
}

inline constexpr Color kWhite = grey(1);
inline constexpr Color kBlack = grey(0);
/// The fill of a control that is not seen but can be touched.
inline constexpr Color kTransparent = grey(0, 0);

}  // namespace engine

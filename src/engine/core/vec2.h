#pragma once

#include <cmath>

namespace engine {

/// A point, an offset or a size. x grows to the right and y downwards.
struct Vec2 {
  double x = 0;
  double y = 0;

  constexpr bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) {
  return {a.x + b.x, a.y + b.y};
}
constexpr Vec2 operator-(Vec2 a, Vec2 b) {
  return {a.x - b.x, a.y - b.y};
}
constexpr Vec2 operator-(Vec2 v) {
  return {-v.x, -v.y};
}
constexpr Vec2 operator*(Vec2 v, double factor) {
  return {v.x * factor, v.y * factor};
}
constexpr Vec2 operator/(Vec2 v, double divisor) {
  return {v.x / divisor, v.y / divisor};
}
/// Component by component.
constexpr Vec2 operator*(Vec2 a, Vec2 b) {
  return {a.x * b.x, a.y * b.y};
}
constexpr Vec2 operator/(Vec2 a, Vec2 b) {
  return {a.x / b.x, a.y / b.y};
}
constexpr Vec2& operator+=(Vec2& a, Vec2 b) {
  return a = a + b;
}
constexpr Vec2& operator-=(Vec2& a, Vec2 b) {
  return a = a - b;
}

[[nodiscard]] constexpr Vec2 uniform(double value) {
  return {value, value};
}
[[nodiscard]] constexpr double dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}
[[nodiscard]] inline double length(Vec2 v) {
  return std::sqrt(dot(v, v));
}
[[nodiscard]] inline double distance(Vec2 a, Vec2 b) {
  return length(b - a);
}

/// One step from `from` towards `goal` that never passes it.
[[nodiscard]] inline Vec2 moveTowards(Vec2 from, Vec2 goal, double step) {
  const double remaining = distance(from, goal);
  return remaining <= step ? goal : from + (goal - from) * (step / remaining);
}

}  // namespace engine

/*
 * Builds each shape as rows of vertices along its edges and joins neighbouring rows with quads.
 * The rings of one box are matched vertex by vertex, so they need equal counts. Vertices are
 * appended and indices count from the mesh's current end, so one mesh can take several shapes.
 */
#include "engine/display/tessellation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kHalfPixel = 0.5;

int vertexCount(const Mesh& mesh) {
  return static_cast<int>(mesh.vertices.size());
}

void addQuad(Mesh& mesh, int a, int b, int c, int d) {
  mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

// A radius of 16 gives 1.5 * 4 = 6 steps, so seven vertices per corner; square corners give 0
// steps and one vertex.
int stepsPerCorner(const RoundedBox& box) {
  return static_cast<int>(std::ceil(1.5 * std::sqrt(std::max(box.radii.x, box.radii.y))));
}

/// Adds the vertices of the box's contour, moved outwards by `growth`, and returns their number.
int addContour(Mesh& mesh, const RoundedBox& box, Vec2 growth, Color color) {
  constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
  const auto grown = [growth](Vec2 v) {
    return Vec2{std::max(v.x + growth.x, 0.0), std::max(v.y + growth.y, 0.0)};
  };
  // Counted from the box as given, not as grown, so that all its rings match.
  const int steps = stepsPerCorner(box);
  // Growth must not round a square corner: its single vertex would then reach the grown edge on
  // one axis only.
  const Vec2 radii = steps == 0 ? Vec2{} : grown(box.radii);
  const Vec2 reach = grown(box.rect.size() / 2) - radii;

  double quarter = 0;
  for (const Vec2 corner : kCorners) {
    for (int step = 0; step <= steps; ++step) {
      const double angle = (quarter + step / std::max<double>(steps, 1)) * std::numbers::pi / 2;
      const Vec2 rim = radii * Vec2{std::cos(angle), std::sin(angle)};
      mesh.vertices.push_back({box.rect.centre() + reach * corner + rim, color});
    }
    ++quarter;
  }
  return 4 * (steps + 1);
}

/// Adds a contour and fills the band between it and the one added last.
void addBand(Mesh& mesh, const RoundedBox& box, Vec2 growth, Color color) {
  const int outer = vertexCount(mesh);
  const int count = addContour(mesh, box, growth, color);
  // The contour added last must be of the same box, or the count would not lead back to its start.
  const int inner = outer - count;
  for (int i = 0; i < count; ++i) {
    const int next = (i + 1) % count;
    addQuad(mesh, inner + i, outer + i, outer + next, inner + next);
  }
}

/// A stroke thinner than a pixel is drawn one pixel wide, and fainter.
struct Profile {
  // A width of 3 is solid up to 1 pixel from the middle and gone at 2; a width of 0.4 has no solid
  // part and 0.4 of the ink.
  Profile(double width, Color color)
      : solid(std::max(width / 2 - kHalfPixel, 0.0)), ink(color.faded(std::min(width, 1.0))) {}

  double solid;
  double faded = solid + 2 * kHalfPixel;
  Color ink;
};

}  // namespace

void addFill(Mesh& mesh, const RoundedBox& box, Color color) {
  const int first = vertexCount(mesh);
  const int count = addContour(mesh, box, uniform(-kHalfPixel), color);
  // A fan from one vertex fills the ring because it is convex.
  for (int i = 2; i < count; ++i)
    mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
  addBand(mesh, box, uniform(kHalfPixel), color.faded(0));
}

void addOutline(Mesh& mesh, const RoundedBox& box, Vec2 width, Color color) {
  const Profile across(width.x, color);
  const Profile down(width.y, color);
  const Vec2 solid{across.solid, down.solid};
  const Vec2 faded{across.faded, down.faded};
  addContour(mesh, box, -faded, color.faded(0));
  addBand(mesh, box, -solid, across.ink);
  addBand(mesh, box, solid, across.ink);
  addBand(mesh, box, faded, color.faded(0));
}

void addSegment(Mesh& mesh, Vec2 from, Vec2 to, double width, Color color) {
  // A segment of no length has no normal, and the division below would be by 0.
  if (from == to) return;
  const Vec2 normal = Vec2{from.y - to.y, to.x - from.x} / distance(from, to);
  const Profile profile(width, color);
  const auto addRail = [&](double offset, Color ink) {
    mesh.vertices.push_back({from + normal * offset, ink});
    mesh.vertices.push_back({to + normal * offset, ink});
  };
  const int first = vertexCount(mesh);
  addRail(-profile.faded, color.faded(0));
  addRail(-profile.solid, profile.ink);
  addRail(profile.solid, profile.ink);
  addRail(profile.faded, color.faded(0));
  // Four rails of two vertices each make three quads: fade, ink, fade.
  for (int rail = first; rail + 2 < vertexCount(mesh); rail += 2)
    addQuad(mesh, rail, rail + 1, rail + 3, rail + 2);
}

}  // namespace engine

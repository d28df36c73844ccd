/*
 * Judges from two names whether the processor does the drawing: SDL's name for the back end and,
 * with OpenGL, the renderer string of the current context. Either one can settle on software, and
 * anything else, an unreadable string included, counts as hardware.
 */
#include "renderer_kind.h"

#include <SDL_opengl.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace bench {
namespace {

/// Mesa's rasterisers that run on the processor, as their renderer strings name them.
constexpr std::array<std::string_view, 4> kSoftwareGl{"llvmpipe", "softpipe", "swrast",
                                                      "software rasterizer"};

std::string lowerCase(std::string text) {
  // `tolower` is undefined for negative values, which a plain `char` may hold.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

/// Asks the context that SDL's renderer has made current.
std::string glRendererString() {
  if (!SDL_GL_GetCurrentContext()) return {};
  // Looked up at run time, so nothing here needs linking to an OpenGL library.
  const auto getString =
      reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

RendererKind RendererKind::of(SDL_Renderer& renderer) {
  // Zeroed, so that the name stays null if SDL cannot fill it in.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  RendererKind kind{.backEnd = info.name ? info.name : ""};
  // The prefix takes in "opengles2" as well as "opengl".
  if (kind.backEnd.starts_with("opengl")) kind.glRenderer = glRendererString();
  const std::string gl = lowerCase(kind.glRenderer);
  kind.software =
      kind.backEnd == "software" || std::ranges::any_of(kSoftwareGl, [&](std::string_view name) {
        return gl.find(name) != std::string::npos;
      });
  return kind;
}

std::string RendererKind::describe() const {
  return fmt::format("renderer {}, GL {}: {}", backEnd, glRenderer.empty() ? "none" : glRenderer,
                     software ? "software" : "hardware");
}

}  // namespace bench

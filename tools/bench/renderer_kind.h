#pragma once

#include <SDL.h>

#include <string>

namespace bench {

/// What does the drawing: a graphics card, or the processor.
struct RendererKind {
  /// SDL's name for its back end, such as "opengl" or "software".
  std::string backEnd;
  /// What OpenGL calls its renderer, such as "llvmpipe (LLVM 15.0.6, 256 bits)"; empty where
  /// the back end does not draw with OpenGL.
  std::string glRenderer;
  bool software = false;

  [[nodiscard]] static RendererKind of(SDL_Renderer& renderer);
  /// One line, such as "renderer opengl, GL llvmpipe (LLVM 15.0.6, 256 bits): software".
  [[nodiscard]] std::string describe() const;
};

}  // namespace bench

#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "engine/ports/device.h"

namespace desktop {

/// The flags, which describe the device that the window stands in for.
struct Options {
  int width = 1280;
  int height = 800;
  bool fullscreen = false;
  engine::Platform platform = engine::Platform::Desktop;
  bool simulator = false;
  std::optional<std::string> language;
  std::optional<std::filesystem::path> documents;
  /// The level to open in the wave recorder.
  std::optional<int> recordWaves;
};

/// The program has nothing more to do.
struct ExitCode {
  int value;
};

/// `arguments` begins with the program's name. Prints the help, or one line about a bad flag.
[[nodiscard]] std::variant<Options, ExitCode> parseOptions(std::span<const char* const> arguments,
                                                           std::ostream& out, std::ostream& err);

}  // namespace desktop

#pragma once

#include <filesystem>

namespace desktop {

/// Where the files that the game reads are installed.
struct DataFolder {
  std::filesystem::path root;

  [[nodiscard]] std::filesystem::path assets() const { return root / "assets"; }
  [[nodiscard]] std::filesystem::path fonts() const { return root / "fonts"; }
};

}  // namespace desktop

#pragma once

#include <filesystem>

#include "desktop/data_folder.h"
#include "engine/core/vec2.h"

namespace rojalia {

/// The shipped files, as the program finds them.
[[nodiscard]] desktop::DataFolder dataFolder();
[[nodiscard]] std::filesystem::path assetsFolder();
/// Throws engine::AssetError, as the real devices do, when the file is missing.
void requireAsset(const std::filesystem::path& path);
/// The size of a PNG or JPEG file, from its header. A relative path is under the assets folder.
[[nodiscard]] engine::Vec2 imageSize(const std::filesystem::path& path);

/// A new, empty folder that is deleted with all that it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace rojalia

/*
 * Locates the data files, reads picture sizes from the first bytes of a file without decoding it,
 * and manages a temporary folder. The size readers do not check each read; imageSize tests the
 * stream once at the end.
 */
#include "support/files.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/core/asset_error.h"

namespace rojalia {
namespace {

int readBigEndian(std::istream& in, int bytes) {
  // The highest byte comes first: 0x05 and 0x00 give 1280.
  int value = 0;
  for (int i = 0; i < bytes; ++i) value = value << 8 | in.get();
  return value;
}

engine::Vec2 pngSize(std::istream& in) {
  // The signature takes 8 bytes, and the length and type of the first chunk 4 each; then comes the
  // width.
  constexpr int kSizeOffset = 16;
  in.seekg(kSizeOffset);
  const double width = readBigEndian(in, 4);
  const double height = readBigEndian(in, 4);
  return {width, height};
}

engine::Vec2 jpegSize(std::istream& in) {
  constexpr int kBaselineFrame = 0xffc0;
  constexpr int kProgressiveFrame = 0xffc2;
  in.seekg(2);
  // Walks from segment to segment until a frame header, or until the stream fails.
  for (int marker = readBigEndian(in, 2);
       in && marker != kBaselineFrame && marker != kProgressiveFrame;
       marker = readBigEndian(in, 2)) {
    // The length counts its own two bytes, which are already read: a length of 16 skips 14 more.
    in.ignore(readBigEndian(in, 2) - 2);
  }
  in.ignore(3);  // The segment's length and the sample precision.
  const double height = readBigEndian(in, 2);
  const double width = readBigEndian(in, 2);
  return {width, height};
}

}  // namespace

desktop::DataFolder dataFolder() {
  return {ROJALIA_DATA_DIR};
}

std::filesystem::path assetsFolder() {
  return dataFolder().assets();
}

void requireAsset(const std::filesystem::path& path) {
  if (!exists(assetsFolder() / path)) throw engine::AssetError(path.string() + " is missing");
}

engine::Vec2 imageSize(const std::filesystem::path& path) {
  std::ifstream in(assetsFolder() / path, std::ios::binary);
  const engine::Vec2 size = path.extension() == ".png" ? pngSize(in) : jpegSize(in);
  if (!in) throw std::runtime_error("cannot read the size of " + path.string());
  return size;
}

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "rojalia-XXXXXX";
  // Writes the chosen letters over the X's in `name`, which is why the path is stored only
  // afterwards.
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code the removal reports failure without throwing, as a destructor must not.
  std::error_code ignored;
  remove_all(path_, ignored);
}

}  // namespace rojalia

#pragma once

#include <stdexcept>

namespace engine {

/// A file of the game is missing or broken. The message is one line that names the file.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine

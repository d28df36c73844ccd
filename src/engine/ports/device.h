#pragma once

#include <filesystem>
#include <string>

#include "engine/core/vec2.h"
#include "engine/input/events.h"

namespace engine {

enum class Platform { Desktop, Android, Ios };

struct DeviceFacts {
  /// In landscape.
  Vec2 pixels;
  Platform platform = Platform::Desktop;
  bool isSimulator = false;
  /// The preferred language of the interface, such as "es".
  std::string language;
  std::filesystem::path documents;

  /// Only a platform with a back key hears one; on the others it is left to the system.
  [[nodiscard]] bool hearsBack(const KeyEvent& event) const {
    return event.key == Key::Back && platform != Platform::Ios;
  }
};

struct Alert {
  std::string title;
  std::string message;
  std::string button;

  bool operator==(const Alert&) const = default;
};

class Device {
 public:
  virtual ~Device() = default;

  [[nodiscard]] virtual const DeviceFacts& facts() const = 0;
  virtual void showAlert(const Alert& alert) = 0;
  /// Opens an address in the system's browser.
  virtual void openLink(const std::string& url) = 0;
  virtual void keepAwake() = 0;
  /// Ends the program after this frame.
  virtual void quit() = 0;
};

}  // namespace engine

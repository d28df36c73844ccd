#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "desktop/options.h"
#include "desktop/window.h"
#include "engine/ports/device.h"

namespace desktop {

/// The device that the flags describe; what they leave open is the system's.
class SdlDevice : public engine::Device {
 public:
  SdlDevice(Window& window, const Options& options);

  [[nodiscard]] const engine::DeviceFacts& facts() const override { return facts_; }
  void showAlert(const engine::Alert& alert) override { alerts_.push_back(alert); }
  void openLink(const std::string& url) override;
  void keepAwake() override;
  void quit() override { quitting_ = true; }

  [[nodiscard]] bool isQuitting() const { return quitting_; }
  /// A native dialog blocks, so alerts wait until the frame that raised them has been drawn.
  void showPendingAlerts();
  /// Shows a native dialog and returns the position of the button chosen, if one was.
  std::optional<int> ask(const std::string& title, const std::string& message,
                         std::span<const std::string> buttons);

 private:
  Window& window_;
  engine::DeviceFacts facts_;
  std::vector<engine::Alert> alerts_;
  bool quitting_ = false;
};

}  // namespace desktop

/*
 * Hands out the facts it was built with and turns each request into a record, so that no alert,
 * link or quit takes effect.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ports/device.h"

namespace rojalia {

/// Notes what the game asks of its device.
class FakeDevice : public engine::Device {
 public:
  explicit FakeDevice(engine::DeviceFacts facts) : facts_(std::move(facts)) {}

  [[nodiscard]] const engine::DeviceFacts& facts() const override { return facts_; }
  void showAlert(const engine::Alert& alert) override { alerts.push_back(alert); }
  void openLink(const std::string& url) override { links.push_back(url); }
  void keepAwake() override { keptAwake = true; }
  void quit() override { hasQuit = true; }

  // Alerts and links gather in the order of the calls. Nothing in the class clears them or resets
  // the flags.
  std::vector<engine::Alert> alerts;
  std::vector<std::string> links;
  bool keptAwake = false;
  bool hasQuit = false;

 private:
  engine::DeviceFacts facts_;
};

}  // namespace rojalia

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ports/app_store.h"

namespace desktop {

/// Stands in for a phone's app store. It sells the game's packs and charges nothing.
class SandboxStore : public engine::AppStore {
 public:
  /// Puts a question to the player, and returns whether they chose to buy.
  using Confirm = std::function<bool(const std::string& question)>;

  explicit SandboxStore(Confirm confirm) : confirm_(std::move(confirm)) {}

  /// Answers all that was asked before this call. To be called between frames.
  void answer();

  void start(TransactionListener listener) override;
  [[nodiscard]] bool isActive() const override { return static_cast<bool>(listener_); }
  void requestProducts(const std::vector<std::string>& ids, ProductsCallback callback) override;
  void purchase(const std::string& productId) override;
  void consume(const std::string& productId) override;
  void finish(const engine::Transaction& transaction) override;

 private:
  void sell(const std::string& productId);
  [[nodiscard]] engine::Transaction open(engine::TransactionState state,
                                         const std::string& productId);
  void deliver(const engine::Transaction& transaction) const;

  Confirm confirm_;
  TransactionListener listener_;
  std::vector<std::function<void()>> pending_;
  std::vector<engine::Transaction> unfinished_;
  int lastId_ = 0;
};

}  // namespace desktop

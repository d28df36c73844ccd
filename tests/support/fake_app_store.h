#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ports/app_store.h"

namespace rojalia {

/// An app store that notes what it is asked, and answers only what and when the test says.
class FakeAppStore : public engine::AppStore {
 public:
  [[nodiscard]] bool hasOpenRequest() const { return !requests_.empty(); }
  /// Answers the oldest request that is still open.
  void list(const std::vector<engine::Product>& products) {
    const ProductsCallback callback = requests_.at(0);
    requests_.erase(requests_.begin());
    callback(products);
  }
  void deliver(const engine::Transaction& transaction) const { listener_(transaction); }
  /// Such as "purchase packmonedas1", since the last call.
  [[nodiscard]] std::vector<std::string> takeCalls() { return std::exchange(calls_, {}); }

  void start(TransactionListener listener) override { listener_ = std::move(listener); }
  [[nodiscard]] bool isActive() const override { return listener_ && reachable; }
  void requestProducts(const std::vector<std::string>& ids, ProductsCallback callback) override {
    for (const std::string& id : ids) calls_.push_back("request " + id);
    requests_.push_back(std::move(callback));
  }
  void purchase(const std::string& id) override { calls_.push_back("purchase " + id); }
  void consume(const std::string& id) override { calls_.push_back("consume " + id); }
  void finish(const engine::Transaction& transaction) override {
    calls_.push_back("finish " + transaction.productId);
  }

  bool reachable = true;

 private:
  TransactionListener listener_;
  std::vector<ProductsCallback> requests_;
  std::vector<std::string> calls_;
};

}  // namespace rojalia

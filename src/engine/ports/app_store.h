#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct Product {
  std::string id;
  std::string localizedPrice;
};

enum class TransactionState {
  Purchased,
  Restored,
  Consumed,
  Refunded,
  Revoked,
  Cancelled,
  Failed,
  Unknown
};

struct Transaction {
  /// The store's own, unique across runs: a purchase that comes again comes with the same one.
  std::string id;
  TransactionState state = TransactionState::Unknown;
  std::string productId;
  std::string errorType;
  std::string errorText;
};

/// The device's store. It answers between frames, at any later time or never, so a callback must
/// not count on what was on the screen when it was handed over.
class AppStore {
 public:
  using TransactionListener = std::function<void(const Transaction&)>;
  using ProductsCallback = std::function<void(const std::vector<Product>&)>;

  virtual ~AppStore() = default;

  /// Replaces the listener of an earlier start. Purchases that were never finished come again.
  virtual void start(TransactionListener listener) = 0;
  [[nodiscard]] virtual bool isActive() const = 0;
  virtual void requestProducts(const std::vector<std::string>& ids, ProductsCallback callback) = 0;
  virtual void purchase(const std::string& productId) = 0;
  virtual void consume(const std::string& productId) = 0;
  virtual void finish(const Transaction& transaction) = 0;
};

}  // namespace engine

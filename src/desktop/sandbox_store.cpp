#include "desktop/sandbox_store.h"

#include <fmt/format.h>

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "game/content/datos_info.h"

namespace desktop {
namespace {

namespace catalogue = rojalia::datosInfo;
using engine::Transaction;
using engine::TransactionState;

/// From the smallest pack of either currency to the largest.
constexpr std::array<std::string_view, catalogue::kNumArticulos> kPrices{"$1.99", "$4.99", "$9.99",
                                                                         "$19.99"};

std::optional<std::string> priceOf(std::string_view productId) {
  for (const rojalia::Divisa currency : rojalia::kDivisas) {
    for (std::size_t i = 0; i < kPrices.size(); ++i) {
      if (catalogue::packs(currency).at(i).producto == productId) return std::string(kPrices.at(i));
    }
  }
  return std::nullopt;
}

}  // namespace

void SandboxStore::answer() {
  for (const auto& reply : std::exchange(pending_, {})) reply();
}

void SandboxStore::start(TransactionListener listener) {
  listener_ = std::move(listener);
  pending_.emplace_back([this] {
    // A copy, since the listener finishes them.
    for (const Transaction& transaction : std::vector(unfinished_)) deliver(transaction);
  });
}

void SandboxStore::requestProducts(const std::vector<std::string>& ids, ProductsCallback callback) {
  std::vector<engine::Product> products;
  for (const std::string& id : ids) {
    if (const auto price = priceOf(id)) products.push_back({id, *price});
  }
  pending_.emplace_back([products, callback = std::move(callback)] { callback(products); });
}

void SandboxStore::purchase(const std::string& productId) {
  pending_.emplace_back([this, productId] { sell(productId); });
}

void SandboxStore::consume(const std::string& productId) {
  pending_.emplace_back(
      [this, productId] { deliver(open(TransactionState::Consumed, productId)); });
}

void SandboxStore::finish(const Transaction& transaction) {
  std::erase_if(unfinished_, [id = transaction.id](const auto& each) { return each.id == id; });
}

void SandboxStore::sell(const std::string& productId) {
  Transaction transaction = open(TransactionState::Cancelled, productId);
  const std::optional<std::string> price = priceOf(productId);
  if (!price) {
    transaction.state = TransactionState::Failed;
    transaction.errorType = "invalid";
    transaction.errorText = "No such product";
  } else if (confirm_(fmt::format("Buy {} for {}?\nThis is a test store: no money is charged.",
                                  productId, *price))) {
    transaction.state = TransactionState::Purchased;
    unfinished_.push_back(transaction);
  }
  deliver(transaction);
}

Transaction SandboxStore::open(TransactionState state, const std::string& productId) {
  return {.id = ++lastId_, .state = state, .productId = productId};
}

void SandboxStore::deliver(const Transaction& transaction) const {
  if (listener_) listener_(transaction);
}

}  // namespace desktop

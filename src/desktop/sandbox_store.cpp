/*
 * Plays the part of an app store, with purchases that survive a restart. Requests only queue a
 * reply, and answer() runs the queue, so the game's callbacks are not entered from within its own
 * calls. A confirmed purchase joins the unfinished list and the file before the listener is told,
 * and leaves both when the game finishes it. Those found in the file at construction are delivered
 * again after start().
 */
#include "desktop/sandbox_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string_view>
#include <system_error>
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

// The position of a product among its currency's packs picks the price, so the third pack of
// either currency costs $9.99. Nothing is returned for an unknown product, which also serves as
// the test of whether one exists.
std::optional<std::string> priceOf(std::string_view productId) {
  for (const rojalia::Divisa currency : rojalia::kDivisas) {
    for (std::size_t i = 0; i < kPrices.size(); ++i) {
      if (catalogue::packs(currency).at(i).producto == productId) return std::string(kPrices.at(i));
    }
  }
  return std::nullopt;
}

// Two draws, each padded to eight hexadecimal digits, make sixteen.
std::string freshRun() {
  std::random_device source;
  return fmt::format("{:08x}{:08x}", source(), source());
}

/// A line of the file, if it is sound.
std::optional<Transaction> unfinished(const std::string& line) {
  std::istringstream words(line);
  std::string id;
  std::string productId;
  std::string more;
  const auto printable = [](unsigned char letter) { return std::isgraph(letter) != 0; };
  // Asks for exactly two words, the second a product on sale. A line cut off after its id is
  // refused, and so is one with a third word.
  if (!(words >> id >> productId) || words >> more || !std::ranges::all_of(id, printable) ||
      !priceOf(productId)) {
    return std::nullopt;
  }
  return Transaction{.id = id, .state = TransactionState::Purchased, .productId = productId};
}

}  // namespace

SandboxStore::SandboxStore(const std::filesystem::path& documents, Confirm confirm,
                           std::ostream& errors)
    : file_(documents / kFile), confirm_(std::move(confirm)), errors_(errors), run_(freshRun()) {
  load();
}

void SandboxStore::answer() {
  // The queue is emptied before the first reply runs. A reply may make new requests, which then go
  // to the fresh queue and wait for the next call instead of growing the list being walked.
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
    // Unknown ids are left out, so the callback may get fewer products than were asked for.
    if (const auto price = priceOf(id)) products.push_back({id, *price});
  }
  pending_.emplace_back([products, callback = std::move(callback)] { callback(products); });
}

void SandboxStore::purchase(const std::string& productId) {
  pending_.emplace_back([this, productId] { sell(productId); });
}

void SandboxStore::consume(const std::string& productId) {
  // Reported under a new id and never listed as unfinished, so a consumption is not brought back
  // in a later run.
  pending_.emplace_back(
      [this, productId] { deliver(open(TransactionState::Consumed, productId)); });
}

void SandboxStore::finish(const Transaction& transaction) {
  // Cancelled, failed and consumed transactions were never in the list, so finishing one leaves
  // the file alone.
  if (std::erase_if(unfinished_, [&](const auto& each) { return each.id == transaction.id; }) > 0)
    save();
}

void SandboxStore::sell(const std::string& productId) {
  // Starts as cancelled, the state that stands when the player declines.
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
    // Before the game hears of it, as a store keeps a purchase before it tells.
    save();
  }
  deliver(transaction);
}

Transaction SandboxStore::open(TransactionState state, const std::string& productId) {
  // The counter rises before it is used, so the first id of a run ends in .1 and the next in .2.
  return {
      .id = fmt::format("sandbox.{}.{}", run_, ++lastId_), .state = state, .productId = productId};
}

void SandboxStore::deliver(const Transaction& transaction) const {
  if (listener_) listener_(transaction);
}

void SandboxStore::load() {
  std::ifstream in(file_);
  std::error_code ignored;
  // A file that does not exist is simply a store without unfinished purchases; one that exists but
  // cannot be opened counts as damaged.
  bool damaged = !in && exists(file_, ignored);
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    if (const std::optional<Transaction> sound = unfinished(line)) {
      unfinished_.push_back(*sound);
    } else {
      damaged = true;
    }
  }
  if (damaged || in.bad())
    errors_ << "rojalia: " << file_.string() << ": damaged; only what can be read of it is kept\n";
}

void SandboxStore::save() {
  // Written whole beside the old one and then put in its place, so that a run that is killed
  // meanwhile leaves the one or the other.
  std::filesystem::path fresh = file_;
  fresh += ".new";
  std::error_code error;
  {
    std::ofstream out(fresh, std::ios::trunc);
    // The single space is what unfinished() splits on when the line is read back.
    for (const Transaction& each : unfinished_) out << each.id << ' ' << each.productId << '\n';
    // Closed before the check, because closing writes out what is still buffered, and a full disk
    // may show only then.
    out.close();
    if (!out) error = std::make_error_code(std::errc::io_error);
  }
  if (!error) std::filesystem::rename(fresh, file_, error);
  if (!error) return;

  errors_ << "rojalia: " << file_.string() << ": cannot be written: " << error.message() << '\n';
  // The message is already printed, so the error code can be reused; whether the removal works is
  // ignored.
  std::filesystem::remove(fresh, error);
}

}  // namespace desktop

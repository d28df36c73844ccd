#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/app_store.h"

namespace desktop {

/// Stands in for a phone's app store. It sells the game's packs and charges nothing. Like a real
/// store it keeps the purchases that were never finished, across runs, and brings them again.
class SandboxStore : public engine::AppStore {
 public:
  /// Puts a question to the player, and returns whether they chose to buy.
  using Confirm = std::function<bool(const std::string& question)>;

  /// In the documents folder: one unfinished purchase a line, its id and its product.
  static constexpr std::string_view kFile = "sandbox-store.txt";

  /// A file that cannot be read or written is told on `errors`, and what it holds of sense is kept.
  SandboxStore(const std::filesystem::path& documents, Confirm confirm, std::ostream& errors);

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
  void load();
  void save();

  std::filesystem::path file_;
  Confirm confirm_;
  std::ostream& errors_;
  TransactionListener listener_;
  std::vector<std::function<void()>> pending_;
  std::vector<engine::Transaction> unfinished_;
  /// Drawn afresh for each run, so that no id is given twice even if the file is lost, which
  /// would take a new purchase for one that the game has already credited.
  std::string run_;
  int lastId_ = 0;
};

}  // namespace desktop

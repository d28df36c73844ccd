/*
 * Buys from SandboxStore, both directly and by taps in a running game, and checks what is
 * delivered, asked, written to disk and reported. The store works in two steps: purchase and start
 * only queue their results, and answer hands them out. A purchase comes again at each start until
 * finish is called for it, even in a later run. Tests imitate such a run with restart, which
 * builds a new store over the same documents folder.
 */
#include "desktop/sandbox_store.h"

#include <gmock/gmock.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "support/menu_taps.h"

namespace desktop {
namespace {

using engine::Transaction;
using engine::TransactionState;
using rojalia::Divisa;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// The store is built in the constructor's body, when the folder, the error stream and the confirm
// function that it is given already exist.
class SandboxStoreTest : public testing::Test {
 protected:
  SandboxStoreTest() { restart(); }

  /// As the next run of the program finds it.
  void restart() { store.emplace(documents.path(), confirm, errors); }

  /// Starts the store, and gives what it brings again by itself.
  std::vector<Transaction> startAgain() {
    // Empties the earlier deliveries, so references into that list do not survive this call.
    delivered.clear();
    store->start([this](const Transaction& each) { delivered.push_back(each); });
    store->answer();
    return delivered;
  }

  /// Taps "buy" on the tab of diamond packs, in a game that keeps its progress beside the store.
  void buyThroughTheGame() {
    // The game's progress lies in the same folder as the store's file, so diamonds add up over
    // several calls within one test.
    rojalia::Rig rig({.platform = engine::Platform::Android,
                      .documents = documents.path(),
                      .appStore = &*store});
    // Without this the game would wait for its purchase forever, as the store delivers nothing by
    // itself.
    rig.betweenFrames([this] { store->answer(); });
    rig.openMenu();
    tapPicture(rig, "plus.png");
    tapPicture(rig, "botones/comprar");
    diamonds = rig.progreso().saldo(Divisa::Diamantes);
  }

  std::filesystem::path file() const { return documents.path() / SandboxStore::kFile; }

  rojalia::TemporaryFolder documents;
  std::ostringstream errors;
  // The player's reply to the store's question; a test may change it between purchases.
  bool buys = true;
  std::vector<std::string> questions;
  SandboxStore::Confirm confirm = [this](const std::string& question) {
    questions.push_back(question);
    return buys;
  };
  std::optional<SandboxStore> store;
  std::vector<Transaction> delivered;
  int diamonds = 0;
};

TEST_F(SandboxStoreTest, SellsAPackToThePlayerWhoSaysYes) {
  rojalia::Rig rig({.platform = engine::Platform::Android, .appStore = &*store});
  rig.betweenFrames([this] { store->answer(); });
  rig.openMenu();
  tapPicture(rig, "plus.png");

  buys = false;
  tapPicture(rig, "botones/comprar");
  // A refused purchase must leave the balance alone, after exactly one question.
  EXPECT_EQ(rig.progreso().saldo(Divisa::Diamantes), 0);
  EXPECT_THAT(questions, ElementsAre(testing::HasSubstr("no money is charged")));

  buys = true;
  tapPicture(rig, "botones/comprar");
  tapPicture(rig, "botones/salir");
  tapPicture(rig, "plus.png");
  EXPECT_EQ(rig.progreso().saldo(Divisa::Diamantes), 20);
  EXPECT_THAT(rig.device().alerts, ElementsAre(Field(&engine::Alert::title, "Notice"),
                                               Field(&engine::Alert::title, "Success")));
}

TEST_F(SandboxStoreTest, KnowsOnlyThePacksAndBringsUnfinishedPurchasesAgain) {
  std::vector<TransactionState> states;
  const auto note = [&states](const Transaction& each) { states.push_back(each.state); };
  std::vector<engine::Product> listed;
  store->start(note);
  store->requestProducts({"packmonedas2", "packmonedas5"}, [&](const auto& all) { listed = all; });
  store->purchase("packmonedas2");
  store->purchase("packmonedas5");
  // Even the unknown product is not refused on the spot: its failure waits for answer like the
  // rest.
  EXPECT_TRUE(states.empty() && listed.empty());

  store->answer();
  EXPECT_THAT(listed, ElementsAre(Field(&engine::Product::id, "packmonedas5")));
  store->start(note);
  store->answer();
  // The first two come from the first round. The third is the same purchase again, since nobody
  // finished it; the failed one does not return.
  EXPECT_THAT(states, ElementsAre(TransactionState::Failed, TransactionState::Purchased,
                                  TransactionState::Purchased));
}

TEST_F(SandboxStoreTest, UnfinishedPurchasesOutliveTheProgramUntilTheyAreFinished) {
  store->start([this](const Transaction& each) { delivered.push_back(each); });
  store->purchase("packmonedas1");
  store->purchase("packdiamantes3");
  store->answer();
  ASSERT_EQ(delivered.size(), 2);
  store->finish(delivered.at(1));
  // A copy, because startAgain clears the list. The new store must recognise it by its contents.
  const Transaction open = delivered.at(0);

  restart();
  EXPECT_THAT(startAgain(),
              ElementsAre(testing::AllOf(Field(&Transaction::id, open.id),
                                         Field(&Transaction::state, TransactionState::Purchased),
                                         Field(&Transaction::productId, "packmonedas1"))));
  store->finish(open);
  restart();
  EXPECT_THAT(startAgain(), IsEmpty());
  EXPECT_EQ(errors.str(), "");
}

TEST_F(SandboxStoreTest, ANewPurchaseIsNeverTakenForOneOfAnEarlierRun) {
  // Totals of 20, 40 and 60 show that each purchase was paid out. An id used before could make the
  // game, which remembers its progress, take the purchase for an old one.
  for (const int run : {1, 2, 3}) {
    // Even with the file lost in between.
    restart();
    std::filesystem::remove(file());
    buyThroughTheGame();
    EXPECT_EQ(diamonds, 20 * run);
  }
}

TEST_F(SandboxStoreTest, ADamagedFileIsSaidSoAndBringsBackOnlyWhatCanBeRead) {
  struct Case {
    std::string contents;
    std::vector<std::string> broughtAgain;
  };
  // A good line is an id, a space, a known product and a line break. The last case mixes a lone
  // id, an unknown product, an empty line, a good line, one with a word too many and one cut
  // short; c alone survives.
  const std::vector<Case> cases{
      {"packmonedas1\n", {}},
      {"a packmonedas1 more\n", {}},
      {std::string("\0\xff\x01 packmonedas1", 16), {}},
      {"a\n7 packnada9\n\nc packmonedas1\nd packmonedas1 x\ne packmon", {"c"}}};
  for (const auto& [contents, broughtAgain] : cases) {
    SCOPED_TRACE(contents);
    // The stream is a temporary, so the text is on disk before the store reads it.
    std::ofstream(file()) << contents;
    errors.str("");
    restart();
    std::vector<std::string> ids;
    for (const Transaction& each : startAgain()) ids.push_back(each.id);
    EXPECT_EQ(ids, broughtAgain);
    EXPECT_THAT(errors.str(), testing::HasSubstr(file().string()));

    // Once written again, the file is whole.
    store->purchase("packdiamantes1");
    store->answer();
    errors.str("");
    restart();
    // What was rescued is written back along with the new purchase, and nothing is left to
    // complain about.
    EXPECT_EQ(startAgain().size(), broughtAgain.size() + 1);
    EXPECT_EQ(errors.str(), "");
  }
}

TEST_F(SandboxStoreTest, AFileThatCannotBeWrittenIsSaidSoAndThePurchaseGoesThrough) {
  // A folder in the file's place makes writing fail, whatever rights the user has.
  std::filesystem::create_directory(file());
  restart();
  buyThroughTheGame();
  EXPECT_EQ(diamonds, 20);
  EXPECT_THAT(errors.str(), testing::HasSubstr(file().string()));
}

}  // namespace
}  // namespace desktop

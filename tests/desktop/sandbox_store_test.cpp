#include "desktop/sandbox_store.h"

#include <gmock/gmock.h>

#include "support/menu_taps.h"

namespace desktop {
namespace {

using engine::TransactionState;
using rojalia::Divisa;
using testing::ElementsAre;

class SandboxStoreTest : public testing::Test {
 protected:
  bool buys = true;
  std::vector<std::string> questions;
  SandboxStore store{[this](const std::string& question) {
    questions.push_back(question);
    return buys;
  }};
};

TEST_F(SandboxStoreTest, SellsAPackToThePlayerWhoSaysYes) {
  rojalia::Rig rig({.platform = engine::Platform::Android, .appStore = &store});
  rig.betweenFrames([this] { store.answer(); });
  rig.openMenu();
  tapPicture(rig, "plus.png");

  buys = false;
  tapPicture(rig, "botones/comprar");
  EXPECT_EQ(rig.progreso().saldo(Divisa::Diamantes), 0);
  EXPECT_THAT(questions, ElementsAre(testing::HasSubstr("no money is charged")));

  buys = true;
  tapPicture(rig, "botones/comprar");
  tapPicture(rig, "botones/salir");
  tapPicture(rig, "plus.png");
  EXPECT_EQ(rig.progreso().saldo(Divisa::Diamantes), 20);
  EXPECT_THAT(rig.device().alerts, ElementsAre(testing::Field(&engine::Alert::title, "Notice"),
                                               testing::Field(&engine::Alert::title, "Success")));
}

TEST_F(SandboxStoreTest, KnowsOnlyThePacksAndBringsUnfinishedPurchasesAgain) {
  std::vector<TransactionState> states;
  const auto note = [&states](const engine::Transaction& each) { states.push_back(each.state); };
  std::vector<engine::Product> listed;
  store.start(note);
  store.requestProducts({"packmonedas2", "packmonedas5"}, [&](const auto& all) { listed = all; });
  store.purchase("packmonedas2");
  store.purchase("packmonedas5");
  EXPECT_TRUE(states.empty() && listed.empty());

  store.answer();
  EXPECT_THAT(listed, ElementsAre(testing::Field(&engine::Product::id, "packmonedas5")));
  store.start(note);
  store.answer();
  EXPECT_THAT(states, ElementsAre(TransactionState::Failed, TransactionState::Purchased,
                                  TransactionState::Purchased));
}

}  // namespace
}  // namespace desktop

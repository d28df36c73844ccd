/*
 * Buys packs of coins and diamonds through a fake app store that records the calls made to it. The
 * tests play the store's part: list answers a request for prices and deliver brings a transaction,
 * at moments of their choosing. Each delivery is judged by the balance, the alerts and the closing
 * calls, consume and finish, which may only follow once the credit is stored. The player store
 * outlives a new rig within a test, and with it the identifiers of purchases already credited.
 */
#include "game/menus/shop/tienda_packs.h"

#include "shop_fixture.h"

namespace rojalia {
namespace {

using engine::Alert;
using engine::Platform;
using engine::Transaction;
using testing::ElementsAre;
using testing::IsEmpty;
using enum engine::TransactionState;

class TiendaPacksTest : public ShopFixture {
 protected:
  /// By the plus button of the currency's counter.
  void abrirPacks(Divisa divisa) {
    rig->tap(*rig->pictures("plus.png").at(indice(divisa)));
    rig->waitFor<TiendaPacks>();
  }

  // Both balances start at 0, so a later balance is the sum of the credits. The requests for
  // prices are dropped from the record, leaving only the calls a test causes itself.
  void arrancarEnPacks(Divisa divisa, Platform plataforma = Platform::Android) {
    arrancar({{"monedas", 0}, {"diamantes", 0}}, {.platform = plataforma});
    abrirPacks(divisa);
    std::ignore = tienda.takeCalls();
  }

  // The identifier tells purchases apart: the same one again is a repeat, a new one is a purchase
  // of its own even for the same pack.
  static Transaction compra(const char* producto, std::string transaccion) {
    return {.id = std::move(transaccion), .state = Purchased, .productId = producto};
  }
};

TEST_F(TiendaPacksTest, EachPackShowsItsOwnPriceAndOneWithoutCannotBeBought) {
  arrancar({}, {.platform = Platform::Android, .language = "en"});
  abrirPacks(Divisa::Monedas);
  EXPECT_THAT(tienda.takeCalls(), ElementsAre("request packmonedas1", "request packmonedas5",
                                              "request packmonedas3", "request packmonedas4"));
  // The answer comes in another order and leaves out packmonedas3, so prices have to be matched by
  // product and not by position.
  tienda.list({{"packmonedas4", "$9"}, {"packmonedas5", "$2"}, {"packmonedas1", "$1"}});
  rig->wait(300);
  EXPECT_TRUE(centrado("packs/monedas1"));
  EXPECT_TRUE(rig->showsText("$1"));

  pasar(1);
  EXPECT_THAT(rig->texts(), testing::IsSupersetOf({"small box", "    68000", "$2"}));
  pulsar({"comprar"});
  EXPECT_THAT(tienda.takeCalls(), ElementsAre("purchase packmonedas5"));

  // The third item is packmonedas3, which got no price: it shows a dash, and its buy button does
  // not call the store.
  pasar(1);
  EXPECT_TRUE(rig->showsText("-"));
  pulsar({"comprar"});
  EXPECT_THAT(tienda.takeCalls(), IsEmpty());
}

TEST_F(TiendaPacksTest, WithoutAStoreThereIsANoticeAndAWayOut) {
  tienda.reachable = false;
  // Desktop is given no store at all by the fixture, while the other two have one that cannot be
  // reached. In each case a single notice appears and the exit still works.
  for (const auto& [plataforma, aviso] :
       {std::pair{Platform::Android, "GOOGLE STORE CONNECTION ERROR"},
        std::pair{Platform::Ios, "APP STORE CONNECTION ERROR"},
        std::pair{Platform::Desktop, "In-app purchases are not supported in the simulator."}}) {
    arrancar({}, {.platform = plataforma});
    abrirPacks(Divisa::Diamantes);
    EXPECT_THAT(rig->device().alerts, ElementsAre(Alert{"Notice", aviso, "OK"}));
    EXPECT_THAT(tienda.takeCalls(), IsEmpty());
    pulsar({"salir"});
    EXPECT_FALSE(rig->director().overlay());
  }
}

TEST_F(TiendaPacksTest, AListThatIsEmptyOrComesAfterItsTabHasGoneBuildsNothing) {
  arrancarEnPacks(Divisa::Monedas);
  // The prices for coins were requested, but the diamonds are open when they arrive, so they must
  // build nothing there. An empty list builds nothing either.
  pulsar({"atras", "diamantes"});
  tienda.list({{"packmonedas1", "$1"}});
  tienda.list({});
  rig->wait(kReposoMs);
  EXPECT_FALSE(rig->showsPicture("tpad/packs/"));

  // Reopens the coins, which asks for prices again, and leaves before the answer. It then arrives
  // during a battle, with the shop long gone.
  pulsar({"atras", "monedas", "salir"});
  rig->openBattle();
  tienda.list({{"packmonedas1", "$1"}});
  rig->wait(kReposoMs);
  EXPECT_FALSE(rig->showsPicture("tpad/packs/"));
}

TEST_F(TiendaPacksTest, EveryTransactionStateOnBothStores) {
  struct Caso {
    engine::TransactionState estado;
    std::vector<Alert> avisos;
  };
  // Purchased comes first on purpose: it credits the 328 diamonds that the check in each later
  // pass expects to find unchanged.
  const std::vector<Caso> casos{
      {Purchased, {{"Success", "Item Purchased", "Okay"}}},
      {Cancelled, {{"Notice", "User cancelled transaction", "Okay"}}},
      {Failed, {{"Transaction failed", "type:network string:  No signal", "Okay"}}},
      {Restored, {}},
      {Consumed, {}},
      {Refunded, {}},
      {Revoked, {}},
      {Unknown, {}}};

  for (const Platform plataforma : {Platform::Android, Platform::Ios}) {
    arrancarEnPacks(Divisa::Diamantes, plataforma);
    for (const auto& [estado, avisos] : casos) {
      SCOPED_TRACE(fmt::format("platform {}, state {}", indice(plataforma), indice(estado)));
      std::vector<std::string> llamadas;
      // Only a purchase on Android is consumed, and before it is finished. Every state but Revoked
      // is finished, on both platforms.
      if (estado == Purchased && plataforma == Platform::Android) {
        llamadas.emplace_back("consume packdiamantes4");
      }
      if (estado != Revoked) llamadas.emplace_back("finish packdiamantes4");

      // Platform and state make each identifier unique. Those of the first platform are still
      // stored when the second has its turn, and a repeated one would bring no credit.
      const std::string transaccion = fmt::format("{}.{}", indice(plataforma), indice(estado));
      tienda.deliver({transaccion, estado, "packdiamantes4", "network", "No signal"});
      EXPECT_EQ(std::exchange(rig->device().alerts, {}), avisos);
      EXPECT_EQ(tienda.takeCalls(), llamadas);
      EXPECT_EQ(rig->progreso().saldo(Divisa::Diamantes), 328);
      EXPECT_TRUE(rig->showsText("328"));
    }
  }
}

TEST_F(TiendaPacksTest, APackIsCreditedInItsOwnCurrencyWhateverTabIsOpen) {
  arrancarEnPacks(Divisa::Diamantes);
  tienda.deliver(compra("packmonedas5", "GPA.1"));
  // packmonedas2 is not among the packs the shop asks for. It brings no credit and no call, so the
  // transaction stays open.
  tienda.deliver(compra("packmonedas2", "GPA.2"));

  EXPECT_EQ(rig->progreso().saldo(Divisa::Monedas), 68000);
  EXPECT_EQ(rig->progreso().saldo(Divisa::Diamantes), 0);
  EXPECT_THAT(tienda.takeCalls(), ElementsAre("consume packmonedas5", "finish packmonedas5"));
}

TEST_F(TiendaPacksTest, APurchaseThatCannotBeStoredStaysOpenUntilItCan) {
  arrancarEnPacks(Divisa::Monedas);
  averiar("monedas");
  tienda.deliver(compra("packmonedas1", "GPA.1"));
  // No alert, no consume and no finish: closing a purchase that was not stored would lose it,
  // whereas an open one can be delivered again.
  EXPECT_THAT(rig->device().alerts, IsEmpty());
  EXPECT_THAT(tienda.takeCalls(), IsEmpty());
  EXPECT_FALSE(rig->showsText("26000"));

  reparar();
  // The identifier is the same as before. The failed attempt must not have marked it as settled,
  // or the 26000 coins would never arrive.
  tienda.deliver(compra("packmonedas1", "GPA.1"));
  EXPECT_EQ(rig->progreso().saldo(Divisa::Monedas), 26000);
}

TEST_F(TiendaPacksTest, ALatePurchaseIsCreditedWhereverThePlayerIsByThen) {
  arrancarEnPacks(Divisa::Diamantes);
  pulsar({"salir"});
  // The shop has been closed, then a battle is open, then the menu once more. Each delivery has a
  // new identifier and adds 20, giving 20, 40 and 60, so the crediting cannot depend on the shop
  // being on screen.
  tienda.deliver(compra("packdiamantes1", "GPA.1"));
  EXPECT_TRUE(rig->showsText("20"));

  rig->openBattle();
  tienda.deliver(compra("packdiamantes1", "GPA.2"));
  EXPECT_EQ(rig->progreso().saldo(Divisa::Diamantes), 40);

  rig->openMenu();
  tienda.deliver(compra("packdiamantes1", "GPA.3"));
  EXPECT_TRUE(rig->showsText("60"));
}

TEST_F(TiendaPacksTest, APurchaseThatComesAgainIsSettledWithoutASecondCredit) {
  for (const auto& [plataforma, cierre] :
       {std::pair{Platform::Android,
                  std::vector<std::string>{"consume packdiamantes2", "finish packdiamantes2"}},
        std::pair{Platform::Ios, std::vector<std::string>{"finish packdiamantes2"}}}) {
    SCOPED_TRACE(indice(plataforma));
    const std::string primera = fmt::format("{}.1", indice(plataforma));
    // Sets the balance back to 0 for each platform, so both passes expect the same 52 and 104.
    arrancarEnPacks(Divisa::Diamantes, plataforma);
    tienda.deliver(compra("packdiamantes2", primera));
    rig->device().alerts.clear();
    std::ignore = tienda.takeCalls();

    // The repeat is closed with the same calls as the first time, so that the store stops bringing
    // it, but gives no credit and no alert.
    tienda.deliver(compra("packdiamantes2", primera));
    EXPECT_EQ(tienda.takeCalls(), cierre);
    // As after a crash between the credit and the finish: the store brings it again next time.
    arrancar({}, {.platform = plataforma});
    abrirPacks(Divisa::Diamantes);
    std::ignore = tienda.takeCalls();
    tienda.deliver(compra("packdiamantes2", primera));
    EXPECT_EQ(tienda.takeCalls(), cierre);
    EXPECT_THAT(rig->device().alerts, IsEmpty());
    // Still 52 after one delivery and two repeats, one of them in a new rig: the settled
    // identifier was read back from the player store and not just kept in memory.
    EXPECT_EQ(rig->progreso().saldo(Divisa::Diamantes), 52);

    // The same pack bought again is a purchase of its own.
    tienda.deliver(compra("packdiamantes2", fmt::format("{}.2", indice(plataforma))));
    EXPECT_EQ(rig->progreso().saldo(Divisa::Diamantes), 104);
    EXPECT_TRUE(rig->showsText("104"));
  }
}

}  // namespace
}  // namespace rojalia

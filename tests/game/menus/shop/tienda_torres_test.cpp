/*
 * Drives the tower shop through taps on a running game and checks what is shown against what the
 * store holds. A test starts the game with given balances and tower levels, opens one tower's
 * page, taps the buy button and answers the dialog. The result is then read from the stored
 * progress, the pictures and texts on screen, the sounds played or the calls to the app store. The
 * button's meaning depends on the page: it asks to buy a crate, but opens the damage card of a
 * level already owned.
 */
#include "game/menus/shop/tienda_torres.h"

#include "shop_fixture.h"
#include "support/battle_taps.h"

namespace rojalia {
namespace {

using testing::Contains;
using TiendaTorresTest = ShopFixture;

TEST_F(TiendaTorresTest, ABoughtCrateBecomesItsTowerAndOpensTheNextOne) {
  // Level 2 costs 2000 and level 3 costs 16200, so 16207 is left after the first purchase and 7
  // after the second.
  arrancar({{"monedas", 2000 + 16200 + 7}});
  abrirTorre("lanzamisiles");
  pulsar({"comprar"});
  EXPECT_TRUE(rig->showsText("comprar por 2000"));
  closeDialog(*rig);
  EXPECT_EQ(rig->progreso().nivelTorre(TipoTorre::Misil), 1);

  pulsar({"comprar"});
  rig->tap(rig->picture("tpad/tick"));
  // The new balance and the sound come at once, while the tower's picture is still to appear.
  EXPECT_TRUE(rig->showsText("16207"));
  EXPECT_THAT(rig->mixer().takePlayed(), Contains("compra.wav"));
  EXPECT_FALSE(rig->showsPicture("verificacion"));
  EXPECT_FALSE(rig->showsPicture("misilnl2"));

  rig->wait(200 + 1300);
  EXPECT_TRUE(centrado("misilnl2"));
  EXPECT_FALSE(rig->showsPicture("cajanl2"));
  EXPECT_TRUE(rig->showsText("Info"));
  // Owning level 2 lights the crate of level 3 only; level 4 stays grey until 3 is bought.
  EXPECT_FALSE(rig->picture("cajanl3").isGreyscale());
  EXPECT_TRUE(rig->picture("cajanl4").isGreyscale());

  pasar(1);
  pulsar({"comprar"});
  aceptar();
  EXPECT_EQ(rig->progreso().nivelTorre(TipoTorre::Misil), 3);
  EXPECT_EQ(rig->progreso().saldo(Divisa::Monedas), 7);
}

TEST_F(TiendaTorresTest, ALevelBoughtWithTheLastCoinCanBeBuiltInABattle) {
  // The refused purchase is the control: the same 1200 coins stay unspent and the battle must then
  // refuse the upgrade to level 2.
  for (const bool compra : {false, true}) {
    arrancar({{"monedas", 1200}});
    abrirTorre("metralleta");
    pulsar({"comprar"});
    compra ? aceptar() : closeDialog(*rig);
    EXPECT_EQ(rig->progreso().saldo(Divisa::Monedas), compra ? 0 : 1200);

    pulsar({"salir"});
    openWorld(*rig, 1);
    enterLevel(*rig, {.nivel = 1});
    ASSERT_TRUE(buildTower(*rig, 1, TipoTorre::Metralleta));
    EXPECT_EQ(upgradeTower(*rig, 1), compra);
  }
}

TEST_F(TiendaTorresTest, TheLastLevelCostsDiamondsAndCannotBePaidTwice) {
  arrancar({{"monedas", 5000}, {"diamantes", 200}, {"mortero", 4}});
  abrirTorre("mortero");
  pulsar({"comprar"});
  rig->tap(rig->picture("tpad/tick"));
  // The button still shows the price.
  pulsar({"comprar"});

  // The second tap opens the damage card instead of another dialog. Level 5 costs 100 diamonds, so
  // a second charge would have left 0 rather than 100.
  EXPECT_TRUE(rig->showsPicture("ficha/hoja"));
  EXPECT_EQ(rig->progreso().nivelTorre(TipoTorre::Mortero), 5);
  EXPECT_EQ(rig->progreso().saldo(Divisa::Diamantes), 100);
  EXPECT_EQ(rig->progreso().saldo(Divisa::Monedas), 5000);
}

TEST_F(TiendaTorresTest, ShortFundsLeadToThePacksOfTheMissingCurrency) {
  struct Caso {
    int nivel;
    const char* lengua;
    const char* mensaje;
    const char* pregunta;
    const char* peticion;
  };
  for (const Caso& caso :
       {Caso{1, "es", "Necesitas más monedas", "¿Deseas comprar un pack?", "request packmonedas1"},
        Caso{4, "en", "Insufficient diamonds", "Do you want to buy a pack?",
             "request packdiamantes1"}}) {
    // 1199 coins are one short of the 1200 that level 2 costs. From level 4 the price is in
    // diamonds, so the coins do not matter there.
    arrancar({{"monedas", 1199}, {"diamantes", 64}, {"metralleta", caso.nivel}},
             {.platform = engine::Platform::Ios, .language = caso.lengua});
    abrirTorre("metralleta");
    pulsar({"comprar"});
    aceptar();
    EXPECT_TRUE(rig->showsText(caso.mensaje));
    EXPECT_TRUE(rig->showsText(caso.pregunta));
    EXPECT_EQ(rig->progreso().nivelTorre(TipoTorre::Metralleta), caso.nivel);

    // The first acceptance confirmed the tower, this one the offer of a pack; it must open the
    // packs and request one of the missing currency.
    aceptar();
    EXPECT_TRUE(rig->showsPicture("escenariopacks"));
    EXPECT_THAT(tienda.takeCalls(), Contains(caso.peticion));
  }
}

TEST_F(TiendaTorresTest, ALevelThatCannotBeStoredIsNeitherPaidNorShownAsBought) {
  arrancar({{"monedas", 5000}});
  averiar("area");
  abrirTorre("area");
  pulsar({"comprar"});
  aceptar();

  // Level and payment stand or fall together: the balance, the price on the button and the crate
  // all stay as they were.
  EXPECT_EQ(rig->progreso().saldo(Divisa::Monedas), 5000);
  EXPECT_TRUE(rig->showsText("5000"));
  EXPECT_TRUE(rig->showsText("comprar por 1500"));
  EXPECT_FALSE(rig->showsPicture("areanl2"));
  EXPECT_THAT(rig->mixer().takePlayed(), testing::Not(Contains("compra.wav")));
}

TEST_F(TiendaTorresTest, TheDamageCardsBarsGrowWithTheLevelAndATapClosesIt) {
  const auto largos = [this] {
    std::vector<double> medidos;
    for (const auto* barra : rig->pictures("barractro")) medidos.push_back(barra->size().x);
    return medidos;
  };
  const auto miden = [](const std::vector<double>& esperados) {
    return testing::Pointwise(testing::DoubleNear(0.01), esperados);
  };
  arrancar({{"chorro", 5}});
  abrirTorre("chorro");
  pulsar({"comprar"});
  // Each bar is 126 longer at level 5 than at level 2 below, which is 42 for each level between
  // them.
  EXPECT_THAT(largos(), miden({248.64, 371.27, 192.9, 174.32, 174.32}));

  pulsar({"salir"});
  EXPECT_FALSE(rig->showsPicture("ficha/hoja"));
  ASSERT_TRUE(rig->showing<TiendaTorres>());

  // Three pages back from level 5 is level 2; the card follows the page, not the highest level
  // owned.
  pasar(-3);
  pulsar({"comprar"});
  EXPECT_THAT(largos(), miden({122.64, 245.27, 66.9, 48.32, 48.32}));
}

TEST_F(TiendaTorresTest, TheDamageCardLiesWhollyBelowTheTopBar) {
  for (const Vec2 pixeles : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2340, 1080}}) {
    arrancar({{"area", 5}}, {.pixels = pixeles});
    abrirTorre("area");
    pulsar({"comprar"});
    rig->wait(300);

    const engine::Rect hoja = rig->picture("ficha/hoja").boundsOnStage();
    for (const char* placa : {"principal/estrellas", "principal/diamantes", "principal/monedas"}) {
      // Stage y grows downwards, so the card's smallest y must not lie above the largest y of a
      // plate.
      EXPECT_GE(hoja.min.y, rig->picture(placa).boundsOnStage().max.y) << pixeles.x << " " << placa;
    }
    EXPECT_LE(hoja.max.y, rig->stage().screen().content.y) << pixeles.x;
  }
}

}  // namespace
}  // namespace rojalia

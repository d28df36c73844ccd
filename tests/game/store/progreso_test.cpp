/*
 * Checks the player's progress as it is kept in an SQLite file: seeding, rewards, purchases,
 * volumes and the behaviour when the file cannot be used. Most tests seed the store, act through
 * the progress object and then compare its answers with rows read by separate SQL. Failures are
 * provoked in the file itself, by a trigger, a lock, odd values or contents that are no database.
 * In each case the object must keep the stored data whole, answer with usable values and report
 * the reason once.
 */
#include "game/store/progreso.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "desktop/sdl.h"
#include "support/store_fixture.h"

namespace rojalia {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ProgresoTest : public StoreFixture {
 protected:
  // One line for each statement: "11" and "15" for a complete store.
  std::vector<std::string> contarFilas() const {
    return sql("SELECT count(*) FROM datosJugador; SELECT count(*) FROM estrellas");
  }

  // Makes the writes that match `evento`, which may carry a WHEN clause, fail with "disk full".
  // The former trigger is dropped first, so one failure is in force at a time. ABORT undoes only
  // the failing statement and leaves the transaction open, so earlier writes vanish only if the
  // code under test rolls them back.
  void estropear(const std::string& evento) const {
    sql("DROP TRIGGER IF EXISTS averia; CREATE TRIGGER averia BEFORE " + evento +
        " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  }

  // With an unusable store the getters fall back to the values of a new player, and each write
  // returns false instead of ending the game.
  void expectNewPlayerWhoCannotSave() {
    progreso.inicializarDatos();
    EXPECT_EQ(progreso.saldo(Divisa::Monedas), 0);
    EXPECT_EQ(progreso.nivelTorre(TipoTorre::Misil), 1);
    EXPECT_EQ(progreso.estrellas(), EstrellasNiveles{});
    EXPECT_EQ(progreso.tutorial(), FaseTutorial::Menu);
    EXPECT_EQ(progreso.volumenes(), (Volumenes{70, 70}));
    EXPECT_FALSE(progreso.guardarTutorial(FaseTutorial::Batalla));
    EXPECT_FALSE(progreso.guardarVictoria(1, {100, 1, 3}));
  }

  std::string aviso(const std::string& motivo) const {
    return "rojalia: " + fichero.string() + ": " + motivo + "\n";
  }

  // Not seeded yet, so that a test can first put its own tables, or something that is no database,
  // in the file's place.
  Progreso progreso{documentos, consola, errores};
  const datosInfo::Pack& packDiamantes = datosInfo::packs(Divisa::Diamantes).at(0);
};

TEST_F(ProgresoTest, TheFirstLaunchSeedsTheStoreAndTheSecondLeavesItAlone) {
  progreso.inicializarDatos();
  // quote() shows how a value is stored: text appears in quotes and numbers bare, so a 0 saved as
  // text would fail here.
  EXPECT_THAT(
      sql("SELECT dato, quote(valor) FROM datosJugador"),
      ElementsAre("primeraVez|'no'", "monedas|0", "diamantes|0", "metralleta|1", "misil|1",
                  "area|1", "chorro|1", "mortero|1", "tutorial|1", "vefectos|70", "vmusica|70"));
  // Counts 15 only if each row's name agrees with its id and its stars are 0.
  EXPECT_THAT(sql("SELECT count(*) FROM estrellas WHERE nivel = 'nivel' || id AND valor = 0"),
              ElementsAre("15"));
  EXPECT_THAT(consola.str(), HasSubstr("nivel : nivel15\n"));

  const std::string antes = bytes();
  consola.str("");
  progreso.inicializarDatos();
  // The file must be the same byte for byte, so a second launch may not even rewrite equal values.
  EXPECT_TRUE(bytes() == antes);
  EXPECT_EQ(consola.str() + errores.str(), "");
}

TEST_F(ProgresoTest, SeedingAddsOnlyWhatIsMissingAndKeepsThePlayersProgress) {
  progreso.inicializarDatos();
  progreso.guardarVictoria(2, {.monedas = 500, .estrellas = 3});

  // First the first-launch mark alone is lost, then the rows of levels 7 to 15. The stars of level
  // 2 are in row 2, outside both deletions, so seeding must leave them at 3.
  for (const char* perdida : {"DELETE FROM datosJugador WHERE dato = 'primeraVez'",
                              "DELETE FROM estrellas WHERE id > 6"}) {
    sql(perdida);
    progreso.inicializarDatos();
    EXPECT_THAT(contarFilas(), ElementsAre("11", "15")) << perdida;
    EXPECT_EQ(progreso.saldo(Divisa::Monedas), 500);
    EXPECT_EQ(progreso.estrellas()[1], 3);
  }
}

TEST_F(ProgresoTest, AnInterruptedSeedLeavesNothingBehind) {
  // The table has to exist before a trigger can be set on it. The seed then fails at the ninth
  // level, and the eight rows before it must go, as must the other table.
  sql("CREATE TABLE estrellas (id INTEGER PRIMARY KEY, nivel, valor)");
  estropear("INSERT ON estrellas WHEN NEW.nivel = 'nivel9'");
  progreso.inicializarDatos();
  EXPECT_THAT(sql("SELECT nivel FROM estrellas; "
                  "SELECT name FROM sqlite_master WHERE name = 'datosJugador'"),
              IsEmpty());

  // The same object must be able to seed once the cause is gone.
  sql("DROP TRIGGER averia");
  progreso.inicializarDatos();
  EXPECT_THAT(contarFilas(), ElementsAre("11", "15"));
}

TEST_F(ProgresoTest, RewardsAddUpAndStarsOnlyRise) {
  progreso.inicializarDatos();
  EXPECT_TRUE(progreso.guardarVictoria(15, {.monedas = 300, .diamantes = 2, .estrellas = 4}));
  // Fewer stars than before still pay their reward but do not lower the record: 300 + 100 + 7
  // coins make 407, and the stars stay at 4.
  EXPECT_TRUE(progreso.guardarVictoria(15, {.monedas = 100, .diamantes = 1, .estrellas = 3}));
  EXPECT_TRUE(progreso.acreditar({Divisa::Monedas, 7}));

  EXPECT_EQ(progreso.saldo(Divisa::Monedas), 407);
  EXPECT_EQ(progreso.saldo(Divisa::Diamantes), 3);
  EXPECT_EQ(progreso.estrellas().back(), 4);
}

TEST_F(ProgresoTest, ATowerLevelNeedsItsWholePriceInItsOwnCurrency) {
  progreso.inicializarDatos();
  progreso.guardarVictoria(1, {.monedas = 1000, .diamantes = 75});

  // One diamond short is refused, and the 1000 coins do not make up for it. A price equal to the
  // balance is accepted and leaves 0.
  EXPECT_EQ(progreso.comprarNivelTorre(TipoTorre::Chorro, 5, {Divisa::Diamantes, 76}),
            ResultadoCompra::SinFondos);
  EXPECT_EQ(progreso.nivelTorre(TipoTorre::Chorro), 1);
  EXPECT_EQ(progreso.comprarNivelTorre(TipoTorre::Chorro, 5, {Divisa::Diamantes, 75}),
            ResultadoCompra::Comprado);
  EXPECT_EQ(progreso.nivelTorre(TipoTorre::Chorro), 5);
  EXPECT_EQ(progreso.saldo(Divisa::Diamantes), 0);
  EXPECT_EQ(progreso.saldo(Divisa::Monedas), 1000);
}

TEST_F(ProgresoTest, WritesThatBelongTogetherAreStoredTogetherOrNotAtAll) {
  progreso.inicializarDatos();
  progreso.acreditar({Divisa::Monedas, 2000});
  const std::string todo = "SELECT * FROM datosJugador; SELECT * FROM estrellas";
  const auto antes = sql(todo);

  // The stars cannot be written, so the coins and diamonds of the same victory must not stay
  // either.
  estropear("UPDATE ON estrellas");
  EXPECT_FALSE(progreso.guardarVictoria(1, {100, 1, 3}));
  // Only one of the writes in each group is blocked: the tower's level but not its price, the
  // music but not the effects. A change stored by halves would show up in the comparison below.
  estropear("UPDATE ON datosJugador WHEN NEW.dato IN ('area', 'vmusica', 'diamantes')");
  EXPECT_EQ(progreso.comprarNivelTorre(TipoTorre::Area, 2, {Divisa::Monedas, 1500}),
            ResultadoCompra::NoGuardado);
  EXPECT_FALSE(progreso.guardarVolumenes({.musica = 10, .efectos = 20}));
  EXPECT_FALSE(progreso.acreditar({Divisa::Diamantes, 20}));
  EXPECT_EQ(progreso.acreditarCompra("GPA.1", packDiamantes), ResultadoCredito::NoGuardado);

  EXPECT_EQ(sql(todo), antes);
  // The purchase creates its table in the same transaction as the credit, so the table must be
  // gone too.
  EXPECT_THAT(sql("SELECT name FROM sqlite_master WHERE name = 'compras'"), IsEmpty());
  // Five calls failed for the same reason, which is reported only once.
  EXPECT_EQ(errores.str(), aviso("disk full"));
}

TEST_F(ProgresoTest, EachPurchaseIsCreditedOnceAndAnOlderStoreGainsTheirRecord) {
  // A store from before purchases were recorded: it has no `compras` table and is not seeded here,
  // so the first credit must create the table itself.
  sql("CREATE TABLE datosJugador (id INTEGER PRIMARY KEY, dato, valor); "
      "INSERT INTO datosJugador VALUES (NULL, 'primeraVez', 'no'), (NULL, 'diamantes', 3); "
      "CREATE TABLE estrellas (id INTEGER PRIMARY KEY, nivel, valor)");
  const std::string viejas = "SELECT name, sql FROM sqlite_master WHERE name != 'compras'";
  const auto antes = sql(viejas);

  // The stores' own identifiers are outside input.
  for (const auto& [transaccion, resultado] :
       {std::pair{"GPA.3371-'7", ResultadoCredito::Acreditado},
        std::pair{"GPA.3371-'7", ResultadoCredito::YaAcreditado},
        std::pair{"GPA.3371-8", ResultadoCredito::Acreditado},
        std::pair{"GPA.3371-'7", ResultadoCredito::YaAcreditado}}) {
    EXPECT_EQ(progreso.acreditarCompra(transaccion, packDiamantes), resultado) << transaccion;
  }
  // The pack holds 20 diamonds and two of the four calls are new purchases: 3 + 20 + 20 = 43. A
  // repeat is recognised even when another purchase came in between.
  EXPECT_EQ(progreso.saldo(Divisa::Diamantes), 43);
  EXPECT_THAT(sql("SELECT transaccion, producto FROM compras"),
              ElementsAre("GPA.3371-'7|packdiamantes1", "GPA.3371-8|packdiamantes1"));
  EXPECT_EQ(sql(viejas), antes);
  EXPECT_THAT(sql("SELECT dato, valor FROM datosJugador"),
              ElementsAre("primeraVez|no", "diamantes|43"));
}

TEST_F(ProgresoTest, AStoreThatAnotherCopyIsWritingIsWaitedForAWhile) {
  progreso.inicializarDatos();
  sqlite3* abierta = nullptr;
  sqlite3_open(fichero.c_str(), &abierta);
  const desktop::Owned<sqlite3, sqlite3_close> otraCopia(abierta);
  const auto ejecutar = [&otraCopia](const char* sentencias) {
    ASSERT_EQ(sqlite3_exec(otraCopia.get(), sentencias, nullptr, nullptr, nullptr), SQLITE_OK);
  };
  // IMMEDIATE takes the write lock at once and keeps it until the COMMIT. The 100 coins are not
  // visible to others before that.
  ejecutar("BEGIN IMMEDIATE; UPDATE datosJugador SET valor = 100 WHERE dato = 'monedas'");
  // Held for good, the store gives up in the end, says so and plays on.
  EXPECT_FALSE(progreso.acreditar({Divisa::Monedas, 5}));
  EXPECT_EQ(errores.str(), aviso("database is locked"));

  std::thread termina([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ejecutar("COMMIT");
  });
  // Starts while the lock is held and must wait for the commit. The total of 105 shows that the 5
  // coins were added to the committed 100 and not to an older balance.
  EXPECT_TRUE(progreso.acreditar({Divisa::Monedas, 5}));
  // The thread uses the other connection and the lambda, so it has to end before they go out of
  // scope.
  termina.join();
  EXPECT_EQ(progreso.saldo(Divisa::Monedas), 105);
}

TEST_F(ProgresoTest, ValuesOfAHandEditedStoreAreBroughtIntoRange) {
  progreso.inicializarDatos();
  // Every entry not named, the area tower among them, becomes -4. Levels are held between 0 and 5,
  // the text '35' is read as a number, and 'loud' gives way to the default of 70.
  sql("UPDATE datosJugador SET valor = CASE dato WHEN 'misil' THEN 99 WHEN 'monedas' THEN 1e30 "
      "WHEN 'vmusica' THEN '35' WHEN 'vefectos' THEN 'loud' ELSE -4 END");

  EXPECT_EQ(progreso.nivelTorre(TipoTorre::Misil), 5);
  EXPECT_EQ(progreso.nivelTorre(TipoTorre::Area), 0);
  EXPECT_EQ(progreso.volumenes(), (Volumenes{.musica = 35, .efectos = 70}));
  // The balance of 1e30 is far beyond an int. Adding a coin must succeed and stop at the largest
  // int instead of overflowing.
  EXPECT_TRUE(progreso.acreditar({Divisa::Monedas, 1}));
  EXPECT_EQ(progreso.saldo(Divisa::Monedas), std::numeric_limits<int>::max());
}

TEST_F(ProgresoTest, ACorruptFileIsReportedOnceAndKeptAsItIs) {
  const std::string basura(2000, 'x');
  std::ofstream(fichero) << basura;
  expectNewPlayerWhoCannotSave();
  // Several reads and two writes hit the bad file, yet there is a single notice. The contents stay
  // untouched, so whatever could still be recovered is not overwritten.
  EXPECT_EQ(errores.str(), aviso("file is not a database"));
  EXPECT_TRUE(bytes() == basura);
}

TEST_F(ProgresoTest, AFileThatCannotBeOpenedIsReportedOnce) {
  // A directory with the file's name makes SQLite fail at opening, a step earlier than the corrupt
  // file, with the same outcome for the player.
  std::filesystem::create_directory(fichero);
  expectNewPlayerWhoCannotSave();
  EXPECT_EQ(errores.str(), aviso("unable to open database file"));
  EXPECT_TRUE(std::filesystem::is_directory(fichero));
}

}  // namespace
}  // namespace rojalia

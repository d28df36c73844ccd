/*
 * Checks the database layer by the text of the statements it builds and by the rows they leave.
 * Every test starts with an open store and an empty table of two columns besides its id. Values go
 * in through the insert and update calls and come back through a lookup by column, or through a
 * separate query that does not rely on the class under test.
 */
#include "game/store/gestor_db.h"

#include <gmock/gmock.h>

#include "support/store_fixture.h"

namespace rojalia {
namespace {

using testing::ElementsAre;

class GestorDBTest : public StoreFixture {
 protected:
  GestorDBTest() {
    gestor.cargar();
    gestor.crearTabla("cosas", {"dato", "valor"});
  }

  // Gives nullopt when no row has this `dato`.
  std::optional<Valor> leer(const std::string& dato) {
    return gestor.getValor("cosas", "valor", "dato", dato);
  }

  GestorDB gestor{documentos, consola, errores};
};

TEST_F(GestorDBTest, BuildsItsStatementsFromItsArguments) {
  EXPECT_EQ(gestor.sql(),
            "CREATE TABLE IF NOT EXISTS cosas (id INTEGER PRIMARY KEY, dato, valor); ");
  // The NULL lets SQLite number the row. A bool is written as 1, and 800.0 below without its
  // decimals.
  EXPECT_TRUE(gestor.insertarRegistro("cosas", {"monedas", true}));
  EXPECT_EQ(gestor.sql(), "INSERT INTO cosas VALUES (NULL, 'monedas', 1); ");
  EXPECT_TRUE(gestor.modificarRegistro("cosas", "valor", 800.0, "dato", "monedas"));
  EXPECT_EQ(gestor.sql(), "UPDATE cosas SET valor = 800 WHERE dato = 'monedas'; ");
  EXPECT_TRUE(gestor.borrarRegistro("cosas", "valor", 12.5));
  EXPECT_EQ(gestor.sql(), "DELETE FROM cosas WHERE valor = 12.5; ");
  EXPECT_TRUE(gestor.borrarTabla("cosas"));
  EXPECT_EQ(gestor.sql(), "DROP TABLE cosas; ");
  EXPECT_EQ(errores.str(), "");
}

TEST_F(GestorDBTest, AValueComesBackAsItWasWritten) {
  gestor.insertarRegistro("cosas", {"l'ultimo", "nada"});
  // The number 0 and the text "0" must stay distinct, and quotes or semicolons inside a text must
  // not end it.
  for (const Valor& valor :
       {Valor(0), Valor(12.5), Valor("0"), Valor("d'Or'); DROP TABLE x; --")}) {
    EXPECT_TRUE(gestor.modificarRegistro("cosas", "valor", valor, "dato", "l'ultimo"));
    EXPECT_EQ(leer("l'ultimo"), valor);
  }
}

TEST_F(GestorDBTest, TheLastMatchingRowIsReadAndEveryMatchingRowWritten) {
  gestor.insertarRegistro("cosas", {"doble", 1});
  gestor.insertarRegistro("cosas", {"doble", 2});
  EXPECT_EQ(leer("doble"), Valor(2));
  EXPECT_EQ(leer("ausente"), std::nullopt);

  // An update that matches no row counts as a failure, although SQLite itself reports no error for
  // it.
  EXPECT_FALSE(gestor.modificarRegistro("cosas", "valor", 9, "dato", "ausente"));
  EXPECT_TRUE(gestor.modificarRegistro("cosas", "valor", 3, "dato", "doble"));
  gestor.printarTabla("cosas");
  EXPECT_EQ(consola.str(),
            "id : 1\ndato : doble\nvalor : 3\n\nid : 2\ndato : doble\nvalor : 3\n\n");
}

TEST_F(GestorDBTest, AFailedReadSpoilsItsTransactionEvenIfNobodyNotices) {
  EXPECT_FALSE(gestor.transaccion([&] {
    // The table does not exist. The caller sees the same nullopt as for an absent row and goes on
    // to a successful insert, yet the transaction must fail and take row "a" back.
    EXPECT_EQ(gestor.getValor("perdida", "valor", "dato", "a"), std::nullopt);
    return gestor.insertarRegistro("cosas", {"a", 1});
  }));
  EXPECT_TRUE(gestor.transaccion([&] { return gestor.insertarRegistro("cosas", {"b", 2}); }));
  EXPECT_THAT(sql("SELECT dato FROM cosas"), ElementsAre("b"));
}

}  // namespace
}  // namespace rojalia

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <iostream>

#include "game/store/progreso.h"
#include "support/store_fixture.h"

namespace rojalia {
namespace {

using testing::ElementsAre;

class DosCopias : public StoreFixture {
 protected:
  static constexpr int kCompras = 150;

  /// Another copy of the game, which starts to write as soon as `salida` is closed, and ends
  /// in failure if any of its writes was not stored.
  pid_t arrancarCopia(const std::array<int, 2>& tubo) {
    const pid_t copia = fork();
    if (copia != 0) return copia;

    close(tubo[1]);
    char nada = 0;
    std::ignore = read(tubo[0], &nada, 1);
    Progreso progreso(documentos, consola, errores);
    bool todoGuardado = true;
    for (int i = 0; i < kCompras; ++i) {
      // Its own coins, and the same purchases for both, as two copies that share one account
      // of the app store are handed.
      todoGuardado = progreso.acreditar({Divisa::Monedas, 1}) && todoGuardado;
      todoGuardado = progreso.acreditarCompra("GPA." + std::to_string(i), pack) !=
                         ResultadoCredito::NoGuardado &&
                     todoGuardado;
    }
    std::cerr << errores.str();
    _exit(todoGuardado ? EXIT_SUCCESS : EXIT_FAILURE);
  }

  const datosInfo::Pack& pack = datosInfo::packs(Divisa::Diamantes).at(0);
};

TEST_F(DosCopias, TwoCopiesOfTheGameOnOneStoreLoseNothing) {
  Progreso progreso(documentos, consola, errores);
  progreso.inicializarDatos();

  std::array<int, 2> tubo{};
  ASSERT_EQ(pipe(tubo.data()), 0);
  const std::array copias{arrancarCopia(tubo), arrancarCopia(tubo)};
  // Both begin at once.
  close(tubo[0]);
  close(tubo[1]);
  for (const pid_t copia : copias) {
    int estado = 0;
    waitpid(copia, &estado, 0);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == EXIT_SUCCESS) << estado;
  }

  EXPECT_EQ(progreso.saldo(Divisa::Monedas), 2 * kCompras);
  EXPECT_EQ(progreso.saldo(Divisa::Diamantes), kCompras * pack.contenido.cantidad);
  EXPECT_THAT(sql("SELECT count(DISTINCT transaccion), count(*) FROM compras"),
              ElementsAre(fmt::format("{0}|{0}", kCompras)));
}

}  // namespace
}  // namespace rojalia

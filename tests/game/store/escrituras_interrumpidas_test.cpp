#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>

#include "desktop/sandbox_store.h"
#include "game/store/progreso.h"
#include "support/menu_taps.h"
#include "support/store_fixture.h"

namespace rojalia {
namespace {

enum class Averia { UnaEscrituraFalla, DiscoLleno, ProcesoMuere };

// Each trial runs in a process of its own, in which these stand between SQLite and the disk.
Averia averia;
int escriturasHastaAveria;

bool falla() {
  const int quedan = escriturasHastaAveria--;
  if (quedan == 0 && averia == Averia::ProcesoMuere) std::raise(SIGKILL);
  if (quedan > 0 || (quedan < 0 && averia == Averia::UnaEscrituraFalla)) return false;
  errno = averia == Averia::DiscoLleno ? ENOSPC : EIO;
  return true;
}

ssize_t escribir(int fichero, const void* datos, std::size_t cuantos, off_t donde) {
  return falla() ? -1 : pwrite(fichero, datos, cuantos, donde);
}

/// Deleting the journal is what commits a transaction.
int borrar(const char* ruta) {
  return falla() ? -1 : unlink(ruta);
}

void interponer() {
  sqlite3_vfs* disco = sqlite3_vfs_find(nullptr);
  for (const char* nombre : {"pwrite", "pwrite64"})
    disco->xSetSystemCall(disco, nombre, reinterpret_cast<sqlite3_syscall_ptr>(escribir));
  disco->xSetSystemCall(disco, "unlink", reinterpret_cast<sqlite3_syscall_ptr>(borrar));
}

class EscriturasInterrumpidas : public StoreFixture, public testing::WithParamInterface<Averia> {
 protected:
  /// Returns whether it was stored.
  using Cambio = std::function<bool()>;
  /// Apart from the codes with which a sanitizer or a failed check ends a process.
  enum Salida { kNoGuardado = 10, kGuardado, kSinAveria, kMuerto };

  Salida intentar(const Cambio& cambio, int escriturasSanas) {
    const pid_t hijo = fork();
    if (hijo == 0) {
      averia = GetParam();
      escriturasHastaAveria = escriturasSanas;
      interponer();
      const Salida salida = cambio() ? kGuardado : kNoGuardado;
      _exit(escriturasHastaAveria >= 0 ? kSinAveria : salida);
    }
    int estado = 0;
    waitpid(hijo, &estado, 0);
    const int codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : 0;
    if (codigo >= kNoGuardado && codigo <= kSinAveria) return static_cast<Salida>(codigo);
    // Any other end is a crash on the way, which the kill must not hide.
    const bool matado = WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL;
    EXPECT_TRUE(matado && GetParam() == Averia::ProcesoMuere) << "the trial crashed: " << estado;
    return kMuerto;
  }

  /// Every table by name, each followed by its rows.
  std::vector<std::string> filas() {
    std::vector<std::string> todas;
    for (const std::string& tabla :
         sql("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
      todas.push_back(tabla);
      std::ranges::move(sql("SELECT * FROM " + tabla), std::back_inserter(todas));
    }
    return todas;
  }

  void restaurar(const std::string& original) {
    remove(documentos / "data.db-journal");
    // A new player has no file at all.
    if (original.empty()) {
      remove(fichero);
    } else {
      std::ofstream(fichero, std::ios::binary) << original;
    }
  }

  struct Estados {
    std::string original;
    std::vector<std::string> antes;
    std::vector<std::string> despues;
  };

  /// Breaks the change after `n` writes, and returns whether it made fewer.
  bool romperTras(int n, const Cambio& cambio, const Estados& estados) {
    SCOPED_TRACE(n);
    restaurar(estados.original);
    const Salida salida = intentar(cambio, n);
    EXPECT_THAT(sql("PRAGMA integrity_check"), testing::ElementsAre("ok"));
    const bool entero = salida == kGuardado || salida == kSinAveria;
    EXPECT_EQ(filas(), entero ? estados.despues : estados.antes);
    return salida == kSinAveria;
  }

  /// Breaks the change at each of its writes in turn.
  void expectTodoONada(const Cambio& cambio) {
    Estados estados{bytes(), filas(), {}};
    ASSERT_TRUE(cambio());
    estados.despues = filas();
    ASSERT_NE(estados.antes, estados.despues);

    int n = 0;
    while (!HasFailure() && !romperTras(n, cambio, estados)) ++n;
    EXPECT_GT(n, 3) << "the writes were not intercepted";
  }

  Progreso progreso{documentos, consola, errores};
};

TEST_P(EscriturasInterrumpidas, TheSeedIsStoredWholeOrNotAtAll) {
  expectTodoONada([this] {
    errores.str("");
    progreso.inicializarDatos();
    return errores.str().empty();
  });
}

TEST_P(EscriturasInterrumpidas, ARewardAndThePurchasesAreStoredWholeOrNotAtAll) {
  progreso.inicializarDatos();
  expectTodoONada([this] { return progreso.guardarVictoria(3, {2000, 2, 3}); });
  expectTodoONada([this] { return progreso.acreditar({Divisa::Diamantes, 20}); });
  expectTodoONada([this] {
    return progreso.acreditarCompra("GPA.1", datosInfo::packs(Divisa::Monedas).at(1)) ==
           ResultadoCredito::Acreditado;
  });
  expectTodoONada([this] {
    return progreso.comprarNivelTorre(TipoTorre::Area, 2, {Divisa::Monedas, 1500}) ==
           ResultadoCompra::Comprado;
  });
}

constexpr std::array kNombres{"OneWriteFails", "DiskFull", "ProcessKilled"};
INSTANTIATE_TEST_SUITE_P(Averias, EscriturasInterrumpidas,
                         testing::Values(Averia::UnaEscrituraFalla, Averia::DiscoLleno,
                                         Averia::ProcesoMuere),
                         [](const auto& caso) { return kNombres.at(indice(caso.param)); });

/// The desktop's store, in a game that dies as it finishes a purchase, after the credit.
class TiendaQueMuereAlTerminar : public desktop::SandboxStore {
 public:
  using SandboxStore::SandboxStore;
  void finish(const engine::Transaction& /*transaction*/) override { std::raise(SIGKILL); }
};

class CompraInterrumpida : public StoreFixture {
 protected:
  /// An Android phone on which the player has opened the tab of diamond packs.
  std::unique_ptr<Rig> abrirPacks(desktop::SandboxStore& tienda) {
    auto rig = std::make_unique<Rig>(RigOptions{
        .platform = engine::Platform::Android, .documents = documentos, .appStore = &tienda});
    rig->betweenFrames([&tienda] { tienda.answer(); });
    rig->openMenu();
    tapPicture(*rig, "plus.png");
    return rig;
  }

  std::string pendientes() const {
    std::ostringstream contenido;
    contenido << std::ifstream(documentos / desktop::SandboxStore::kFile).rdbuf();
    return contenido.str();
  }

  Progreso progreso{documentos, consola, errores};
  desktop::SandboxStore::Confirm siCompra = [](const std::string& /*question*/) { return true; };
  /// The dying game's own temporary files go here, since it cannot remove them.
  TemporaryFolder temporales;
};

TEST_F(CompraInterrumpida, APurchaseKilledAfterItsCreditIsCreditedOnceOverTheNextStart) {
  const pid_t hijo = fork();
  if (hijo == 0) {
    setenv("TMPDIR", temporales.path().c_str(), 1);
    TiendaQueMuereAlTerminar tienda(documentos, siCompra, errores);
    const std::unique_ptr<Rig> rig = abrirPacks(tienda);
    tapPicture(*rig, "botones/comprar");
    _exit(EXIT_FAILURE);
  }
  int estado = 0;
  waitpid(hijo, &estado, 0);
  ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << "the trial ended: " << estado;
  EXPECT_EQ(progreso.saldo(Divisa::Diamantes), 20);
  EXPECT_THAT(pendientes(), testing::HasSubstr("packdiamantes1"));

  for (const int arranque : {1, 2}) {
    SCOPED_TRACE(arranque);
    desktop::SandboxStore tienda(documentos, siCompra, errores);
    const std::unique_ptr<Rig> rig = abrirPacks(tienda);
    EXPECT_EQ(progreso.saldo(Divisa::Diamantes), 20);
    EXPECT_THAT(pendientes(), testing::Not(testing::HasSubstr("packdiamantes1")));
  }
  EXPECT_EQ(errores.str(), "");
}

}  // namespace
}  // namespace rojalia

#pragma once

#include <array>
#include <filesystem>
#include <iosfwd>

#include "game/content/datos_info.h"
#include "game/content/divisa.h"
#include "game/content/tipos.h"
#include "game/store/gestor_db.h"

namespace rojalia {

inline constexpr int kEstrellasNormal = 3;
/// Expert mode adds two stars to the three of normal mode.
inline constexpr int kEstrellasPorNivel = 5;
inline constexpr int kVolumenMaximo = 100;

/// Which tutorial is due. The numbers are the stored ones.
enum class FaseTutorial { Menu = 1, Batalla = 2, Terminado = 3 };

/// Whole percentages.
struct Volumenes {
  int musica;
  int efectos;

  bool operator==(const Volumenes&) const = default;
};

/// The best result of every level; level n is at n - 1.
using EstrellasNiveles = std::array<int, kNumNiveles>;

/// What a won level pays.
struct Premio {
  int monedas;
  int diamantes;
  int estrellas;
};

enum class ResultadoCompra { Comprado, SinFondos, NoGuardado };

enum class ResultadoCredito { Acreditado, YaAcreditado, NoGuardado };

/// All that the player keeps between runs. Every call opens the store and closes it again, so
/// nothing is ever pending. A value that cannot be read is that of a new player. Every write is
/// one transaction, and tells whether it was stored.
class Progreso {
 public:
  Progreso(const std::filesystem::path& documentos, std::ostream& consola, std::ostream& errores);

  /// Makes the tables and the rows that are missing. A complete store is not written.
  void inicializarDatos();
  void borrarDatos();

  [[nodiscard]] int saldo(Divisa divisa);
  /// The highest level owned; 0 while the type is locked.
  [[nodiscard]] int nivelTorre(TipoTorre tipo);
  [[nodiscard]] EstrellasNiveles estrellas();
  [[nodiscard]] FaseTutorial tutorial();
  [[nodiscard]] Volumenes volumenes();

  bool guardarTutorial(FaseTutorial fase);
  bool guardarVolumenes(Volumenes volumenes);
  /// Adds to a balance, such as the coins of a lost battle.
  bool acreditar(Importe importe);
  /// Credits a pack bought from the app store, and notes the store's transaction with it. A store
  /// brings a purchase again until it is finished, and a noted one is not credited twice.
  [[nodiscard]] ResultadoCredito acreditarCompra(std::string_view transaccion,
                                                 const datosInfo::Pack& pack);
  /// Adds the coins and diamonds; the level's stars only ever rise.
  bool guardarVictoria(int nivel, Premio premio);
  /// Pays for a tower level. Level 1 unlocks the type.
  [[nodiscard]] ResultadoCompra comprarNivelTorre(TipoTorre tipo, int nivel, Importe precio);

 private:
  GestorDB gestorDB_;
};

}  // namespace rojalia

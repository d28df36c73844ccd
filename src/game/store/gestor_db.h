#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace rojalia {

/// A cell keeps the kind it was written with. True and false are written as 1 and 0.
using Valor = std::variant<std::int64_t, double, std::string>;

/// A small table manager over "data.db". It never throws and never replaces the file: a statement
/// that fails changes nothing, and the trouble is told in one line on the error stream. While
/// another copy of the game writes the file, a statement waits for it, a couple of seconds at most.
class GestorDB {
 public:
  GestorDB(const std::filesystem::path& documentos, std::ostream& consola, std::ostream& errores);

  void cargar();
  void cerrar();

  bool crearTabla(std::string_view tabla, std::initializer_list<std::string_view> campos);
  bool insertarRegistro(std::string_view tabla, std::initializer_list<Valor> valores);
  /// False too when no row matches, since nothing was stored.
  bool modificarRegistro(std::string_view tabla, std::string_view campo, const Valor& valor,
                         std::string_view campoDonde, const Valor& valorDonde);
  bool borrarRegistro(std::string_view tabla, std::string_view campoDonde, const Valor& valorDonde);
  bool borrarTabla(std::string_view tabla);

  /// The value of the last row that matches.
  [[nodiscard]] std::optional<Valor> getValor(std::string_view tabla, std::string_view campo,
                                              std::string_view campoDonde, const Valor& valorDonde);
  void printarTabla(std::string_view tabla);

  /// Stores all that `sentencias` writes, or nothing if it returns false or any statement fails.
  /// No other connection writes in between.
  [[nodiscard]] bool transaccion(const std::function<bool()>& sentencias);

  /// The text of the last statement that wrote, or tried to.
  [[nodiscard]] const std::string& sql() const { return sql_; }

 private:
  enum class Transaccion { Ninguna, Sana, Rota };

  struct Cerrar {
    void operator()(sqlite3* db) const;
  };

  bool escribir(std::string sql);
  bool ejecutar(const std::string& sql, const std::function<void(sqlite3_stmt*)>& porFila = {});
  void avisarFallo();

  std::filesystem::path fichero_;
  std::ostream& consola_;
  std::ostream& errores_;
  std::unique_ptr<sqlite3, Cerrar> db_;
  std::string sql_;
  Transaccion transaccion_ = Transaccion::Ninguna;
  /// A broken file fails every statement of every screen; only the first is worth a line.
  bool falloAvisado_ = false;
};

}  // namespace rojalia

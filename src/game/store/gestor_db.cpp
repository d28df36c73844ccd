#include "game/store/gestor_db.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <ostream>
#include <utility>

namespace rojalia {
namespace {

/// Another copy of the game may be writing the same file. Its writes take a few milliseconds; a
/// store held for longer than this is taken for one that cannot be written.
constexpr int kEsperaOcupadoMs = 2000;

std::string comoTexto(const Valor& valor) {
  if (const auto* entero = std::get_if<std::int64_t>(&valor)) return std::to_string(*entero);
  if (const auto* real = std::get_if<double>(&valor)) return fmt::format("{:.14g}", *real);
  return std::get<std::string>(valor);
}

std::string comoLiteral(const Valor& valor) {
  const auto* texto = std::get_if<std::string>(&valor);
  if (texto == nullptr) return comoTexto(valor);

  std::string literal = "'";
  for (const char letra : *texto) {
    literal += letra;
    if (letra == '\'') literal += letra;
  }
  return literal + "'";
}

std::string donde(std::string_view campo, const Valor& valor) {
  return fmt::format("WHERE {} = {}", campo, comoLiteral(valor));
}

std::optional<Valor> leerCelda(sqlite3_stmt* fila, int columna) {
  switch (sqlite3_column_type(fila, columna)) {
    case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(fila, columna));
    case SQLITE_FLOAT: return sqlite3_column_double(fila, columna);
    case SQLITE_TEXT: return reinterpret_cast<const char*>(sqlite3_column_text(fila, columna));
    default: return std::nullopt;
  }
}

}  // namespace

GestorDB::GestorDB(const std::filesystem::path& documentos, std::ostream& consola,
                   std::ostream& errores)
    : fichero_(documentos / "data.db"), consola_(consola), errores_(errores) {}

void GestorDB::Cerrar::operator()(sqlite3* db) const {
  sqlite3_close(db);
}

void GestorDB::cargar() {
  // If the folder cannot be made, opening fails next and is reported then.
  std::error_code ignorado;
  std::filesystem::create_directories(fichero_.parent_path(), ignorado);

  sqlite3* db = nullptr;
  const int resultado = sqlite3_open(fichero_.c_str(), &db);
  db_.reset(db);
  if (resultado != SQLITE_OK) {
    avisarFallo();
    cerrar();
    return;
  }
  sqlite3_busy_timeout(db, kEsperaOcupadoMs);
}

void GestorDB::cerrar() {
  db_.reset();
}

bool GestorDB::crearTabla(std::string_view tabla, std::initializer_list<std::string_view> campos) {
  std::string lista;
  for (const std::string_view campo : campos) lista += fmt::format(", {}", campo);
  return escribir(
      fmt::format("CREATE TABLE IF NOT EXISTS {} (id INTEGER PRIMARY KEY{}); ", tabla, lista));
}

bool GestorDB::insertarRegistro(std::string_view tabla, std::initializer_list<Valor> valores) {
  std::string lista;
  for (const Valor& valor : valores) lista += ", " + comoLiteral(valor);
  return escribir(fmt::format("INSERT INTO {} VALUES (NULL{}); ", tabla, lista));
}

bool GestorDB::modificarRegistro(std::string_view tabla, std::string_view campo, const Valor& valor,
                                 std::string_view campoDonde, const Valor& valorDonde) {
  return escribir(fmt::format("UPDATE {} SET {} = {} {}; ", tabla, campo, comoLiteral(valor),
                              donde(campoDonde, valorDonde))) &&
         sqlite3_changes(db_.get()) > 0;
}

bool GestorDB::borrarRegistro(std::string_view tabla, std::string_view campoDonde,
                              const Valor& valorDonde) {
  return escribir(fmt::format("DELETE FROM {} {}; ", tabla, donde(campoDonde, valorDonde)));
}

bool GestorDB::borrarTabla(std::string_view tabla) {
  return escribir(fmt::format("DROP TABLE {}; ", tabla));
}

std::optional<Valor> GestorDB::getValor(std::string_view tabla, std::string_view campo,
                                        std::string_view campoDonde, const Valor& valorDonde) {
  std::optional<Valor> valor;
  ejecutar(fmt::format("SELECT {} FROM {} {}", campo, tabla, donde(campoDonde, valorDonde)),
           [&](sqlite3_stmt* fila) { valor = leerCelda(fila, 0); });
  return valor;
}

void GestorDB::printarTabla(std::string_view tabla) {
  ejecutar(fmt::format("SELECT * FROM {}", tabla), [this](sqlite3_stmt* fila) {
    for (int columna = 0; columna < sqlite3_column_count(fila); ++columna) {
      consola_ << sqlite3_column_name(fila, columna) << " : "
               << comoTexto(leerCelda(fila, columna).value_or("")) << '\n';
    }
    consola_ << '\n';
  });
}

bool GestorDB::transaccion(const std::function<bool()>& sentencias) {
  // Taking the write lock first, the reads inside see no other copy's write before this one
  // ends. A lock taken only on the first write could not wait for the other copy without a
  // deadlock, and would fail at once.
  if (!ejecutar("BEGIN IMMEDIATE")) return false;
  transaccion_ = Transaccion::Sana;
  const bool guardado = sentencias() && ejecutar("COMMIT");
  transaccion_ = Transaccion::Ninguna;
  if (guardado) {
    falloAvisado_ = false;
    return true;
  }
  // SQLite rolls back by itself after some errors.
  if (sqlite3_get_autocommit(db_.get()) == 0) ejecutar("ROLLBACK");
  return false;
}

bool GestorDB::escribir(std::string sql) {
  sql_ = std::move(sql);
  return ejecutar(sql_);
}

bool GestorDB::ejecutar(const std::string& sql, const std::function<void(sqlite3_stmt*)>& porFila) {
  // After a failure SQLite may have rolled back, and would commit the rest statement by statement.
  if (!db_ || transaccion_ == Transaccion::Rota) return false;

  sqlite3_stmt* preparada = nullptr;
  int resultado = sqlite3_prepare_v2(db_.get(), sql.c_str(), -1, &preparada, nullptr);
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> sentencia(preparada,
                                                                             sqlite3_finalize);
  if (resultado == SQLITE_OK) {
    while ((resultado = sqlite3_step(preparada)) == SQLITE_ROW) {
      if (porFila) porFila(preparada);
    }
  }
  if (resultado == SQLITE_DONE) return true;

  if (transaccion_ == Transaccion::Sana) transaccion_ = Transaccion::Rota;
  avisarFallo();
  return false;
}

void GestorDB::avisarFallo() {
  if (std::exchange(falloAvisado_, true)) return;
  errores_ << "rojalia: " << fichero_.string() << ": " << sqlite3_errmsg(db_.get()) << '\n';
}

}  // namespace rojalia

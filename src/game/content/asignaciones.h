#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace rojalia {

/// What is wrong with a level's text.
class ErrorDeNivel : public std::runtime_error {
 public:
  ErrorDeNivel(int linea, const std::string& motivo) : runtime_error(motivo), linea_(linea) {}

  /// Counted from 1; 0 when no line is to blame.
  [[nodiscard]] int linea() const { return linea_; }

 private:
  int linea_;
};

/// What the assignment lines of a level build: a number, a text, or a list or record of values.
struct Valor {
  /// A list position or a field name.
  using Clave = std::variant<int, std::string>;
  using Tabla = std::map<Clave, Valor>;

  std::variant<Tabla, int, std::string> contenido;
  /// The line that set it.
  int linea = 0;
};

/// Runs lines such as `infoNivel.huecosX[2] = {471, 587}` and returns the record `infoNivel`.
/// Throws ErrorDeNivel.
[[nodiscard]] Valor leerAsignaciones(std::string_view texto);

}  // namespace rojalia

/*
 * Turns the text of a level into a tree of values, one assignment per line. The text is cut at its
 * line breaks and a fresh reader applies each line to the same root, so a line can build on what
 * earlier lines made. The reader eats its text from the front: each step skips blanks, takes what
 * it recognises and leaves the rest to the next. Whatever does not fit throws with the line's
 * number, and the root built so far is then lost.
 */
#include "game/content/asignaciones.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

namespace rojalia {
namespace {

constexpr std::string_view kRaiz = "infoNivel";
constexpr std::string_view kMarcaUtf8 = "\xEF\xBB\xBF";
/// Values are destroyed recursively, so their depth must have a bound.
constexpr int kPasosMaximos = 16;

/// Reads one line from left to right.
class Linea {
 public:
  Linea(std::string_view texto, int numero) : resto_(texto), numero_(numero) {}

  // A blank line changes nothing. Otherwise the value replaces whatever the destination held,
  // along with its line number, so the last of two assignments to one field wins.
  void aplicar(Valor& raiz) {
    if (terminada()) return;
    Valor& destino = leerDestino(raiz);
    exigir('=');
    destino = aceptar('{') ? leerLista() : leerEscalar();
    if (!terminada()) fallar("unexpected text after the value");
  }

 private:
  // Only the last step of a path may create an entry. The check for that comes one step late,
  // through `existia`: in `infoNivel.a.b = 1` with `a` unknown, the step to `a` creates it and the
  // step to `b` then fails.
  Valor& leerDestino(Valor& raiz) {
    if (leerNombre() != kRaiz) fallar(fmt::format("a line must begin with {}", kRaiz));
    Valor* valor = &raiz;
    bool existia = true;
    for (int pasos = 1; const auto clave = leerPaso(); ++pasos) {
      if (pasos > kPasosMaximos) fallar("the field path is too long");
      auto* tabla = std::get_if<Valor::Tabla>(&valor->contenido);
      if (!existia || tabla == nullptr) {
        fallar("a list or record must be made with {} before it is filled");
      }
      const auto [entrada, nueva] = tabla->try_emplace(*clave);
      valor = &entrada->second;
      existia = !nueva;
    }
    return *valor;
  }

  std::optional<Valor::Clave> leerPaso() {
    if (aceptar('.')) return std::string(leerNombre());
    if (!aceptar('[')) return std::nullopt;
    const int posicion = leerEntero();
    if (posicion < 1) fallar("list positions count from 1");
    exigir(']');
    return posicion;
  }

  // The closing brace is looked for before each element, which allows both `{}` and a comma after
  // the last one. `{471, 587}` gets the keys 1 and 2. Elements are scalars, so lists do not nest.
  Valor leerLista() {
    Valor::Tabla lista;
    for (int posicion = 1; !aceptar('}'); ++posicion) {
      lista.emplace_hint(lista.end(), posicion, leerEscalar());
      if (!aceptar(',')) {
        exigir('}');
        break;
      }
    }
    return {std::move(lista), numero_};
  }

  Valor leerEscalar() {
    if (!aceptar('"')) return {leerEntero(), numero_};
    const std::size_t cierre = resto_.find('"');
    if (cierre == std::string_view::npos) fallar("the text has no closing quotation mark");
    Valor texto{std::string(tomar(cierre)), numero_};
    exigir('"');
    return texto;
  }

  int leerEntero() {
    saltarBlancos();
    int entero = 0;
    // Accepts a minus sign but no plus. Of `1.5` it takes the 1, and the `.5` left over makes the
    // caller fail.
    const auto [fin, error] = std::from_chars(resto_.data(), resto_.data() + resto_.size(), entero);
    if (error == std::errc::result_out_of_range) fallar("the number is too large");
    if (error != std::errc{}) fallar("expected a whole number");
    tomar(static_cast<std::size_t>(fin - resto_.data()));
    return entero;
  }

  std::string_view leerNombre() {
    saltarBlancos();
    // The letter is taken as unsigned because `isalnum` is undefined for the negative values that
    // a plain char may have.
    const auto* fin = std::ranges::find_if_not(
        resto_, [](unsigned char letra) { return std::isalnum(letra) != 0 || letra == '_'; });
    if (fin == resto_.begin()) fallar("expected a name");
    return tomar(static_cast<std::size_t>(fin - resto_.begin()));
  }

  bool aceptar(char signo) {
    saltarBlancos();
    if (!resto_.starts_with(signo)) return false;
    tomar(1);
    return true;
  }

  void exigir(char signo) {
    if (!aceptar(signo)) fallar(fmt::format("expected '{}'", signo));
  }

  bool terminada() {
    saltarBlancos();
    return resto_.empty();
  }

  // When only blanks are left the search gives `npos`, which `tomar` cuts down to the remaining
  // length, so the line ends up empty.
  void saltarBlancos() { tomar(resto_.find_first_not_of(" \t\r")); }

  std::string_view tomar(std::size_t cuantos) {
    const std::string_view tomado = resto_.substr(0, cuantos);
    resto_.remove_prefix(tomado.size());
    return tomado;
  }

  [[noreturn]] void fallar(const std::string& motivo) const { throw ErrorDeNivel(numero_, motivo); }

  std::string_view resto_;
  int numero_;
};

}  // namespace

Valor leerAsignaciones(std::string_view texto) {
  if (texto.starts_with(kMarcaUtf8)) texto.remove_prefix(kMarcaUtf8.size());
  Valor raiz;
  for (int numero = 1; !texto.empty(); ++numero) {
    const std::string_view linea = texto.substr(0, texto.find('\n'));
    Linea(linea, numero).aplicar(raiz);
    // The extra 1 skips the line break. A last line without one has nothing more to skip, hence
    // the limit.
    texto.remove_prefix(std::min(linea.size() + 1, texto.size()));
  }
  return raiz;
}

}  // namespace rojalia

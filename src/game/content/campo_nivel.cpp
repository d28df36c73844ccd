/*
 * Gives checked access to the values read from a level. Each object points at one value and
 * carries the path that led to it, and every step down returns a new object with a longer path for
 * the error messages. The values are borrowed, not copied, so the tree must outlive the objects
 * taken from it.
 */
#include "game/content/campo_nivel.h"

#include <fmt/format.h>

#include <utility>

namespace rojalia {

CampoNivel::CampoNivel(const Valor& valor, std::string ruta)
    : valor_(&valor), ruta_(std::move(ruta)) {}

CampoNivel CampoNivel::operator[](const char* nombre) const {
  const Valor* campo = buscar(std::string(nombre));
  // An absent field has no line of its own, so the error carries 0 and the path alone tells where
  // to look.
  if (campo == nullptr) throw ErrorDeNivel(0, fmt::format("{}.{} is missing", ruta_, nombre));
  return {*campo, fmt::format("{}.{}", ruta_, nombre)};
}

std::optional<CampoNivel> CampoNivel::entrada(int numero) const {
  const Valor* elemento = buscar(numero);
  if (elemento == nullptr) return std::nullopt;
  return CampoNivel(*elemento, fmt::format("{}[{}]", ruta_, numero));
}

// With the keys 1, 2 and 4 it returns two elements and passes over the 4 in silence. An empty
// table gives an empty list, but a number or a text throws in `buscar`.
std::vector<CampoNivel> CampoNivel::lista() const {
  std::vector<CampoNivel> elementos;
  for (int posicion = 1; auto elemento = entrada(posicion); ++posicion) {
    elementos.push_back(std::move(*elemento));
  }
  return elementos;
}

std::vector<CampoNivel> CampoNivel::lista(std::size_t longitud) const {
  auto elementos = lista();
  if (elementos.size() != longitud) {
    fallar(fmt::format("has {} entries and needs {}", elementos.size(), longitud));
  }
  return elementos;
}

std::vector<CampoNivel> CampoNivel::listaDeAlMenos(std::size_t longitud) const {
  auto elementos = lista();
  if (elementos.size() < longitud) {
    fallar(fmt::format("has {} entries and needs at least {}", elementos.size(), longitud));
  }
  return elementos;
}

// Both limits are themselves allowed.
int CampoNivel::entero(int minimo, int maximo) const {
  const int* numero = std::get_if<int>(&valor_->contenido);
  if (numero == nullptr) fallar("must be a number");
  if (*numero < minimo) fallar(fmt::format("is {} and must be at least {}", *numero, minimo));
  if (*numero > maximo) fallar(fmt::format("is {} and must be at most {}", *numero, maximo));
  return *numero;
}

const std::string& CampoNivel::texto() const {
  const auto* contenido = std::get_if<std::string>(&valor_->contenido);
  if (contenido == nullptr) fallar("must be a text");
  return *contenido;
}

void CampoNivel::fallar(std::string_view motivo) const {
  throw ErrorDeNivel(valor_->linea, fmt::format("{} {}", ruta_, motivo));
}

// Null means that the key is absent from a table; a value that is no table at all throws instead.
// The number 1 and the name "1" are different keys.
const Valor* CampoNivel::buscar(const Valor::Clave& clave) const {
  const auto* tabla = std::get_if<Valor::Tabla>(&valor_->contenido);
  if (tabla == nullptr) fallar("must be a list or a record");
  const auto encontrado = tabla->find(clave);
  return encontrado == tabla->end() ? nullptr : &encontrado->second;
}

}  // namespace rojalia

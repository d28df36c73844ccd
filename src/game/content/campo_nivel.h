#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/asignaciones.h"
#include "game/content/tipos.h"

namespace rojalia {

/// A value of a level together with its field path. Asking for what it is not throws an
/// ErrorDeNivel that names the path and the line.
class CampoNivel {
 public:
  CampoNivel(const Valor& valor, std::string ruta);

  [[nodiscard]] CampoNivel operator[](const char* nombre) const;
  /// The entry of a record keyed by number, if it has one.
  [[nodiscard]] std::optional<CampoNivel> entrada(int numero) const;

  /// The positions from 1 up to the first gap.
  [[nodiscard]] std::vector<CampoNivel> lista() const;
  /// A list that goes together with another of that length.
  [[nodiscard]] std::vector<CampoNivel> lista(std::size_t longitud) const;
  [[nodiscard]] std::vector<CampoNivel> listaDeAlMenos(std::size_t longitud) const;

  [[nodiscard]] int entero(int minimo = std::numeric_limits<int>::min(),
                           int maximo = std::numeric_limits<int>::max()) const;
  [[nodiscard]] const std::string& texto() const;

  template <class Enum, std::size_t N>
  [[nodiscard]] Enum unoDe(const std::array<Enum, N>& valores) const {
    const std::optional<Enum> valor = desdeClave(valores, texto());
    if (!valor) fallar("has the unknown value \"" + texto() + '"');
    return *valor;
  }

  [[noreturn]] void fallar(std::string_view motivo) const;

 private:
  [[nodiscard]] const Valor* buscar(const Valor::Clave& clave) const;

  const Valor* valor_;
  std::string ruta_;
};

}  // namespace rojalia

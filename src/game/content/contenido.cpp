/*
 * Loads levels and sheet descriptors from the asset folder on demand and keeps the parsed results.
 * Both getters look in their map first and read and parse the file only on a miss. A file that
 * fails is not stored, so asking again reads it again. The references handed out stay good as long
 * as this object lives, because map entries do not move and none is erased.
 */
#include "game/content/contenido.h"

#include <fmt/format.h>

#include <cstdint>
#include <fstream>
#include <utility>

#include "engine/core/asset_error.h"
#include "game/content/lector_nivel.h"

namespace rojalia {
namespace {

/// Many times the largest shipped file. It bounds what the readers allocate.
constexpr std::uintmax_t kBytesMaximos = 1'000'000;

}  // namespace

Contenido::Contenido(std::filesystem::path assets) : assets_(std::move(assets)) {}

const InfoNivel& Contenido::nivel(int numero) {
  if (const auto leido = niveles_.find(numero); leido != niveles_.end()) return leido->second;
  const std::string ruta = fmt::format("niveles/nivel{}.txt", numero);
  return niveles_.emplace(numero, leerNivel(leer(ruta), ruta)).first->second;
}

const Descriptor& Contenido::descriptor(std::string_view modulo) {
  if (const auto leido = descriptores_.find(modulo); leido != descriptores_.end()) {
    return leido->second;
  }
  return descriptores_.emplace(modulo, Descriptor(modulo, leer(archivoDe(modulo)))).first->second;
}

// The size is checked before the buffer is allocated. If the file has shrunk by the time it is
// read, the short read counts as a failure.
std::string Contenido::leer(const std::string& ruta) const {
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(assets_ / ruta, error);
  if (error) throw engine::AssetError(fmt::format("{}: {}", ruta, error.message()));
  if (bytes > kBytesMaximos) throw engine::AssetError(ruta + ": the file is too large");

  std::string texto(bytes, '\0');
  std::ifstream archivo(assets_ / ruta, std::ios::binary);
  if (!archivo.read(texto.data(), static_cast<std::streamsize>(bytes))) {
    throw engine::AssetError(ruta + ": the file cannot be read");
  }
  return texto;
}

}  // namespace rojalia

/*
 * Parses the JSON descriptor of a sheet, checks it and builds animation sequences from it. The
 * constructor fills the list of frames and the index of names, then makes sure that the two agree;
 * the later methods rely on that and count positions from 1. A sequence is made from the name of
 * its first frame and a length, and is then joined to a copy of the sheet.
 */
#include "game/content/descriptor.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "engine/core/asset_error.h"

namespace rojalia {
namespace {

/// Every number of a descriptor is a count of pixels or of frames.
int entero(const nlohmann::json& registro, const std::string& campo) {
  constexpr std::uint64_t kMaximo = 1 << 16;
  const nlohmann::json& valor = registro.at(campo);
  // Negative numbers, fractions and texts fail the type test. The limit is compared in 64 bits
  // before the conversion to int, so a huge number cannot wrap into a small one. 65536 itself
  // passes.
  if (!valor.is_number_unsigned() || valor.get<std::uint64_t>() > kMaximo) {
    throw std::invalid_argument(fmt::format("{:?} is not a whole number up to {}", campo, kMaximo));
  }
  return valor;
}

engine::Frame leerFotograma(const nlohmann::json& registro) {
  return {.x = entero(registro, "x"),
          .y = entero(registro, "y"),
          .width = entero(registro, "width"),
          .height = entero(registro, "height"),
          .sourceX = entero(registro, "sourceX"),
          .sourceY = entero(registro, "sourceY"),
          .sourceWidth = entero(registro, "sourceWidth"),
          .sourceHeight = entero(registro, "sourceHeight")};
}

std::string rutaDe(std::string_view modulo) {
  std::string ruta(modulo);
  std::ranges::replace(ruta, '.', '/');
  return ruta;
}

}  // namespace

std::string imagenDe(std::string_view modulo) {
  return rutaDe(modulo) + ".png";
}

std::string archivoDe(std::string_view modulo) {
  return rutaDe(modulo) + ".json";
}

Descriptor::Descriptor(std::string_view modulo, std::string_view json)
    : archivo_(archivoDe(modulo)) {
  // Parsing, missing fields and bad numbers throw different types, and all of them leave here as
  // `engine::AssetError`. The file name was set before the body runs, so the message can already
  // use it.
  try {
    const auto documento = nlohmann::json::parse(json);
    const nlohmann::json& sheet = documento.at("sheet");
    sheet_.picture = imagenDe(modulo);
    sheet_.pictureSize = {static_cast<double>(entero(sheet, "sheetContentWidth")),
                          static_cast<double>(entero(sheet, "sheetContentHeight"))};
    for (const nlohmann::json& registro : sheet.at("frames")) {
      sheet_.frames.push_back(leerFotograma(registro));
    }
    const nlohmann::json& indice = documento.at("frameIndex");
    for (const auto& entrada : indice.items())
      frameIndex_[entrada.key()] = entero(indice, entrada.key());
  } catch (const std::exception& error) {
    fallar(error.what());
  }

  // A sequence is a run of positions, so frames whose names share a prefix must lie together.
  int esperada = 0;
  // The map runs in the order of the names, so the positions must come out as 1, 2, 3 and so on,
  // which also rules out gaps and repeats. Names compare character by character: `a10` comes
  // before `a2` and needs the lower position.
  for (const auto& [nombre, posicion] : frameIndex_) {
    if (posicion != ++esperada) fallar(fmt::format("frame {:?} is out of order", nombre));
  }
  // With equal lengths, every position in the index has a frame and every frame has a name.
  if (esperada != numFotogramas()) fallar("frames and frameIndex differ in length");
}

std::optional<int> Descriptor::getFrameIndex(std::string_view nombre) const {
  const auto encontrado = frameIndex_.find(nombre);
  if (encontrado == frameIndex_.end()) return std::nullopt;
  return encontrado->second;
}

engine::Sequence Descriptor::secuencia(std::string nombre, std::string_view primerFotograma,
                                       int cuantos, double ms, engine::Repeat repeat) const {
  const std::optional<int> primero = getFrameIndex(primerFotograma);
  // Three frames from position 5 end at 5 + 3 - 1 = 7, so the sheet needs at least seven. Refusing
  // counts below 1 also keeps the cast to `size_t` below from turning a negative into a huge size.
  if (!primero || cuantos < 1 || *primero + cuantos - 1 > numFotogramas()) {
    fallar(fmt::format("there are no {} frames from \"{}\"", cuantos, primerFotograma));
  }
  std::vector<int> posiciones(static_cast<std::size_t>(cuantos));
  std::iota(posiciones.begin(), posiciones.end(), *primero);
  return {std::move(nombre), std::move(posiciones), ms, repeat};
}

// The sheet is copied, so the descriptor's own stays without sequences and can serve several
// animations, each of which may outlive it.
std::shared_ptr<const engine::SpriteSheet> Descriptor::animar(
    std::vector<engine::Sequence> secuencias) const {
  auto hoja = std::make_shared<engine::SpriteSheet>(sheet_);
  hoja->sequences = std::move(secuencias);
  return hoja;
}

void Descriptor::fallar(std::string_view motivo) const {
  throw engine::AssetError(fmt::format("{}: {}", archivo_, motivo));
}

}  // namespace rojalia

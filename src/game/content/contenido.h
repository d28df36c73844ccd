#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/content/descriptor.h"
#include "game/content/info_nivel.h"

namespace rojalia {

/// The game's data files. Each is read when it is first asked for and then kept, unchanged and in
/// place. A file that is missing or broken throws engine::AssetError.
class Contenido {
 public:
  explicit Contenido(std::filesystem::path assets);

  [[nodiscard]] const InfoNivel& nivel(int numero);
  /// `modulo` is the sheet's path with dots, such as "animaciones.cargando.tomate".
  [[nodiscard]] const Descriptor& descriptor(std::string_view modulo);

 private:
  [[nodiscard]] std::string leer(const std::string& ruta) const;

  std::filesystem::path assets_;
  std::map<int, InfoNivel> niveles_;
  std::map<std::string, Descriptor, std::less<>> descriptores_;
};

}  // namespace rojalia

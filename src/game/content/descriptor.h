#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/sprite_sheet.h"

namespace rojalia {

/// A sheet's module is its path with dots: "animaciones.cargando.tomate" has its picture in
/// "animaciones/cargando/tomate.png" and its descriptor beside it.
[[nodiscard]] std::string imagenDe(std::string_view modulo);
[[nodiscard]] std::string archivoDe(std::string_view modulo);

/// Names the frames of an animated picture and tells where each lies in its sheet.
class Descriptor {
 public:
  /// Throws engine::AssetError when `json` is no descriptor.
  Descriptor(std::string_view modulo, std::string_view json);

  /// The picture and its frames, in the order of their names. It has no sequences.
  [[nodiscard]] const engine::SpriteSheet& getSheet() const { return sheet_; }
  /// The position of a frame in the sheet, counted from 1.
  [[nodiscard]] std::optional<int> getFrameIndex(std::string_view nombre) const;
  [[nodiscard]] int numFotogramas() const { return static_cast<int>(sheet_.frames.size()); }

  /// `cuantos` consecutive frames. Throws engine::AssetError when the sheet lacks any of them.
  [[nodiscard]] engine::Sequence secuencia(std::string nombre, std::string_view primerFotograma,
                                           int cuantos, double ms, engine::Repeat repeat) const;
  [[nodiscard]] std::shared_ptr<const engine::SpriteSheet> animar(
      std::vector<engine::Sequence> secuencias) const;

 private:
  [[noreturn]] void fallar(std::string_view motivo) const;

  std::string archivo_;
  engine::SpriteSheet sheet_;
  std::map<std::string, int, std::less<>> frameIndex_;
};

}  // namespace rojalia

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/display/group.h"
#include "engine/display/picture.h"
#include "engine/display/text.h"
#include "game/content/tipos.h"

namespace rojalia {

/// How an item of a ring looks. Sizes and places in a ring are design pixels.
struct Cara {
  std::string imagen;
  std::optional<int> precio;
  double tamPrecio = 45;

  [[nodiscard]] static Cara construir(TipoTorre tipo);
  [[nodiscard]] static Cara aceptar(TipoTorre tipo);
  /// `nivel` is the tower's present level.
  [[nodiscard]] static Cara mejorar(TipoTorre tipo, int nivel);
  [[nodiscard]] static Cara vender();
  [[nodiscard]] static Cara candado();
};

/// An item of a ring. It takes every tap, and acts on one only while it is armed and not grey.
class BotonAnillo : public engine::Group {
 public:
  BotonAnillo(engine::Stage& stage, const Cara& cara, std::function<void()> accion = {});

  [[nodiscard]] engine::Picture& imagen() const { return imagen_; }

  /// It is grey while its price is more than `recursos`.
  void tasar(double recursos);
  /// Shows its price and starts to act.
  void armar();
  /// It keeps its look, but neither acts nor comes alive again.
  void inutilizar() { accion_ = nullptr; }
  void mostrarPrecio(bool visible);

 private:
  std::optional<int> precio_;
  std::function<void()> accion_;
  engine::Picture& imagen_;
  engine::Text* txtPrecio_ = nullptr;
  bool armado_ = false;
};

}  // namespace rojalia

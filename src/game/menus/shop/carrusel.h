#pragma once

#include <cstddef>
#include <string_view>

#include "engine/display/picture.h"
#include "engine/widgets/scroll_view.h"
#include "game/content/datos_info.h"
#include "game/menus/toolkit/boton.h"

namespace rojalia {

/// The shop's items side by side, which come to rest centred on one. They count from 0.
class Carrusel : public engine::Group {
 public:
  /// `alCambiar` runs when the first scroll ends, and as each snap starts.
  Carrusel(engine::Stage& stage, Botonera& botonera, Accion alCambiar);

  /// Stands a picture in an item's place, behind any that is there already.
  engine::Picture& colocar(std::size_t articulo, std::string_view ruta, datosInfo::Medidas medidas);
  /// The first scroll. Nothing snaps until it ends.
  void iniciar(std::size_t articulo, double ms, Accion alLlegar = {});

  /// The item that it rests on, or is on its way to.
  [[nodiscard]] std::size_t enVista() const { return enVista_; }

 private:
  void moverCarrusel(engine::TouchPhase fase);
  void ajustarCarrusel();
  void irA(std::size_t articulo, double ms, Accion alLlegar = {});

  Botonera& botonera_;
  Accion alCambiar_;
  engine::ScrollView& ventana_;
  engine::Group& articulos_;
  std::size_t enVista_ = 0;
  bool parado_ = false;
  engine::Job ajuste_;
};

}  // namespace rojalia

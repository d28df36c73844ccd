#pragma once

#include <functional>
#include <vector>

#include "game/battle/field/campo.h"
#include "game/battle/rings/boton_anillo.h"
#include "game/battle/sound/sonido_batalla.h"

namespace rojalia {

/// The radial menu, of which there is one at a time. It goes round its states in order, and only
/// while it is `Listo` do its items act and can it be closed.
class Anillo {
 public:
  enum class Estado { Quitado, Abriendo, Listo, Cerrando };

  static constexpr double kMsDeslizar = 300;

  Anillo(const Campo& campo, SonidoBatalla& sonido);

  [[nodiscard]] Estado estado() const { return estado_; }

  /// Opens an empty ring around a point of the world. `senial` shows what the ring is for, and is
  /// removed as it starts to close.
  void abrir(engine::Vec2 centro, engine::Node& senial);
  /// The backdrop, which grows from the centre.
  void ponerCirculo();
  /// An item that slides out from the centre of the opening ring.
  BotonAnillo& deslizar(engine::Vec2 destino, const Cara& cara, std::function<void()> accion = {});
  /// Replaces `boton` by another item, which is then the only one that acts.
  BotonAnillo& relevar(BotonAnillo& boton, const Cara& cara, std::function<void()> accion);

  void tasar(double recursos);
  /// Only a fully open ring closes.
  void cerrarMenus();

 private:
  [[nodiscard]] std::vector<BotonAnillo*> botones() const;
  void hacerSitio(const engine::Rect& boton);

  engine::Group& menuBotones_;
  engine::Vec2 mundo_;
  SonidoBatalla& sonido_;
  Estado estado_ = Estado::Quitado;
  engine::Handle<engine::Node> senial_;
  engine::Handle<engine::Picture> circuloBotones_;
};

}  // namespace rojalia

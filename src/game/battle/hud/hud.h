#pragma once

#include "engine/display/group.h"
#include "engine/display/picture.h"
#include "game/battle/aviso.h"
#include "game/battle/enemies/oleadas.h"
#include "game/battle/match/marcador.h"
#include "game/battle/match/pausa.h"
#include "game/battle/sound/sonido_batalla.h"
#include "game/common/idioma.h"

namespace rojalia {

inline constexpr engine::SizedPicture kBotonVelocidad{"imagenes/gameplay/botones/rewind.png",
                                                      {118, 119}};
inline constexpr engine::Vec2 kLugarBotonVelocidad{65, 20};

/// Puts the money and the lives on the screen, and keeps them up to date.
void mostrarMarcador(engine::Group& grupoHud, Marcador& marcador, double tamLetra);

/// What lies over the field, in the screen's coordinates: money, lives, the wave, and the pause,
/// speed and Start buttons.
class Hud : public engine::Group {
 public:
  Hud(engine::Stage& stage, Idioma idioma, Marcador& marcador, Oleadas& oleadas, Pausa& pausa,
      RelojBatalla& reloj, SonidoBatalla& sonido);

  Aviso<> alEmpezar;

  /// Empty once it has been tapped.
  [[nodiscard]] engine::Handle<engine::Picture> btnEmpezar() const { return btnEmpezar_; }

 private:
  engine::Picture& crearBoton(const engine::SizedPicture& imagen, engine::Vec2 lugar);
  void ponerPausa(Pausa& pausa);
  void ponerVelocidad();
  void ponerPanel(Idioma idioma, Oleadas& oleadas);
  void ponerEmpezar();
  void empezarPartida();
  void cambiarVelocidad(engine::Picture& boton);

  RelojBatalla& reloj_;
  SonidoBatalla& sonido_;
  engine::Handle<engine::Picture> btnEmpezar_;
};

}  // namespace rojalia

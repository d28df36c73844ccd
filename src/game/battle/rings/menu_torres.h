#pragma once

#include <array>

#include "game/battle/rings/anillo.h"
#include "game/battle/towers/defensa.h"

namespace rojalia {

/// Where the button of each tower type stands in the build ring: a pentagon, from the top.
inline constexpr std::array<engine::Vec2, kTiposTorre.size()> kPentagono{
    {{0, -210}, {199.71, -64.89}, {123.48, 169.89}, {-123.48, 169.89}, {-199.71, -64.89}}};

/// What the player does to slots and towers: the build ring of a free slot, and the upgrade and
/// sell ring of a tower. While a ring is open, a tap on anything else only closes it.
class MenuTorres {
 public:
  MenuTorres(const Campo& campo, Defensa& defensa, Marcador& marcador, SonidoBatalla& sonido,
             const NivelesTorres& nivelesTorres);

  /// Starts to listen to the slots, to the money, and to the taps that nothing else in `vista`
  /// takes.
  void activar(engine::Group& vista);

  /// Turns a type's button in the open build ring of `hueco` into the accept button, and returns
  /// it.
  BotonAnillo& elegirTorre(Hueco& hueco, TipoTorre tipo);

  /// Closes whatever ring is open, as when the battle is decided under it.
  void cerrar() { anillo_.cerrarMenus(); }

  [[nodiscard]] Anillo::Estado estado() const { return anillo_.estado(); }

 private:
  void tocarHueco(Hueco& hueco);
  void tocarTorre(Hueco& hueco);
  void abrirMenuConstruir(Hueco& hueco);
  void abrirMenuTorre(Hueco& hueco);
  void colocarTorre(Hueco& hueco, TipoTorre tipo, int nivel);
  void venderTorre(Hueco& hueco);

  const Campo& campo_;
  Defensa& defensa_;
  Marcador& marcador_;
  SonidoBatalla& sonido_;
  NivelesTorres nivelesTorres_;
  Anillo anillo_;
  std::array<engine::Handle<BotonAnillo>, kTiposTorre.size()> botonesTorre_;
};

}  // namespace rojalia

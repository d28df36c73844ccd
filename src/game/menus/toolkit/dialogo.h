#pragma once

#include <initializer_list>
#include <string_view>

#include "game/menus/toolkit/boton.h"
#include "game/menus/toolkit/lienzo.h"

namespace rojalia {

enum class Apertura {
  Inmediata,
  Animada,
  /// The tick and the cross wait until the panel has grown.
  AnimadaConEspera
};

struct EstiloDialogo {
  double alfaVelo;
  Apertura apertura;
  /// Of the white circle over the cross.
  double alfaCierre = 0;
  bool suenaAlCerrar = true;
};

inline constexpr EstiloDialogo kDialogoSalida{.alfaVelo = 0.9, .apertura = Apertura::Inmediata};
inline constexpr EstiloDialogo kDialogoCompra{.alfaVelo = 0.8, .apertura = Apertura::Animada};
inline constexpr EstiloDialogo kDialogoDesbloqueo{.alfaVelo = 0.8,
                                                  .apertura = Apertura::AnimadaConEspera,
                                                  .alfaCierre = 0.4,
                                                  .suenaAlCerrar = false};

/// A question over a veil, with a tick to accept and a cross to close. It places itself, so it
/// goes into a group that is in content units, such as a scene's view.
class Dialogo : public Lienzo {
 public:
  Dialogo(engine::Stage& stage, Botonera& botonera, const EstiloDialogo& estilo);

  /// Replaces the message by these lines of shadow text.
  void decir(std::initializer_list<std::string_view> lineas, double tam);
  /// For a message of another look. Its origin is the centre of the room for it.
  [[nodiscard]] engine::Group& mensaje() const { return mensaje_; }
  /// Accepting does not close the dialog.
  void alAceptar(Accion accion) { tick_.setAccion(std::move(accion)); }

  void cerrar();
  /// Fades the panel out and leaves the veil, for a dialog that leads to another screen.
  void desvanecer(double ms, Accion despues);

 private:
  void abrir();

  SonidosMenu& sonidos_;
  EstiloDialogo estilo_;
  engine::Rectangle& velo_;
  engine::Group& panel_;
  engine::Group& mensaje_;
  Boton& tick_;
};

}  // namespace rojalia

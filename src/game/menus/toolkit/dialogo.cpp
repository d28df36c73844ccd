/*
 * Builds a modal question whose message and accept action can be replaced while it is open. The
 * style decides how it opens, how dark the veil is and whether closing makes a sound. Closing
 * removes the dialog, whereas desvanecer fades only the panel and then hands over to the caller's
 * action.
 */
#include "game/menus/toolkit/dialogo.h"

#include <utility>

#include "game/common/texto_sombra.h"
#include "game/menus/toolkit/transiciones.h"

namespace rojalia {
namespace {

constexpr engine::SizedPicture kPanel{"imagenes/tpad/verificacion.png", {1020, 831}};
constexpr engine::SizedPicture kTick{"imagenes/tpad/tick.png", {209, 227}};
constexpr Vec2 kLugarMensaje{0, -85};
constexpr Vec2 kLugarTick{0, 220};
constexpr Vec2 kLugarCierre{420, -325};
constexpr double kRadioCierre = 75;
constexpr double kInterlinea = 90;

constexpr double kAperturaMs = 300;
constexpr double kEscalaInicial = 0.3;

}  // namespace

Dialogo::Dialogo(engine::Stage& stage, Botonera& botonera, const EstiloDialogo& estilo)
    : Lienzo(stage, Ajuste::Ancho),
      sonidos_(botonera.sonidos()),
      estilo_(estilo),
      velo_(crearVelo(estilo.alfaVelo)),
      panel_(add()),
      mensaje_(panel_.place({.at = kLugarMensaje})),
      tick_(panel_.place<Boton>({.at = kLugarTick}, botonera, kTick)) {
  // Touches that miss the tick and the cross end here, and sliding off the tick releases it
  // without accepting.
  botonera.ponerDeFondo(*this);
  // The message and the tick are already in the panel, so its picture has to go behind them.
  panel_.add<engine::Picture>(kPanel).toBack();
  // At alfaCierre 0 the circle is unseen but still takes taps, because its colour is transparent
  // and not the node.
  panel_
      .place<engine::Circle>({.at = kLugarCierre}, kRadioCierre,
                             engine::kWhite.faded(estilo.alfaCierre))
      .onTap("cerrar", [this] { cerrar(); });
  if (estilo.apertura != Apertura::Inmediata) abrir();
}

void Dialogo::abrir() {
  // The veil starts at alpha 0, where it would let touches through.
  add<engine::Rectangle>(pantalla(), engine::kTransparent).toBack();
  velo_.setAlpha(0);
  aparecer(velo_, kAperturaMs);

  // Only AnimadaConEspera blocks input while the panel grows. For Animada, the enabling at the end
  // changes nothing.
  panel_.setInputEnabled(estilo_.apertura != Apertura::AnimadaConEspera);
  brotar(panel_, kEscalaInicial, kAperturaMs, [this] { panel_.setInputEnabled(true); });
}

void Dialogo::decir(std::initializer_list<std::string_view> lineas, double tam) {
  mensaje_.removeChildren();
  // Centres the lines on the origin: one line sits at 0, two at -45 and 45, three at -90, 0 and
  // 90.
  double y = -kInterlinea * static_cast<double>(lineas.size() - 1) / 2;
  for (const std::string_view linea : lineas) {
    crearTextoSombra(mensaje_, linea, {.at = {0, y}}, tam);
    y += kInterlinea;
  }
}

void Dialogo::cerrar() {
  if (estilo_.suenaAlCerrar) sonidos_.hundir();
  remove();
}

void Dialogo::desvanecer(double ms, Accion despues) {
  desaparecer(panel_, ms, std::move(despues));
}

}  // namespace rojalia

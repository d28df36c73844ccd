/*
 * Switches between a column of buttons and the options panel within one overlay, fading one out
 * before the other comes in. The two directions wait in different ways: the column reports the end
 * of its fade, while the panel reports the start of its own.
 */
#include "game/menus/overlays/pause.h"

#include <array>

#include "engine/display/text.h"
#include "game/menus/toolkit/transiciones.h"

namespace rojalia {
namespace {

constexpr engine::SizedPicture kBoton{"imagenes/gameplay/botones/boton.png", {295, 121}};
constexpr double kTamRotulo = 45;
constexpr double kYPrimerBoton = -170;
constexpr double kPasoBotones = 155;

constexpr engine::TextStyle kLetraTitulo{.size = 80};
constexpr Vec2 kLugarTitulo{0, -320};

}  // namespace

Pause::Pause(engine::Group& root, Servicios& servicios, ControlesPartida& partida)
    : OverlayPartida(root, servicios, partida, kVariantePausa),
      idioma_(servicios.idioma),
      columna_(view().add<Lienzo>(Ajuste::Ancho)),
      opciones_(view().add<PanelOpciones>(
          botonera(), servicios.progreso, servicios.device, Ambito::Partida,
          PanelOpciones::Acciones{.alCerrar = [this] { mostrarColumna(); }})) {
  crearBotonesPausa();
}

void Pause::didShow() {
  // Placed in the column and not in the view, so it fades with the buttons when the options open.
  columna_.place<engine::Text>({.at = kLugarTitulo}, "PAUSE", kLetraTitulo);
}

void Pause::crearBotonesPausa() {
  struct Fila {
    Bilingue<> rotulo;
    Accion accion;
  };
  const std::array<Fila, 4> filas{{
      {{"Reanudar", "Resume"}, salida(AccionSalida::Reanudar)},
      {{"Opciones", "Options"}, [this] { mostrarOpciones(); }},
      {{"Reiniciar", "Restart"}, salida(AccionSalida::Reiniciar)},
      {{"Salir", "Exit"}, salida(AccionSalida::Salir)},
  }};

  // The rows go down the screen in the order of the array, at -170, -15, 140 and 295.
  double y = kYPrimerBoton;
  for (const Fila& fila : filas) {
    columna_.place<Boton>({.at = {0, y}}, botonera(), kBoton, fila.accion)
        .rotular(idioma_.elegir(fila.rotulo), kTamRotulo);
    y += kPasoBotones;
  }
}

void Pause::mostrarOpciones() {
  // The panel opens from the callback of the fade, once the column is out of sight.
  desaparecer(columna_, PanelOpciones::kFundidoMs, [this] { opciones_.abrir(); });
}

void Pause::mostrarColumna() {
  // alCerrar arrives as the panel begins to fade, so the column waits out those 100 ms. It is
  // fully back after 200.
  columna_.after(PanelOpciones::kFundidoMs,
                 [this] { aparecer(columna_, PanelOpciones::kFundidoMs); });
}

}  // namespace rojalia

/*
 * Builds the game's long-lived objects and starts it in one of two ways. Construction follows the
 * order of the members in the class: escenas_ gets the address of servicios_ before that is built,
 * and servicios_ comes last because it refers to the others and takes its layout from the finished
 * stage.
 */
#include "game/app/juego.h"

#include "game/app/splash.h"
#include "game/common/config.h"

namespace rojalia {
namespace {

constexpr double kPrimerFundidoMs = 1000;

}  // namespace

Juego::Juego(const Entorno& entorno)
    : random_(entorno.semilla),
      contenido_(entorno.assets),
      progreso_(entorno.device.facts().documents, entorno.consola, entorno.errores),
      ventaPacks_(entorno.appStore, entorno.device, progreso_),
      escenas_(&servicios_),
      stage_(entorno.renderer,
             engine::Screen::filling(entorno.device.facts().pixels, config::kAreaContenido)),
      director_(stage_),
      servicios_{.director = director_,
                 .navegador = escenas_,
                 .mixer = entorno.mixer,
                 .device = entorno.device,
                 .ventaPacks = ventaPacks_,
                 .random = random_,
                 .contenido = contenido_,
                 .progreso = progreso_,
                 .consola = entorno.consola,
                 .layout = Layout(stage_.screen()),
                 .idioma = Idioma(entorno.device.facts().language)} {}

void Juego::arrancar() {
  // The first scene is requested when the splash calls back, so this object must live until then.
  mostrarSplash(stage_.root(), servicios_.layout,
                [this] { escenas_.irAArranque(kPrimerFundidoMs); });
}

void Juego::grabarOleadas(int nivel) {
  // This way skips the loading scene, which otherwise initialises the data.
  progreso_.inicializarDatos();
  escenas_.irAMainGame({.nivel = nivel, .test = true}, kPrimerFundidoMs);
}

}  // namespace rojalia

/*
 * Runs repeated, moving and delayed tasks on scene nodes in battle time, all through one frame
 * callback that reads the clock's state afresh, so a change of speed, a pause or the end reaches
 * tasks already under way.
 */
#include "game/battle/time/reloj_batalla.h"

#include <utility>

namespace rojalia {

using engine::Job;
using engine::Node;
using engine::Step;

Job RelojBatalla::cadaFrame(Node& duenio, Paso paso) const {
  return registrar(duenio, AlTerminar::Dejar, std::move(paso));
}

Job RelojBatalla::conducir(Node& movil, Paso paso) const {
  return registrar(movil, AlTerminar::Quitar, std::move(paso));
}

Job RelojBatalla::esperar(Node& duenio, double ms, std::function<void()> accion) const {
  return cadaFrame(duenio,
                   [faltan = aFrames(ms), accion = std::move(accion)](int velocidad) mutable {
                     // What is left may be a fraction and may pass below zero: 4.5 frames at
                     // double speed go 2.5, 0.5, -1.5, and the action runs on the third call.
                     faltan -= velocidad;
                     if (faltan > 0) return Step::Continue;
                     accion();
                     return Step::Done;
                   });
}

Job RelojBatalla::registrar(Node& nodo, AlTerminar alTerminar, Paso paso) const {
  return nodo.everyFrame([this, &nodo, alTerminar, paso = std::move(paso)] {
    // Looked at before the pause, so that tasks also end in a paused battle.
    if (escenaTerminada_) {
      if (alTerminar == AlTerminar::Quitar) nodo.remove();
      return Step::Done;
    }
    return enPausa_ ? Step::Continue : paso(velocidadJuego());
  });
}

}  // namespace rojalia

/*
 * Creates shots and moves them frame by frame until they arrive. Both flights hand a step function
 * to the battle clock, which passes in the game speed, and both end in `llegar`. A shot must be in
 * position before its flight starts, since direction and curve are worked out once, from there.
 */
#include "game/battle/attacks/proyectiles.h"

#include <utility>

#include "game/battle/attacks/parabola.h"
#include "game/battle/sprites/animacion.h"
#include "game/battle/sprites/modulos.h"
#include "game/content/direccion.h"

namespace rojalia {

using engine::Step;
using engine::Vec2;

namespace {

// The callback goes first because it may read the position of the shot, which is removed next.
Step llegar(engine::Node& disparo, const Vuelo& vuelo) {
  vuelo.alLlegar();
  disparo.remove();
  return Step::Done;
}

}  // namespace

// With radii {65, 45}, `altura` 0.5 and a tower 60 high, a shot straight to one side leaves 65
// pixels out and 30 up.
Vec2 Boca::punto(const RegistroTorre& torre, double grados) const {
  return vectorUnitario(grados) * radios - Vec2{0, altura * torre.alto};
}

Proyectiles::Proyectiles(engine::Group& grupo, FabricaSprites& sprites, const RelojBatalla& reloj)
    : grupo_(grupo), sprites_(sprites), reloj_(reloj) {}

engine::Sprite& Proyectiles::crear(const RegistroTorre& torre, double grados) {
  return crearEn(grupo_, torre.tipo, moduloProyectil(torre.tipo, torre.nivel), grados);
}

engine::Group& Proyectiles::crearRacimo() {
  return grupo_.place({.anchor = engine::kAnchorCentre});
}

engine::Sprite& Proyectiles::crearEn(engine::Group& racimo, TipoTorre tipo,
                                     const std::string& modulo, double grados) {
  engine::Sprite& disparo = sprites_.crearProyectil(racimo, tipo, modulo);
  orientar(disparo, grados);
  return disparo;
}

void Proyectiles::volarRecto(engine::Node& disparo, Vec2 meta, double velocidad, Vuelo vuelo) {
  const double paso = velocidad * kMsPorSegundo / kFramesPorSegundo;
  // Kept from the start, because on the goal itself there is no direction left to derive.
  const Vec2 rumbo = vectorUnitario(anguloDe(meta - disparo.position()));
  reloj_.conducir(disparo,
                  [&disparo, meta, paso, rumbo, vuelo = std::move(vuelo)](int velocidadJuego) {
                    const double avance = paso * velocidadJuego;
                    // Exact, because a step that reaches the goal ends on it.
                    const bool enLaMeta = disparo.position() == meta;
                    disparo.setPosition(enLaMeta ? meta + rumbo * avance
                                                 : moveTowards(disparo.position(), meta, avance));
                    vuelo.alMover();
                    return enLaMeta ? llegar(disparo, vuelo) : Step::Continue;
                  });
}

void Proyectiles::volarEnParabola(engine::Sprite& disparo, Vec2 meta, int numPuntos, Vuelo vuelo) {
  auto paso = [&disparo, puntos = calcularParabola(disparo.position(), meta, numPuntos),
               vuelo = std::move(vuelo), ptoParabola = std::size_t{0}](int velocidadJuego) mutable {
    // The first frame after a pause only sets it playing again.
    if (!disparo.isPlaying()) return Step::Continue;
    // Tested before moving, so the last point visited stays on screen for a frame.
    if (ptoParabola >= puntos.size()) return llegar(disparo, vuelo);
    vuelo.alMover();
    disparo.setPosition(puntos[ptoParabola]);
    // At speed 2 every other point is skipped: of six points it visits 0, 2 and 4, and then
    // arrives.
    ptoParabola += static_cast<std::size_t>(velocidadJuego);
    return Step::Continue;
  };
  reloj_.conducir(disparo, std::move(paso));
  // The step above does nothing until the sprite is playing, and `crear` hands it over stopped.
  reproducirSinPausas(disparo, reloj_);
}

}  // namespace rojalia

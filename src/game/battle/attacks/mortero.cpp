/*
 * Lobs a shell at the spot where the target is expected and leaves an impact there that can hurt
 * several enemies. The target is passed along only so that the impact can tell it from the others.
 */
#include "game/battle/attacks/ataques.h"
#include "game/content/direccion.h"

namespace rojalia {
namespace {

using engine::Vec2;

constexpr Vec2 kBoca{0, -25};
constexpr Vec2 kPuntoDeMira{0, -30};
// Stands in for the flight time: 40 points look 1200 ms ahead.
constexpr double kMsPrevistosPorPunto = 30;
constexpr double kEscalaPorNivel = 0.08;

}  // namespace

void dispararMortero(Arsenal& arsenal, const TorreRef& torre) {
  arsenal.sonido.sonar(sonidos::kDisparoMortero);
  const EnemigoRef objetivo = torre->mira.objetivo();
  if (!objetivo) return;

  const int numPuntos = torre->datos().numPuntos;
  const Vec2 meta = objetivo->marcha().prever(numPuntos * kMsPrevistosPorPunto) + kPuntoDeMira;
  const double escala = 1 + (torre->nivel - 1) * kEscalaPorNivel;
  engine::Sprite& obus = arsenal.proyectiles.crear(*torre, anguloDe(meta - torre->posicion));
  // Needed before `volarEnParabola`, which computes the whole curve from this position.
  obus.setPlacement({.at = torre->posicion + kBoca, .scale = escala});

  // Called before each move, so the trail marks the point that the shell is leaving.
  const auto alMover = [&obus, estela = arsenal.efectos.estela(torre->nivel)] {
    estela(obus.position());
  };
  const auto alLlegar = [&arsenal, &obus, torre, objetivo, escala] {
    arsenal.efectos.salpicar(torre->tipo, torre->nivel, obus.position(), escala);
    arsenal.sonido.sonar(sonidos::kSplashMortero);
    arsenal.impactos.impactoMortero(torre, obus.position(), objetivo);
  };
  arsenal.proyectiles.volarEnParabola(obus, meta, numPuntos, {alMover, alLlegar});
}

}  // namespace rojalia

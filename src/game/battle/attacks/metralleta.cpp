/*
 * Fires a bullet, or a group of three at the top level, at the point where the target is expected.
 * The sound plays even without a target. The goal is fixed at the moment of firing, and the hit
 * goes to the chosen enemy on arrival, wherever it stands by then.
 */
#include "game/battle/attacks/ataques.h"
#include "game/battle/sprites/modulos.h"

namespace rojalia {
namespace {

using engine::Vec2;

constexpr int kPrimerNivelLargo = 4;
constexpr Boca kBocaCorta{{65, 45}, 0.5};
constexpr Boca kBocaLarga{{75, 53}, 0.46};
constexpr Boca kBocaLateral{{60, 40}, 0.46};
constexpr double kGradosLaterales = 25;
constexpr double kEscalaPorNivel = 0.05;
constexpr double kEscalaSplash = 0.6;

// At the top level one bullet leaves along the heading and two leave 25 degrees to either side.
// Their positions are relative to the group, which the caller then moves and scales as one.
engine::Node& crearBalas(Proyectiles& proyectiles, const RegistroTorre& torre, double rumbo) {
  if (torre.nivel < kNivelMaximoTorre) return proyectiles.crear(torre, rumbo);

  engine::Group& racimo = proyectiles.crearRacimo();
  proyectiles.crearEn(racimo, torre.tipo, moduloProyectil(torre.tipo, torre.nivel), rumbo)
      .setPosition(kBocaLarga.punto(torre, rumbo));
  for (const double desvio : {-kGradosLaterales, kGradosLaterales}) {
    proyectiles.crearEn(racimo, torre.tipo, std::string(kModuloBalaLateral), rumbo)
        .setPosition(kBocaLateral.punto(torre, rumbo + desvio));
  }
  return racimo;
}

/// At the chest of where the target will be.
Vec2 apuntar(const RegistroTorre& torre, const RegistroEnemigo& objetivo) {
  // Positions are at the feet and y grows downwards, so half the body's height is subtracted.
  const Vec2 pecho{0, -objetivo.figura().cuerpo().y / 2};
  const double ms = distance(torre.posicion, objetivo.posicion() + pecho) / torre.datos().velocidad;
  return objetivo.marcha().prever(kAdelanto * ms) + pecho;
}

}  // namespace

void dispararMetralleta(Arsenal& arsenal, const TorreRef& torre, double rumbo) {
  arsenal.sonido.sonarMetralleta(torre->datos().frecuencia);
  const EnemigoRef objetivo = torre->mira.objetivo();
  if (!objetivo) return;

  const Boca& boca = torre->nivel < kPrimerNivelLargo ? kBocaCorta : kBocaLarga;
  engine::Node& balas = crearBalas(arsenal.proyectiles, *torre, rumbo);
  balas.setPosition(torre->posicion + boca.punto(*torre, rumbo));
  // From 1 at level 1 to 1.2 at level 5.
  balas.setScale(1 + (torre->nivel - 1) * kEscalaPorNivel);

  const Vec2 meta = apuntar(*torre, *objetivo);
  // The splash uses `meta` and not the bullet's position, which is one step beyond it on arrival.
  const auto alLlegar = [&arsenal, torre, objetivo, meta] {
    arsenal.efectos.salpicar(torre->tipo, torre->nivel, meta,
                             kEscalaSplash + torre->nivel * kEscalaPorNivel);
    arsenal.impactos.impactoDisparo(*torre, *objetivo);
  };
  arsenal.proyectiles.volarRecto(balas, meta, torre->datos().velocidad, {.alLlegar = alLlegar});
}

}  // namespace rojalia

/*
 * Turns landed shots, area bursts and shells into damage on the horde, and sounds the cries of the
 * fallen. Single hits and shells share `herir`, which applies the factor of tower against class,
 * while a burst scales the damage by rank alone. A shell works through a temporary sensor, so its
 * damage arrives later, contact by contact.
 */
#include "game/battle/attacks/impactos.h"

#include <utility>
#include <vector>

#include "game/battle/attacks/danio.h"

namespace rojalia {
namespace {

// Multiplied by the count of the fallen: the first cries after 40 ms, the third after 120, the
// fifth after 200.
constexpr double kMsEntreGritos = 40;

constexpr engine::Vec2 kCentroImpacto{0, 5};
constexpr double kRadioImpacto = 60;
constexpr double kRadioImpactoPorNivel = 18;
constexpr double kMsImpacto = 50;

}  // namespace

Impactos::Impactos(engine::Group& grupoProyectiles, Horda& horda, Colisiones& colisiones,
                   SonidoBatalla& sonido, const RelojBatalla& reloj)
    : grupoProyectiles_(grupoProyectiles),
      horda_(horda),
      colisiones_(colisiones),
      sonido_(sonido),
      reloj_(reloj) {}

void Impactos::impactoDisparo(const RegistroTorre& torre, RegistroEnemigo& enemigo) {
  if (torre.tipo == TipoTorre::Chorro) enemigo.ralentizar();
  herir(torre, enemigo, 1);
}

void Impactos::danioArea(const RegistroTorre& torre) {
  // A copy, because whoever falls leaves the queue.
  const std::vector<EnemigoRef> cola = torre.mira.colaEnemigos();
  int rango = 0;
  int bajas = 0;
  for (const EnemigoRef& enemigo : cola) {
    // An enemy that is already down uses up no rank, so the next one alive takes its larger share.
    if (!enemigo->vivo()) continue;
    if (!horda_.herir(*enemigo, torre.datos().danio * factorArea(++rango))) continue;

    // A crowd that falls at once would drown everything else: every other one cries, in turn.
    const TipoEnemigo tipo = enemigo->tipo();
    ++bajas;
    // A truck cries at once, but still counts as one of the fallen and so shifts whose turn it is.
    if (tipo.clase == ClaseEnemigo::Camion) {
      gritar(tipo);
    } else if (bajas % 2 == 1) {
      reloj_.esperar(grupoProyectiles_, kMsEntreGritos * bajas, [this, tipo] { gritar(tipo); });
    }
  }
}

void Impactos::impactoMortero(const TorreRef& torre, engine::Vec2 punto,
                              const EnemigoRef& objetivo) {
  engine::Group& areaImpacto = grupoProyectiles_.place({.at = punto + kCentroImpacto});
  // Half the side of the square: 78 at level 1, which makes it 156 wide.
  const double radio = kRadioImpacto + kRadioImpactoPorNivel * torre->nivel;
  // `cont` lives in the closure, so each shell counts its own contacts. The target counts too: if
  // it is touched first it takes 1.5, and the next enemy takes 0.65, not 1.
  auto oyente = [this, torre, objetivo, cont = 0](const EnemigoRef& enemigo,
                                                  engine::OverlapPhase fase) mutable {
    if (fase != engine::OverlapPhase::Began) return;
    danioMortero(*torre, *enemigo, ++cont, enemigo == objetivo);
  };
  colisiones_.vigilar(areaImpacto, engine::SensorBox{engine::uniform(2 * radio)},
                      std::move(oyente));
  // Shells land in a frame's tasks, which its sensors follow: no timer can come between the two.
  areaImpacto.after(kMsImpacto / reloj_.velocidadJuego(), [&areaImpacto] { areaImpacto.remove(); });
}

void Impactos::danioMortero(const RegistroTorre& torre, RegistroEnemigo& enemigo, int cont,
                            bool directo) {
  herir(torre, enemigo, factorMortero(cont, directo));
}

void Impactos::herir(const RegistroTorre& torre, RegistroEnemigo& enemigo, double factor) {
  const TipoEnemigo tipo = enemigo.tipo();
  // The factors multiply: a direct mortar hit on a ciclado deals 1.5 * 1.6 = 2.4 times the tower's
  // damage.
  if (horda_.herir(enemigo, calcularDanio(torre.datos().danio * factor, torre.tipo, tipo.clase))) {
    gritar(tipo);
  }
}

void Impactos::gritar(TipoEnemigo tipo) {
  sonido_.sonar(sonidos::obtenerAudio(tipo));
}

}  // namespace rojalia

/*
 * Waves run as a chain of tasks on the battle clock: a countdown, then one wait before each enemy,
 * then a pause that leads to the next countdown. cargarOleadas must come before the first release,
 * because the launches look up their enemies by wave and by place in its list of exits.
 */
#include "game/battle/enemies/oleadas.h"

#include <algorithm>
#include <utility>

namespace rojalia {

using engine::Step;

namespace {

constexpr int kTicksPorSegundo = 10;
constexpr int kFramesPorTick = kFramesPorSegundo / kTicksPorSegundo;

}  // namespace

Oleadas::Oleadas(engine::Node& duenio, std::span<const Oleada> oleadas, Horda& horda,
                 const RelojBatalla& reloj)
    : duenio_(duenio), oleadas_(oleadas), horda_(horda), reloj_(reloj) {}

void Oleadas::cargarOleadas(std::span<const Camino> caminos) {
  for (const Oleada& oleada : oleadas_) {
    std::vector<EnemigoRef>& enemigos = enemigosOleada_.emplace_back();
    for (const Salida& salida : oleada.salidas) {
      enemigos.push_back(
          horda_.crearEnemigo(salida.tipo, Marcha(caminos[desdeUno(salida.camino)])));
    }
  }
}

void Oleadas::prepararOleada() {
  if (oleadaActual_ == numOleadas()) return;
  const int numero = ++oleadaActual_;
  const int ticks = oleadas_[desdeUno(numero)].tiempo;
  anunciarCuenta(ticks);
  // The countdown shown and this wait are separate tasks over the same number of frames.
  trasTicks(ticks, [this, numero] { soltarOleada(numero); });
}

void Oleadas::anunciarCuenta(int ticks) {
  const double total = static_cast<double>(ticks) * kFramesPorTick;
  alContar(1);
  reloj_.cadaFrame(duenio_, [this, total, faltan = total](int velocidad) mutable {
    faltan = std::max(faltan - velocidad, 0.0);
    alContar(faltan / total);
    return faltan > 0 ? Step::Continue : Step::Done;
  });
}

void Oleadas::soltarOleada(int numero) {
  alSoltar(numero);
  // The switch is read once, as the releases begin. A pause of 0 ends the chain.
  soltarDesde(numero, 0, encadenadas_ ? oleadas_[desdeUno(numero)].posTiempo : 0);
}

void Oleadas::soltarDesde(int numero, std::size_t salida, int posTiempo) {
  const std::vector<Salida>& salidas = oleadas_[desdeUno(numero)].salidas;
  if (salida < salidas.size()) {
    // Each delay counts from the launch before it, since the next wait is set only after that
    // launch.
    trasTicks(salidas[salida].frecuencia, [this, numero, salida, posTiempo] {
      horda_.lanzarEnemigo(enemigosOleada_.at(desdeUno(numero)).at(salida));
      soltarDesde(numero, salida + 1, posTiempo);
    });
  } else if (posTiempo > 0) {
    trasTicks(posTiempo, [this] { prepararOleada(); });
  }
}

void Oleadas::trasTicks(int ticks, std::function<void()> accion) {
  reloj_.cadaFrame(duenio_, [ticks, accion = std::move(accion),
                             tick = Cadencia(kFramesPorTick)](int velocidad) mutable {
    // With 3 ticks the count goes 2, 1, 0 and the action runs on the third. A count of 0 runs on
    // the first tick, just as 1 does.
    if (!tick.avanzar(velocidad) || --ticks > 0) return Step::Continue;
    accion();
    return Step::Done;
  });
}

}  // namespace rojalia

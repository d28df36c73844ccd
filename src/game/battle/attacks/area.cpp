#include <algorithm>
#include <array>
#include <memory>

#include "game/battle/attacks/ataques.h"
#include "game/content/direccion.h"

namespace rojalia {
namespace {

using engine::Vec2;

constexpr std::array<int, kNivelMaximoTorre> kAnillosPorNivel{1, 2, 1, 2, 2};
constexpr std::array<double, kNivelMaximoTorre> kEscalaPorNivel{1, 1, 1.15, 1.25, 1.25};
constexpr double kEscalaSplash = 0.6;
constexpr double kEscalaSplashPorNivel = 0.1;

constexpr int kGotasPorAnillo = 8;
constexpr double kGradosEntreGotas = 360.0 / kGotasPorAnillo;
constexpr double kAlturaDeSalida = 0.65;
constexpr int kDispersionDeSalida = 5;
constexpr int kMsMinimosPorGota = 11;
constexpr int kMsMaximosPorGota = 360;

// The landings of a ring count from 1.
constexpr int kCaidaQueHiere = 4;
constexpr std::array kCaidasQueSuenan{2, 5, 8};

/// When and how far out a ring of drops falls.
struct Corro {
  double retardoMs;
  /// A drop lands at the tower's range divided by a per cent drawn between these.
  int divisorMinimo;
  int divisorMaximo;
};

constexpr Corro kExterior{.retardoMs = 10, .divisorMinimo = 110, .divisorMaximo = 130};
constexpr Corro kInterior{.retardoMs = 300, .divisorMinimo = 150, .divisorMaximo = 200};

/// One ring in the air. Its drops share it.
struct Rafaga {
  Arsenal& arsenal;
  TorreRef torre;
  Corro corro;
  int caidas = 0;

  void caer(const engine::Node& gota) {
    ++caidas;
    if (std::ranges::count(kCaidasQueSuenan, caidas) > 0)
      arsenal.sonido.sonar(sonidos::kSplashArea);
    const double escala = kEscalaSplash + kEscalaSplashPorNivel * torre->nivel;
    arsenal.efectos.salpicar(torre->tipo, torre->nivel, gota.position(), gota.scale().x * escala);
    if (caidas == kCaidaQueHiere) arsenal.impactos.danioArea(*torre);
  }
};

void lanzarGota(const std::shared_ptr<Rafaga>& rafaga, engine::Sprite& gota, double grados) {
  const RegistroTorre& torre = *rafaga->torre;
  engine::Random& azar = rafaga->arsenal.azar;
  const Vec2 salida{static_cast<double>(azar.between(-kDispersionDeSalida, kDispersionDeSalida)),
                    -kAlturaDeSalida * torre.alto};
  gota.setPlacement(
      {.at = torre.posicion + salida, .scale = kEscalaPorNivel.at(desdeUno(torre.nivel))});

  const double divisor =
      azar.between(rafaga->corro.divisorMinimo, rafaga->corro.divisorMaximo) / 100.0;
  const Vec2 meta = torre.posicion + vectorUnitario(-grados) * (torre.datos().area / divisor);
  rafaga->arsenal.proyectiles.volarEnParabola(
      gota, meta, torre.datos().numPuntos, {.alLlegar = [rafaga, &gota] { rafaga->caer(gota); }});
}

/// `girado` puts the drops halfway between those of a ring that is not.
void lanzarAnillo(Arsenal& arsenal, const TorreRef& torre, const Corro& corro, bool girado) {
  const auto rafaga = std::make_shared<Rafaga>(Rafaga{arsenal, torre, corro});
  for (int numero = 0; numero < kGotasPorAnillo; ++numero) {
    const double grados = (numero + (girado ? 0.5 : 0)) * kGradosEntreGotas;
    // Each waits, hidden, for its own moment, whatever becomes of the tower meanwhile.
    engine::Sprite& gota = arsenal.proyectiles.crear(*torre, grados);
    gota.setVisible(false);
    gota.after(corro.retardoMs + arsenal.azar.between(kMsMinimosPorGota, kMsMaximosPorGota),
               [rafaga, &gota, grados] { lanzarGota(rafaga, gota, grados); });
  }
}

}  // namespace

int anillosDeArea(int nivel) {
  return kAnillosPorNivel.at(desdeUno(nivel));
}

void lanzarArea(Arsenal& arsenal, const TorreRef& torre) {
  const bool doble = anillosDeArea(torre->nivel) == 2;
  lanzarAnillo(arsenal, torre, kExterior, doble || arsenal.azar.between(0, 1) == 1);
  if (doble) lanzarAnillo(arsenal, torre, kInterior, false);
}

}  // namespace rojalia

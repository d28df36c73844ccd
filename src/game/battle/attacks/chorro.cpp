/*
 * Sends water from a turret to a moving enemy, as a single drop on the first shot and as a group
 * of drops on the other. The aim leads the target, and both the muzzle and the goal are fixed
 * before take-off. From then on `volarRecto` drives the node, `Hinchazon` resizes it on every
 * frame, and the landing leaves a puddle, a splash and the hit.
 */
#include <array>
#include <cmath>
#include <span>

#include "game/battle/attacks/ataques.h"
#include "game/battle/sprites/modulos.h"
#include "game/content/direccion.h"

namespace rojalia {
namespace {

using engine::Vec2;

constexpr Boca kBocaBaja{{58, 42}, 0.55};
constexpr std::array<Boca, kNivelMaximoTorre> kBocas{
    {kBocaBaja, kBocaBaja, kBocaBaja, {{62, 40}, 0.54}, {{76, 50}, 0.49}}};

/// The second shot of the last two levels: pairs of small drops, either side of the turret.
struct Abanico {
  Boca salida;
  std::span<const Boca> parejas;
  double escala;
};

// Each entry is fired twice, 27 degrees to either side, so one entry makes two drops and two
// entries make four.
constexpr std::array kUnaPareja{Boca{{46, 26}, 0.54}};
constexpr std::array kDosParejas{Boca{{50, 40}, 0.53}, Boca{{50, 30}, 0.43}};
constexpr Abanico kAbanicoDeDos{kUnaPareja[0], kUnaPareja, 0.6};
constexpr Abanico kAbanicoDeCuatro{{{50, 40}, 0.49}, kDosParejas, 0.65};
constexpr double kGradosAbanico = 27;

constexpr Vec2 kPuntoDeMira{0, -20};
/// Its victims are slowed, or soon will be.
constexpr double kFactorDeAvance = 0.7;
constexpr Vec2 kCaidaCharco{0, 5};

/// A drop swells as it leaves and shrinks as it nears its goal, at one pace at both game speeds.
class Hinchazon {
 public:
  // At level 1 the scale climbs from 0.2 towards 0.6, in about ten frames. The node must already
  // exist and must outlive this functor, which keeps a reference.
  Hinchazon(engine::Node& gota, Vec2 meta, int nivel)
      : gota_(gota), meta_(meta), maxima_(kMaxima + kMaximaPorNivel * nivel) {
    gota.setScale(kInicial + (nivel - 1) * kPaso);
  }

  void operator()() {
    const double escala = gota_.scale().x;
    const Vec2 resto = meta_ - gota_.position();
    // A latch: once the maximum is reached, growth never resumes, or the first shrinking step
    // would set it growing again.
    crece_ = crece_ && escala < maxima_;
    if (crece_) {
      gota_.setScale(escala + kPaso);
    } else if (std::abs(resto.x) < kCerca && std::abs(resto.y) <= kCerca && escala > kMinima) {
      // The test comes before the subtraction, so the scale ends above 0.01 and never reaches
      // zero.
      gota_.setScale(escala - kPaso);
    }
  }

 private:
  static constexpr double kInicial = 0.2;
  static constexpr double kMaxima = 0.5;
  static constexpr double kMaximaPorNivel = 0.1;
  static constexpr double kPaso = 0.04;
  static constexpr double kMinima = 0.05;
  static constexpr double kCerca = 70;

  engine::Node& gota_;
  Vec2 meta_;
  double maxima_;
  bool crece_ = true;
};

const Abanico& abanicoDe(const RegistroTorre& torre) {
  return torre.nivel < kNivelMaximoTorre ? kAbanicoDeDos : kAbanicoDeCuatro;
}

Vec2 puntoDeSalida(const RegistroTorre& torre, const RegistroEnemigo& objetivo, double rumbo,
                   Tiro tiro) {
  if (tiro == Tiro::Primero) {
    return torre.posicion + kBocas.at(desdeUno(torre.nivel)).punto(torre, rumbo);
  }
  // The group leaves on the side that faces the target now, while its drops are spread around the
  // turret's own heading.
  const double haciaElObjetivo = anguloDe(objetivo.posicion() - torre.posicion);
  return torre.posicion + abanicoDe(torre).salida.punto(torre, haciaElObjetivo);
}

// `rumbo` places the drops and `vuelo` turns them. Returning a node lets the caller fly a sprite
// and a group alike.
engine::Node& crearGotas(Proyectiles& proyectiles, const RegistroTorre& torre, double rumbo,
                         double vuelo, Tiro tiro) {
  if (tiro == Tiro::Primero) {
    engine::Sprite& gota = proyectiles.crear(torre, vuelo);
    gota.play();
    return gota;
  }
  engine::Group& racimo = proyectiles.crearRacimo();
  const Abanico& abanico = abanicoDe(torre);
  for (const Boca& pareja : abanico.parejas) {
    for (const double desvio : {-kGradosAbanico, kGradosAbanico}) {
      engine::Sprite& gota =
          proyectiles.crearEn(racimo, torre.tipo, moduloProyectil(torre.tipo, torre.nivel), vuelo);
      gota.setPlacement({.at = pareja.punto(torre, rumbo + desvio), .scale = abanico.escala});
      gota.play();
    }
  }
  return racimo;
}

}  // namespace

void dispararChorro(Arsenal& arsenal, const TorreRef& torre, double rumbo, Tiro tiro) {
  arsenal.sonido.sonar(sonidos::kDisparoChorro);
  const EnemigoRef objetivo = torre->mira.objetivo();
  if (!objetivo) return;

  const double velocidad = torre->datos().velocidad;
  const Vec2 salida = puntoDeSalida(*torre, *objetivo, rumbo, tiro);
  const double ms = distance(salida, objetivo->posicion() + kPuntoDeMira) / velocidad;
  // A flight of 300 ms asks for the position 600 ms ahead, with the advance cut to 0.7.
  const Vec2 meta = objetivo->marcha().prever(kAdelanto * ms, kFactorDeAvance) + kPuntoDeMira;

  engine::Node& gota =
      crearGotas(arsenal.proyectiles, *torre, rumbo, anguloDe(meta - salida), tiro);
  // This has to come before `volarRecto`, which takes its direction from the node's position.
  gota.setPosition(salida);
  // Runs before the node is removed, so its position can still be read.
  const auto alLlegar = [&arsenal, &gota, torre, objetivo] {
    arsenal.efectos.encharcar(torre->nivel, gota.position() + kCaidaCharco);
    arsenal.sonido.sonar(sonidos::kSplashChorro);
    arsenal.impactos.impactoDisparo(*torre, *objetivo);
  };
  arsenal.proyectiles.volarRecto(gota, meta, velocidad,
                                 {Hinchazon(gota, meta, torre->nivel), alLlegar});
}

}  // namespace rojalia

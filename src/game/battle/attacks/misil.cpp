#include <utility>

#include "game/battle/attacks/ataques.h"
#include "game/battle/sprites/animacion.h"
#include "game/content/direccion.h"

namespace rojalia {
namespace {

using engine::Step;
using engine::Vec2;

constexpr Boca kBoca{{60, 40}, 0.56};
/// The golden launcher has two tubes.
constexpr double kGradosPrimerTubo = -22;
constexpr double kGradosSegundoTubo = 14;

// From the target's feet.
constexpr Vec2 kPuntoDeImpacto{5, -40};
constexpr Vec2 kPuntoDeMira{-5, -40};

constexpr double kAlcanceDeImpacto = 10;
constexpr double kPasoInicial = 2;
// The step is divided by a progression that shrinks by one of these on every frame.
constexpr double kProgresionConObjetivo = 0.97;
constexpr double kProgresionSinObjetivo = 0.96;

/// The flight of one missile, as a task.
class Misil {
 public:
  Misil(Arsenal& arsenal, engine::Sprite& sprite, TorreRef torre, EnemigoRef objetivo)
      : arsenal_(arsenal),
        sprite_(sprite),
        torre_(std::move(torre)),
        objetivo_(std::move(objetivo)),
        estela_(arsenal.efectos.estela(torre_->nivel)) {}

  Step operator()(int velocidadJuego) {
    if (objetivo_->vivo()) {
      perseguir(velocidadJuego);
      return Step::Continue;
    }
    // Homing, it stays put if the battle ends; on its way to where the target fell, it goes.
    const Step paso = misilSinObjetivo(velocidadJuego);
    if (paso == Step::Continue) {
      arsenal_.reloj.conducir(sprite_, [misil = *this](int velocidad) mutable {
        return misil.misilSinObjetivo(velocidad);
      });
    }
    return Step::Done;
  }

 private:
  [[nodiscard]] Vec2 meta() const { return objetivo_->posicion() + kPuntoDeImpacto; }

  void perseguir(int velocidadJuego) {
    progresion_ *= kProgresionConObjetivo;
    estela_(sprite_.position());
    orientar(sprite_, anguloDe(objetivo_->posicion() + kPuntoDeMira - sprite_.position()));
    if (distance(sprite_.position(), meta()) > kAlcanceDeImpacto) {
      avanzar(kPasoInicial / (progresion_ * kProgresionConObjetivo) * velocidadJuego);
    } else {
      estallar();
    }
  }

  /// It flies to where the target left play, and vanishes.
  Step misilSinObjetivo(int velocidadJuego) {
    if (distance(sprite_.position(), meta()) >= kAlcanceDeImpacto) {
      avanzar(torre_->datos().velocidad / progresion_ * velocidadJuego);
      progresion_ *= kProgresionSinObjetivo;
      return Step::Continue;
    }
    sprite_.remove();
    return Step::Done;
  }

  void avanzar(double paso) {
    // The step grows without bound, so an unclamped missile would leap over its goal for ever.
    sprite_.setPosition(moveTowards(sprite_.position(), meta(), paso));
  }

  void estallar() {
    arsenal_.efectos.salpicar(torre_->tipo, torre_->nivel, sprite_.position());
    arsenal_.sonido.sonar(sonidos::kSplashMisil);
    arsenal_.impactos.impactoDisparo(*torre_, *objetivo_);
    sprite_.remove();
  }

  Arsenal& arsenal_;
  engine::Sprite& sprite_;
  TorreRef torre_;
  EnemigoRef objetivo_;
  std::function<void(Vec2)> estela_;
  double progresion_ = 1;
};

}  // namespace

void dispararMisil(Arsenal& arsenal, const TorreRef& torre, double rumbo, Tiro tiro) {
  arsenal.sonido.sonar(sonidos::kDisparoMisil);
  const EnemigoRef objetivo = torre->mira.objetivo();
  if (!objetivo) return;

  if (torre->datos().delayDoble) {
    rumbo += tiro == Tiro::Primero ? kGradosPrimerTubo : kGradosSegundoTubo;
  }
  engine::Sprite& sprite = arsenal.proyectiles.crear(
      *torre, anguloDe(objetivo->posicion() + kPuntoDeMira - torre->posicion));
  sprite.setPosition(torre->posicion + kBoca.punto(*torre, rumbo));
  arsenal.reloj.cadaFrame(sprite, Misil(arsenal, sprite, torre, objetivo));
}

}  // namespace rojalia

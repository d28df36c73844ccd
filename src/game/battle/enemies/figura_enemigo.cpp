/*
 * Draws an enemy through its life: hidden at first, then running, then a death animation and a
 * fade that ends by removing the figure. The life bar stays hidden until the first loss is shown.
 */
#include "game/battle/enemies/figura_enemigo.h"

#include "game/battle/enemies/refuerzo.h"
#include "game/battle/sprites/animacion.h"
#include "game/battle/sprites/modulos.h"

namespace rojalia {
namespace {

constexpr engine::Stroke kBarraNormal{6, {0.19, 1, 0}};
constexpr engine::Stroke kBarraExperto{8, {0.3, 1, 1}};
constexpr engine::Color kColorPerdida{1, 0, 0};
constexpr double kBarraSobreLaCabeza = 4;
constexpr double kMsDesaparecer = 1000;

}  // namespace

// The bar runs from `derecha_` to its opposite, so it is twice `anchoVida` long. The red line
// starts with no length.
BarraVida::BarraVida(engine::Stage& stage, double anchoVida, Dificultad dificultad)
    : Group(stage), derecha_{anchoVida, 0} {
  const engine::Stroke trazo = dificultad == Dificultad::Experto ? kBarraExperto : kBarraNormal;
  add<engine::Line>(derecha_, -derecha_, trazo);
  barraVidaRestante_ =
      &add<engine::Line>(derecha_, derecha_, engine::Stroke{trazo.width, kColorPerdida});
}

// `parte` is the share of life lost, from 0 to 1. At 0.25 the red line ends at half of `derecha_`,
// which covers the right quarter of the bar; at 1 it reaches the left end.
void BarraVida::mostrarPerdida(double parte) {
  setVisible(true);
  barraVidaRestante_->setEnds(derecha_, derecha_ * (1 - 2 * parte));
}

// `correr_` must be initialised before `barraVida_`, whose height above the feet comes from the
// sprite's size.
FiguraEnemigo::FiguraEnemigo(engine::Stage& stage, TipoEnemigo tipo, Dificultad dificultad,
                             FabricaSprites& sprites, const RelojBatalla& reloj)
    : Group(stage),
      tipo_(tipo),
      sprites_(sprites),
      reloj_(reloj),
      correr_(sprites.crearSpriteEnemigo(*this, tipo, kCorrer)),
      barraVida_(
          place<BarraVida>({.at = {0, -correr_.size().y - kBarraSobreLaCabeza}, .visible = false},
                           datosReforzados(tipo, dificultad).anchoVida, dificultad)) {
  sprites.preparar(tipo);
  setVisible(false);
}

void FiguraEnemigo::correr() {
  setVisible(true);
  // A truck is shown, but its sprite is not set playing.
  if (tipo_.clase == ClaseEnemigo::Camion) return;
  seguirVelocidad(correr_, reloj_);
  correr_.play();
}

void FiguraEnemigo::encarar(double rumbo) {
  orientar(correr_, rumbo);
}

void FiguraEnemigo::caer(double rumbo) {
  correr_.pause();
  correr_.setVisible(false);
  barraVida_.setVisible(false);

  engine::Sprite& muerte = sprites_.crearSpriteEnemigo(*this, tipo_, kMuerte);
  orientar(muerte, rumbo);
  seguirVelocidad(muerte, reloj_);
  muerte.play();
  alAcabar(muerte, reloj_, [this] { desaparecer(); });
}

void FiguraEnemigo::desaparecer() {
  // Divided by the game speed: 1000 ms become 500 at speed 2.
  tween({.ms = kMsDesaparecer / reloj_.velocidadJuego(),
         .alpha = 0,
         .easing = engine::Easing::InSine,
         .onComplete = [this] { remove(); }});
}

}  // namespace rojalia

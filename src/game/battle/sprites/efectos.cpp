/*
 * Shows splashes, puddles and smoke puffs, and takes each away by itself. A splash plays its
 * sequence once and then vanishes or fades according to the tower type; puddles and puffs are
 * still pictures that are scaled and faded. The fades all go through one function, driven by
 * battle time and set up by the small constants at the top. The callbacks for splashes, puddles
 * and trails hold this object, which must therefore outlive them.
 */
#include "game/battle/sprites/efectos.h"

#include "engine/display/picture.h"
#include "game/battle/sprites/animacion.h"
#include "game/battle/sprites/modulos.h"

namespace rojalia {

using engine::Step;
using engine::Vec2;

namespace {

/// Opacity falls in whole steps, so that rounding cannot move the frame on which it reaches 0.
constexpr int kPasosDeOpacidad = 200;

constexpr Desvanecimiento kFinSplashArea{.ms = 200, .ritmo = 2};
constexpr Desvanecimiento kFinSplashMisil{.ms = 800, .ritmo = 1};
constexpr Desvanecimiento kFinCharco{.ms = 800, .ritmo = 3};

constexpr Vec2 kTamanioCharco{84, 64};
constexpr double kCrecimientoCharco = 0.02;
constexpr double kEscalaFinalCharco = 1.7;

constexpr int kFramesEntreBocanadas = 5;
// Smoke swells more with the level: at level 5 the calmest puff grows by 0.004 a frame, and the
// liveliest, at six times that, by 0.024.
constexpr Humo humoDeDisparo(int nivel) {
  return {.lado = 55, .fin = {.ms = 800, .ritmo = 5, .crecimiento = 0.0008 * nivel}, .brio = 6};
}

constexpr Humo kHumoCamion{
    .lado = 90, .fin = {.ms = 1300, .ritmo = 5, .crecimiento = 0.004}, .brio = 3};
/// A wreck's smoke rises anywhere within this of its centre.
constexpr int kDesvioHumoCamion = 80;
constexpr int kAlturaMinimaHumoCamion = 20;

}  // namespace

// The frame count starts at minus the wait, so the fade begins once it passes 0. The speed hurries
// the wait and the fade, but the swelling is applied once per call. The settings are copied into
// the callback, so a caller may pass a local.
void desvanecer(const RelojBatalla& reloj, engine::Node& objeto, const Desvanecimiento& como) {
  reloj.conducir(objeto, [&objeto, como, frames = -aFrames(como.ms),
                          opacidad = kPasosDeOpacidad](int velocidad) mutable {
    frames += velocidad;
    objeto.setScale(objeto.scale() * (1 + como.crecimiento));
    // With a ritmo of 5 at speed 2, each call takes 10 of the 200 steps, and 20 once the fade has
    // lasted a second.
    if (frames > 0) opacidad -= como.ritmo * velocidad * (frames > kFramesPorSegundo ? 2 : 1);
    objeto.setAlpha(static_cast<double>(opacidad) / kPasosDeOpacidad);
    // The count can jump past 0: in steps of 3 or 6, 200 never lands on it exactly.
    if (opacidad <= 0) objeto.remove();
    return Step::Continue;
  });
}

Efectos::Efectos(const Campo& campo, FabricaSprites& sprites, const RelojBatalla& reloj,
                 engine::Random& azar)
    : campo_(campo), sprites_(sprites), reloj_(reloj), azar_(azar) {}

void Efectos::salpicar(TipoTorre tipo, int nivel, Vec2 punto, double escala) {
  // An area splash lies on the ground, in the background group, and is left out where the point is
  // inside the zone; the rest go among the projectiles.
  const bool enElSuelo = tipo == TipoTorre::Area;
  if (enElSuelo && campo_.dentroDeZona(punto)) return;

  engine::Sprite& splash = sprites_.crearSplash(
      enElSuelo ? campo_.grupoFondo() : campo_.grupoProyectiles(), tipo, nivel);
  splash.setPlacement({.at = punto, .scale = escala});
  seguirVelocidad(splash, reloj_);
  reproducirSinPausas(splash, reloj_);
  alAcabar(splash, reloj_, [this, &splash, tipo] { finSplash(splash, tipo); });
}

std::function<void(Vec2)> Efectos::estela(int nivel) {
  // The counter lives in the returned function, so each shot needs its own. Puffs come on calls 1,
  // 6, 11 and so on.
  return [this, nivel, frame = 0](Vec2 punto) mutable {
    if (frame++ % kFramesEntreBocanadas != 0) return;
    humear(punto, humoDeDisparo(nivel));
  };
}

void Efectos::humoDeCamion(Vec2 restos) {
  restos.x += azar_.between(-kDesvioHumoCamion, kDesvioHumoCamion);
  // Subtracting moves the puff up, by 20 to 80, so that it never starts below the wreck's centre.
  restos.y -= azar_.between(kAlturaMinimaHumoCamion, kDesvioHumoCamion);
  humear(restos, kHumoCamion);
}

void Efectos::encharcar(int nivel, Vec2 punto) {
  auto& charco = campo_.grupoFondo().place<engine::Picture>(
      {.at = punto}, imagenDe(moduloSplash(TipoTorre::Chorro, nivel)), kTamanioCharco);
  reloj_.conducir(charco, [this, &charco](int /*velocidad*/) {
    // Grows by a fixed amount, not by a share: from a scale of 1 it would take about 35 calls to
    // reach 1.7. The fade then takes over, and with no growth of its own it keeps the puddle at
    // that size.
    charco.setScale(charco.scale().x + kCrecimientoCharco);
    if (charco.scale().x < kEscalaFinalCharco) return Step::Continue;
    desvanecer(reloj_, charco, kFinCharco);
    return Step::Done;
  });
}

void Efectos::finSplash(engine::Sprite& splash, TipoTorre tipo) {
  if (tipo == TipoTorre::Area) {
    desvanecer(reloj_, splash, kFinSplashArea);
  } else if (tipo == TipoTorre::Misil) {
    // The missile's splash plays among the projectiles and changes to the background group before
    // its slow fade.
    campo_.grupoFondo().insert(splash);
    desvanecer(reloj_, splash, kFinSplashMisil);
  } else {
    splash.remove();
  }
}

void Efectos::humear(Vec2 punto, const Humo& humo) {
  // A copy, because the growth drawn for this puff must not alter the shared kind. A truck's puff
  // swells by 0.004 times a draw from 1 to 3.
  Desvanecimiento como = humo.fin;
  como.crecimiento *= azar_.between(1, humo.brio);
  auto& bocanada = campo_.grupoProyectiles().place<engine::Picture>({.at = punto}, kImagenHumo,
                                                                    engine::uniform(humo.lado));
  desvanecer(reloj_, bocanada, como);
}

}  // namespace rojalia

#include "game/battle/recorder/paleta.h"

#include <array>

#include "engine/display/shapes.h"
#include "engine/display/stage.h"
#include "game/battle/sprites/modulos.h"

namespace rojalia {

using engine::Vec2;

namespace {

using enum ClaseEnemigo;
using enum ColorEnemigo;

constexpr engine::Placement kLugarPaleta{{10, 10}, 0.2};
constexpr double kAltoFondo = 600;
constexpr engine::Color kColorFondo{0.5, 0.7, 0.6, 0.5};

constexpr auto kFila = std::to_array<TipoEnemigo>({{Cabezon, 1, Azulito},
                                                   {Cabezon, 1, Naranja},
                                                   {Tirillas, 1},
                                                   {Tirillas, 1, Rosita},
                                                   {Ciclado, 1},
                                                   {Tochado, 1}});
/// Where the row of each path begins.
constexpr auto kFilas =
    std::to_array<Vec2>({{40, 260}, {40, 160}, {40, 60}, {770, 260}, {770, 160}, {770, 60}});
constexpr double kPasoFila = 110;
constexpr double kEscalaFila = 1.1;

constexpr int kCaminoCamion = 7;
/// From the right edge of the screen, so that a narrow one does not lose it.
constexpr Vec2 kLugarCamion{-270, 200};
constexpr double kEscalaCamion = 0.7;

}  // namespace

Paleta::Paleta(engine::Stage& stage, FabricaSprites& sprites) : Group(stage), sprites_(sprites) {
  setPlacement(kLugarPaleta);
  const double izquierda = transform().revert({}).x;
  const double derecha = transform().revert(stage.screen().content).x;
  // As wide as the screen: a touch that began on the field would be the camera's to its end.
  place<engine::Rectangle>({.at = {izquierda, 0}, .anchor = engine::kAnchorLeft},
                           Vec2{derecha - izquierda, kAltoFondo}, kColorFondo)
      .swallowInput();

  int camino = 0;
  for (Vec2 lugar : kFilas) {
    ++camino;
    for (const TipoEnemigo tipo : kFila) {
      ponerEntrada(tipo, camino, {lugar, kEscalaFila});
      lugar.x += kPasoFila;
    }
  }
  ponerEntrada({Camion, 1}, kCaminoCamion, {kLugarCamion + Vec2{derecha, 0}, kEscalaCamion});
}

void Paleta::ponerEntrada(TipoEnemigo tipo, int camino, const engine::Placement& lugar) {
  engine::Sprite& entrada = sprites_.crearSpriteEnemigo(*this, tipo, kCorrer);
  entrada.setPlacement(lugar);
  entrada.onTouch("soltarEnemigo", [this, tipo, camino](const engine::Touch& toque) {
    if (toque.phase != engine::TouchPhase::Ended) return false;
    alElegir(tipo, camino);
    return true;
  });
}

}  // namespace rojalia

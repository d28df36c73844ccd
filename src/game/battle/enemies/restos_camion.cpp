/*
 * A wreck is set down in the truck's place and heading, then a task pushes it on each frame with
 * fading force, puffs smoke at intervals and at last hands it over to the fade.
 */
#include "game/battle/enemies/restos_camion.h"

#include <array>

#include "game/battle/sprites/animacion.h"
#include "game/content/direccion.h"

namespace rojalia {
namespace {

// Offsets in y, one a call. They add up to 0, so the rattle hardly moves the wreck off its course.
constexpr std::array kTraqueteo{0.5, 0.8, 1.1, 1.4, 1.7, 2.0, -0.5, -0.8, -1.1, -1.4, -1.7, -2.0};
// Applied once a call: after 200 calls about 0.13 of the force is left.
constexpr double kRozamiento = 0.99;
constexpr int kFramesRodando = 200;
constexpr int kFramesEntreHumos = 15;
constexpr Desvanecimiento kFinRestos{.ms = 600, .ritmo = 1};

/// The roll of one wreck, as a task.
class Rodada {
 public:
  Rodada(engine::Node& restos, engine::Vec2 paso, Efectos& efectos, const RelojBatalla& reloj)
      : restos_(restos), efectos_(efectos), reloj_(reloj), paso_(paso) {}

  engine::Step operator()(int velocidadJuego) {
    const engine::Vec2 bote{0, kTraqueteo.at(sacudidas_++ % kTraqueteo.size())};
    restos_.setPosition(restos_.position() + (paso_ * velocidadJuego + bote) * fuerza_);
    fuerza_ *= kRozamiento;
    if (humo_.avanzar(velocidadJuego)) efectos_.humoDeCamion(restos_.position());

    if (frames_ >= kFramesRodando) {
      desvanecer(reloj_, restos_, kFinRestos);
      return engine::Step::Done;
    }
    frames_ += velocidadJuego;
    return engine::Step::Continue;
  }

 private:
  engine::Node& restos_;
  Efectos& efectos_;
  const RelojBatalla& reloj_;
  engine::Vec2 paso_;
  double fuerza_ = 1;
  std::size_t sacudidas_ = 0;
  int frames_ = 0;
  Cadencia humo_{kFramesEntreHumos};
};

}  // namespace

void rodarRestos(engine::Sprite& restos, const RegistroEnemigo& camion, Efectos& efectos,
                 const RelojBatalla& reloj) {
  // The heading is turned into one of the truck's directions and back into degrees, so that the
  // wreck points the way it rolls.
  const double rumbo =
      gradosDireccion(direccionGrados(camion.marcha().rumbo(), camion.datos().angulos));
  restos.setPosition(camion.posicion());
  orientar(restos, rumbo);

  // A truck that was slowed when hit leaves a slower wreck.
  const engine::Vec2 paso = vectorUnitario(rumbo) * pasoPorFrame(camion.velocidad());
  reloj.conducir(restos, Rodada(restos, paso, efectos, reloj));
}

}  // namespace rojalia

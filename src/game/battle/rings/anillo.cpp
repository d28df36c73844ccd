/*
 * Runs a ring of buttons through its opening, ready and closing states, with a timer as long as
 * the slides to mark the end of each movement. The items are children of one group and are found
 * again by walking it, so no second list has to be kept in step. The owner opens the ring first
 * and then adds the backdrop and the items, whose places are relative to the group.
 */
#include "game/battle/rings/anillo.h"

#include <utility>

namespace rojalia {

using engine::Easing;

namespace {

constexpr engine::SizedPicture kCirculo{"imagenes/gameplay/botones/circulo.png", {422, 416}};
constexpr engine::Vec2 kCentroCirculo{0, -10};
constexpr double kEscalaCirculoCerrado = 0.1;
constexpr double kEscalaCirculoAbierto = 1.05;

}  // namespace

Anillo::Anillo(const Campo& campo, SonidoBatalla& sonido)
    : menuBotones_(campo.menuBotones()), mundo_(campo.tamanio()), sonido_(sonido) {}

void Anillo::abrir(engine::Vec2 centro, engine::Node& senial) {
  // The state is not checked here: the caller opens a ring only once the last one is `Quitado`.
  estado_ = Estado::Abriendo;
  senial_ = senial;
  sonido_.sonar(sonidos::kSeleccionar);
  menuBotones_.setPosition(centro);
  menuBotones_.after(kMsDeslizar, [this] {
    estado_ = Estado::Listo;
    // The items are looked up when the timer fires, so those added after `abrir` returned are
    // armed too.
    for (BotonAnillo* boton : botones()) boton->armar();
  });
}

void Anillo::ponerCirculo() {
  circuloBotones_ = menuBotones_.place<engine::Picture>(
      {.at = kCentroCirculo, .scale = kEscalaCirculoCerrado}, kCirculo);
  circuloBotones_->tween({.ms = kMsDeslizar,
                          .scale = engine::uniform(kEscalaCirculoAbierto),
                          .easing = Easing::OutBack});
}

BotonAnillo& Anillo::deslizar(engine::Vec2 destino, const Cara& cara,
                              std::function<void()> accion) {
  auto& boton = menuBotones_.add<BotonAnillo>(cara, std::move(accion));
  // Room is made for the place where the item will end, not for the centre from which it starts.
  hacerSitio(engine::Rect::around(destino, boton.imagen().size()));
  boton.tween({.ms = kMsDeslizar, .x = destino.x, .y = destino.y, .easing = Easing::OutBack});
  return boton;
}

BotonAnillo& Anillo::relevar(BotonAnillo& boton, const Cara& cara, std::function<void()> accion) {
  // This must come before the new item is added, or that one would lose its action as well.
  for (BotonAnillo* otro : botones()) otro->inutilizar();
  auto& relevo = menuBotones_.place<BotonAnillo>({.at = boton.position()}, cara, std::move(accion));
  boton.remove();
  // The timer that arms the items has already run when a tap leads here, so the newcomer is armed
  // by hand.
  relevo.armar();
  relevo.toBack();
  // What is sent back last lies lowest, so the circle follows the button.
  if (circuloBotones_) circuloBotones_->toBack();
  return relevo;
}

void Anillo::tasar(double recursos) {
  for (BotonAnillo* boton : botones()) boton->tasar(recursos);
}

void Anillo::cerrarMenus() {
  // A second call during the closing also ends here, so the sound and the removal of the signal
  // happen once.
  if (estado_ != Estado::Listo) return;
  estado_ = Estado::Cerrando;
  sonido_.sonar(sonidos::kDesseleccionar);
  senial_->remove();

  if (circuloBotones_) {
    circuloBotones_->tween({.ms = kMsDeslizar,
                            .scale = engine::uniform(kEscalaCirculoCerrado),
                            .easing = Easing::InBack});
  }
  for (BotonAnillo* boton : botones()) {
    boton->inutilizar();
    boton->mostrarPrecio(false);
    boton->tween({.ms = kMsDeslizar, .x = 0, .y = 0, .easing = Easing::InBack});
  }
  // The ring counts as gone only when its children are, so a new one never shares the group with
  // old items.
  menuBotones_.after(kMsDeslizar, [this] {
    menuBotones_.removeChildren();
    estado_ = Estado::Quitado;
  });
}

std::vector<BotonAnillo*> Anillo::botones() const {
  std::vector<BotonAnillo*> todos;
  // The backdrop is a child too, and the cast skips it.
  for (const auto& nodo : menuBotones_.children()) {
    if (auto* boton = dynamic_cast<BotonAnillo*>(nodo.get())) todos.push_back(boton);
  }
  return todos;
}

/// The camera never shows what lies beyond the world's edge, so the ring steps back from it.
void Anillo::hacerSitio(const engine::Rect& boton) {
  // The hull grows past the world by just the overhang, and the ring moves back by that much. A
  // button that reaches x = -30 gives -30 and moves the ring 30 to the right; one that passes the
  // right edge by 40 moves it 40 to the left. A button that fits gives zero.
  const engine::Rect mundo{{}, mundo_};
  const engine::Rect conElBoton = hull(mundo, menuBotones_.transform().apply(boton));
  const engine::Vec2 sobra = (conElBoton.min - mundo.min) + (conElBoton.max - mundo.max);
  menuBotones_.setPosition(menuBotones_.position() - sobra);
}

}  // namespace rojalia

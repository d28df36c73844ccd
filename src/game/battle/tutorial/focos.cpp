/*
 * Shows one part of the battle at a time above the tutorial's veil, with a hand and an info box
 * pointing at it. For each focus, mostrar clears what the last one left, except before upgrading,
 * then puts a picture, panel, counter or ring in a layer of CapasTutorial and has senalar place
 * hand and box. Places on the HUD are worked out in the units of the screen layer, those of the
 * entrance and the tower in the world's. Selling and upgrading share one ring, so selling must be
 * shown first.
 */
#include "game/battle/tutorial/focos.h"

#include "game/battle/hud/hud.h"
#include "game/battle/hud/panel_oleada.h"
#include "game/battle/rings/anillo.h"

namespace rojalia {

using engine::Picture;
using engine::Vec2;
using enum Indicacion::Capa;

namespace {

// Each pair is a hand's place and the way from there to its box. Where a figure is divided by the
// aspect, it follows the HUD, which grows with the screen's width.
constexpr Vec2 kManoEntrada{240, -20};
constexpr Vec2 kCuadroEntrada{450, 0};

constexpr Vec2 kManoOleada{600, 100};
constexpr Vec2 kCuadroOleada{0, 340};

// Counted from the right edge of the screen, unlike the other places: on a screen 1600 wide the
// hand is at 1200.
constexpr double kMargenManoRecursos = 400;
constexpr double kMargenManoVidas = 150;
// Divided by the aspect when used: 300 stays 300 on a 4:3 screen and becomes 400 on a 16:9 one.
constexpr double kAlturaManoContador = 300;
constexpr Vec2 kCuadroContador{-500, 220};

constexpr double kAlturaManoEmpezar = 450;
constexpr Vec2 kCuadroEmpezar{520, 0};

/// In units of the HUD.
constexpr Vec2 kManoVelocidad{68, 70};
constexpr Vec2 kCuadroVelocidad{90, 20};

constexpr double kDistanciaManoTorre = 260;
// From the slot, in units of the ring, whose centre is 20 above the slot. Each hand is thus 10
// above its button: vender rests at 210 - 20 = 190 with the hand at 180, and candado at -230 - 20
// = -250 with the hand at -260. Change these together with the heights of the buttons.
constexpr double kAlturaManoVender = 180;
constexpr double kAlturaManoMejorar = -260;
constexpr Vec2 kCuadroTorre{450, 0};

constexpr double kAlturaCandado = -230;
constexpr double kAlturaVender = 210;
constexpr engine::Color kTinteApagado = engine::grey(0.5);

Picture& deslizar(engine::Group& anillo, const Cara& cara, double altura) {
  auto& boton = anillo.add<BotonAnillo>(cara);
  // Only for show: a tap on it is one more tap on the veil.
  boton.setInputEnabled(false);
  boton.tween({.ms = Anillo::kMsDeslizar, .y = altura, .easing = engine::Easing::OutBack});
  // Handed out for tinting. It goes away with the ring, so it must not be used once the layers are
  // cleared.
  return boton.imagen();
}

}  // namespace

// The level must have at least one exclamation, and the slot that the script names, as both are
// looked up here.
Focos::Focos(CapasTutorial& capas, const InfoNivel& nivel, const Marcador& marcador,
             const Oleadas& oleadas, Idioma idioma)
    : capas_(capas),
      escalas_(capas.escalas()),
      entrada_(nivel.exclamaciones.at(0)),
      torre_(nivel.huecos.at(desdeUno(guion::kPrimerHueco)).posicion),
      marcador_(marcador),
      oleadas_(oleadas),
      idioma_(idioma) {}

void Focos::mostrar(guion::Foco foco) {
  using enum guion::Foco;
  // Upgrading is shown on the buttons that selling has brought out.
  if (foco != Mejorar) capas_.despejar();
  switch (foco) {
    case Nada: return;
    case Entrada: return mostrarEntrada();
    case Oleada: return mostrarOleada();
    case Recursos:
      return mostrarContador(Contador::kRecursos, marcador_.recursosActuales(),
                             kMargenManoRecursos);
    case Vidas: return mostrarContador(Contador::kVidas, marcador_.vidaJugador(), kMargenManoVidas);
    case Velocidad: return mostrarVelocidad();
    case Vender: return mostrarVender();
    case Mejorar: return mostrarMejorar();
  }
}

// Puts the caller's own button above the veil and clears nothing first. The next focus that clears
// the layers takes the button away too.
void Focos::mostrarEmpezar(engine::Node& btnEmpezar) {
  capas_.sobreHud().insert(btnEmpezar);
  const Vec2 mano{escalas_.pantalla.x / 2, kAlturaManoEmpezar / escalas_.aspecto};
  capas_.senalar({Pantalla, Sentido::Arriba, mano, kCuadroEmpezar});
}

void Focos::mostrarEntrada() {
  capas_.sobreMundo().place<Picture>({.at = entrada_, .scale = kEscalaExclamacion}, kExclamacion);
  capas_.senalar({Mundo, Sentido::Izquierda, entrada_ + kManoEntrada, kCuadroEntrada});
}

void Focos::mostrarOleada() {
  capas_.sobreHud().add<PanelOleada>(idioma_, oleadas_.numOleadas());
  // Both parts of the hand's place follow the HUD: {600, 100} becomes {800, 133} on a 16:9 screen.
  capas_.senalar({Pantalla, Sentido::Derecha, kManoOleada / escalas_.aspecto, kCuadroOleada});
}

void Focos::mostrarContador(const Contador::Aspecto& aspecto, double cantidad, double margenMano) {
  // Filled once, so it keeps the amount of this moment for as long as it is shown.
  capas_.sobreHud().add<Contador>(aspecto).mostrar(cantidad);
  const Vec2 mano{escalas_.pantalla.x - margenMano, kAlturaManoContador / escalas_.aspecto};
  // Only the height of the box follows the aspect: {-500, 220} becomes {-500, 293} on a 16:9
  // screen.
  capas_.senalar({Pantalla, Sentido::Arriba, mano, kCuadroContador / Vec2{1, escalas_.aspecto}});
}

void Focos::mostrarVelocidad() {
  capas_.sobreHud().place<Picture>({.at = kLugarBotonVelocidad, .scale = kEscalaInterfaz},
                                   kBotonVelocidad);
  // The picture above is placed in units of the HUD, but senalar takes those of the screen layer,
  // hence the factor.
  capas_.senalar(
      {Pantalla, Sentido::Arriba, kManoVelocidad * escalas_.hud, kCuadroVelocidad * escalas_.hud});
}

void Focos::mostrarVender() {
  engine::Group& anillo = capas_.crearAnillo(torre_);
  candado_ = deslizar(anillo, Cara::candado(), kAlturaCandado);
  vender_ = deslizar(anillo, Cara::vender(), kAlturaVender);
  candado_->setTint(kTinteApagado);
  senalarBotonDeTorre(kAlturaManoVender);
}

// Needs the ring of mostrarVender still in place, because both pictures belong to it; only the
// tints are swapped.
void Focos::mostrarMejorar() {
  candado_->setTint(engine::kWhite);
  vender_->setTint(kTinteApagado);
  senalarBotonDeTorre(kAlturaManoMejorar);
}

void Focos::senalarBotonDeTorre(double altura) {
  // The distance to the side is in world units, while the height scales with the ring, to stay
  // level with its buttons.
  const Vec2 mano = torre_ + Vec2{kDistanciaManoTorre, altura * escalas_.anillo};
  capas_.senalar({Mundo, Sentido::Izquierda, mano, kCuadroTorre * escalas_.anillo});
}

}  // namespace rojalia

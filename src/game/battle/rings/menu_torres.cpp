/*
 * Turns taps on slots, towers and the bare field into rings, and the choices made in them into
 * towers built, upgraded or sold. Every such tap first asks the open ring to close; as closing
 * takes time, the state is not yet `Quitado` and the same tap cannot open another ring. Building
 * takes two taps, one for the type and one to accept, while upgrading and selling take one. Each
 * tower placed gets a tap handler that leads back here.
 */
#include "game/battle/rings/menu_torres.h"

#include "engine/display/shapes.h"

namespace rojalia {

using engine::Vec2;

namespace {

// From the slot's point.
constexpr Vec2 kCentroMenuConstruir{0, -20};
constexpr Vec2 kCentroMenuTorre{0, -30};
constexpr Vec2 kCentroResalte{0, -7};
constexpr Vec2 kCentroAlcance{0, -36};

constexpr Vec2 kLugarMejorar{0, -210};
constexpr Vec2 kLugarVender{0, 210};

constexpr engine::SizedPicture kResalte{"imagenes/escenarios/hueco_tierra_rojo.png", {162, 94}};
constexpr double kMsApagarResalte = 800;
constexpr double kMsEntreDestellos = 850;

constexpr engine::Color kRellenoAlcance{0.7, 0.2, 0, 0.1};
constexpr engine::Stroke kBordeAlcance{4, {0.4, 0.05, 0.45, 0.2}};

// Each call books the next for 850 ms later, which leaves the highlight dark for 50 ms after its
// 800 ms fade.
void destellar(engine::Node& resalte) {
  resalte.cancelTweens();
  resalte.setAlpha(1);
  resalte.tween({.ms = kMsApagarResalte, .alpha = 0});
  resalte.after(kMsEntreDestellos, [&resalte] { destellar(resalte); });
}

}  // namespace

MenuTorres::MenuTorres(const Campo& campo, Defensa& defensa, Marcador& marcador,
                       SonidoBatalla& sonido, const NivelesTorres& nivelesTorres)
    : campo_(campo),
      defensa_(defensa),
      marcador_(marcador),
      sonido_(sonido),
      nivelesTorres_(nivelesTorres),
      anillo_(campo, sonido) {}

void MenuTorres::activar(engine::Group& vista) {
  for (Hueco* hueco : defensa_.huecos()) {
    const auto tocar = [this, hueco] { tocarHueco(*hueco); };
    hueco->zona().onTap("tocarHueco", tocar);
    hueco->zonaBandera().onTap("tocarHueco", tocar);
  }
  vista.onTap("limpiarBotones", [this] { anillo_.cerrarMenus(); });
  // Prices are judged again whenever the score changes; with no ring open there are no buttons to
  // visit.
  marcador_.alCambiar.escuchar([this] { anillo_.tasar(marcador_.recursosActuales()); });
}

BotonAnillo& MenuTorres::elegirTorre(Hueco& hueco, TipoTorre tipo) {
  sonido_.sonar(sonidos::kSeleccionar);
  // The first tap only swaps the button; the tower is placed by the tap on its replacement. The
  // build ring must be open, for the stored handle has to lead to a live button.
  return anillo_.relevar(*botonesTorre_.at(indice(tipo)), Cara::aceptar(tipo),
                         [this, &hueco, tipo] { colocarTorre(hueco, tipo, 1); });
}

void MenuTorres::tocarHueco(Hueco& hueco) {
  anillo_.cerrarMenus();
  // The state is read after the closing: it is `Quitado` only if no ring was open before the tap.
  // A slot with a tower does nothing here, since the tower has its own handler.
  if (estado() == Anillo::Estado::Quitado && hueco.torre() == nullptr) abrirMenuConstruir(hueco);
}

void MenuTorres::tocarTorre(Hueco& hueco) {
  anillo_.cerrarMenus();
  if (estado() == Anillo::Estado::Quitado) abrirMenuTorre(hueco);
}

void MenuTorres::abrirMenuConstruir(Hueco& hueco) {
  // The highlight lies outside the ring's group, so it is handed to `abrir` as the signal that
  // goes when the ring closes.
  auto& huecoSeleccionado = campo_.grupoProyectiles().place<engine::Picture>(
      {.at = hueco.punto() + kCentroResalte}, kResalte);
  destellar(huecoSeleccionado);

  anillo_.abrir(hueco.punto() + kCentroMenuConstruir, huecoSeleccionado);
  anillo_.ponerCirculo();
  for (const TipoTorre tipo : kTiposTorre) {
    const Vec2 lugar = kPentagono.at(indice(tipo));
    // Level 0 means that the type is locked: it gets a padlock, which has no action and no price.
    // The button is kept by type so that `elegirTorre` can find it.
    botonesTorre_.at(indice(tipo)) =
        nivelesTorres_.at(indice(tipo)) == 0
            ? anillo_.deslizar(lugar, Cara::candado())
            : anillo_.deslizar(lugar, Cara::construir(tipo),
                               [this, &hueco, tipo] { elegirTorre(hueco, tipo); });
  }
  // Otherwise the new buttons would keep their colour until the next change in the money.
  anillo_.tasar(marcador_.recursosActuales());
}

void MenuTorres::abrirMenuTorre(Hueco& hueco) {
  // There must be a tower in the slot; this is reached only from a tower's own tap.
  const RegistroTorre& torre = hueco.torre()->registro();
  auto& alcance = campo_.grupoAlcance().place<engine::Circle>(
      {.at = hueco.punto() + kCentroAlcance}, torre.datos().area, kRellenoAlcance);
  alcance.setStroke(kBordeAlcance);

  anillo_.abrir(hueco.punto() + kCentroMenuTorre, alcance);
  anillo_.deslizar(kLugarVender, Cara::vender(), [this, &hueco] { venderTorre(hueco); });
  // At the top level only the sale is offered, and it has no price to judge.
  if (torre.nivel == kNivelMaximoTorre) return;
  // With level 2 allowed, a tower at 1 can be upgraded, and one at 2 shows a padlock.
  if (torre.nivel < nivelesTorres_.at(indice(torre.tipo))) {
    anillo_.deslizar(kLugarMejorar, Cara::mejorar(torre.tipo, torre.nivel),
                     [this, &hueco, tipo = torre.tipo, nivel = torre.nivel] {
                       colocarTorre(hueco, tipo, nivel + 1);
                     });
  } else {
    anillo_.deslizar(kLugarMejorar, Cara::candado());
  }
  anillo_.tasar(marcador_.recursosActuales());
}

void MenuTorres::colocarTorre(Hueco& hueco, TipoTorre tipo, int nivel) {
  anillo_.cerrarMenus();
  // An upgrade comes this way too, so the handler is put on whatever the defence returns for the
  // new level.
  defensa_.colocarTorre(hueco, tipo, nivel).onTap("tocarTorre", [this, &hueco] {
    tocarTorre(hueco);
  });
}

void MenuTorres::venderTorre(Hueco& hueco) {
  anillo_.cerrarMenus();
  defensa_.venderTorre(hueco);
}

}  // namespace rojalia

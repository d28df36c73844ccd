/*
 * Builds the loading screen and decides where it leads. The constructor fills the view with
 * background, rays, sign and spinning tomato, and didShow() then starts a single timer. That timer
 * opens the battle if one was given, and otherwise the main menu, for which the player data is
 * initialised first.
 */
#include "game/app/cargando.h"

#include "engine/display/picture.h"
#include "engine/display/sprite.h"
#include "game/content/contenido.h"

namespace rojalia {
namespace {

using engine::Picture;
using engine::SizedPicture;

constexpr SizedPicture kFondo{"imagenes/cargando/fondo.jpg", {3000, 1536}};
constexpr SizedPicture kRayos{"imagenes/principal/fondo/rayos.png", {2731, 2556}};
constexpr Bilingue<SizedPicture> kRotulo{{"imagenes/cargando/cargando.png", {588, 109}},
                                         {"imagenes/cargando/loading.png", {509, 107}}};
constexpr int kFotogramasTomate = 30;
constexpr double kVueltaTomateMs = 1000;

// The waits count from didShow(), and the fades are passed to the navigator: the menu is requested
// after 1500 ms with a fade of 900, a battle after 1000 with a fade of 1250.
constexpr double kEsperaMenuMs = 1500;
constexpr double kFundidoMenuMs = 900;
constexpr double kEsperaPartidaMs = 1000;
constexpr double kFundidoPartidaMs = 1250;

void montarCargando(engine::Group& grupo, const Layout& layout, Idioma idioma,
                    const Descriptor& tomate) {
  const double escala = layout.contenidoPorDisenoY;
  // Rays and tomato share this point, at half the visible width and 45% of the height: (500, 360)
  // for 1000 by 800.
  const Vec2 foco = layout.visible * Vec2{0.5, 0.45};
  grupo.place<Picture>({.at = layout.centro, .scale = escala}, kFondo);
  grupo.place<Picture>({.at = foco, .scale = layout.contenidoPorPixel}, kRayos);
  grupo.place<Picture>({.at = layout.visible * Vec2{0.5, 0.77}, .scale = escala},
                       idioma.elegir(kRotulo));

  const auto giro = tomate.secuencia("tomate", "0001", kFotogramasTomate, kVueltaTomateMs,
                                     engine::Repeat::Forever);
  grupo.place<engine::Sprite>({.at = foco, .scale = escala}, tomate.animar({giro})).play();
}

}  // namespace

Cargando::Cargando(engine::Group& root, Servicios& servicios,
                   std::optional<ParametrosPartida> partida)
    : Scene(root),
      navegador_(servicios.navegador),
      progreso_(servicios.progreso),
      partida_(partida) {
  montarCargando(view(), servicios.layout, servicios.idioma,
                 servicios.contenido.descriptor("animaciones.cargando.tomate"));
}

void Cargando::didShow() {
  if (partida_) {
    view().after(kEsperaPartidaMs, [this, partida = *partida_] {
      navegador_.irAMainGame(partida, kFundidoPartidaMs);
    });
    return;
  }
  // Done on the way to the menu alone; a given battle has returned above.
  progreso_.inicializarDatos();
  view().after(kEsperaMenuMs, [this] { navegador_.irAMenuPrincipal({}, kFundidoMenuMs); });
}

}  // namespace rojalia

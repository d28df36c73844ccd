#include "game/menus/shop/ficha_danio.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/display/picture.h"
#include "engine/display/stage.h"
#include "engine/display/text.h"
#include "game/content/datos_info.h"
#include "game/menus/toolkit/barra_superior.h"
#include "game/menus/toolkit/transiciones.h"

namespace rojalia {
namespace {

using engine::Group;
using engine::kAnchorLeft;
using engine::Picture;
using engine::Text;

constexpr double kAlfaVelo = 0.8;
constexpr double kAperturaMs = 300;
constexpr double kEscalaInicial = 0.3;

constexpr engine::SizedPicture kHoja{"imagenes/tpad/ficha/hoja.png", {1009, 1305}};
constexpr engine::SizedPicture kSiluetas{"imagenes/tpad/ficha/siluetas.png", {404, 899}};
constexpr Vec2 kLugarSiluetas{-250, 50};

constexpr engine::Color kCeleste{0.49, 0.78, 0.97};
constexpr engine::TextStyle kLetraTitulo{.size = 54, .color = kCeleste};
constexpr engine::TextStyle kLetraNombre{.size = 34, .color = kCeleste};
constexpr Vec2 kLugarTitulo{0, -485};

/// In the order of `kClasesEnemigo`.
constexpr std::array<std::string_view, kClasesEnemigo.size()> kNombres{
    "cabezón", "tirillas", "ciclado", "tochado", "camión"};
constexpr Vec2 kLugarPrimeraFila{-40, -314};
constexpr Vec2 kPasoFila{0, 182};
constexpr Vec2 kLugarNombre{0, -26};
constexpr Vec2 kLugarBarra{0, 22};

constexpr Vec2 kTamExtremo{50, 32};
/// Of the shadow, without its two caps.
constexpr double kLargoSombra = 371.6;
constexpr double kLargoPorNivelAlCuadrado = 6;

double largoBarra(int fuerza, int nivel) {
  return fuerza * kLargoSombra / 100 - kTamExtremo.x + kLargoPorNivelAlCuadrado * nivel * nivel;
}

/// Two caps around a middle piece that is stretched to `largo`.
void crearBarra(Group& fila, std::string_view nombre, double largo) {
  Vec2 lugar = kLugarBarra;
  const auto crearTramo = [&](std::string_view tramo, double ancho) {
    fila.place<Picture>({.at = lugar, .anchor = kAnchorLeft},
                        fmt::format("imagenes/tpad/ficha/{}{}.png", nombre, tramo),
                        Vec2{ancho, kTamExtremo.y});
    lugar.x += ancho;
  };
  crearTramo("izda", kTamExtremo.x);
  if (largo > 0) crearTramo("ctro", largo);
  crearTramo("dcha", kTamExtremo.x);
}

void rellenarHoja(Group& hoja, TipoTorre tipo, int nivel) {
  hoja.add<Picture>(kHoja);
  hoja.place<Picture>({.at = kLugarSiluetas}, kSiluetas);
  hoja.place<Text>({.at = kLugarTitulo}, "\bdaño", kLetraTitulo);

  Vec2 lugar = kLugarPrimeraFila;
  for (const ClaseEnemigo clase : kClasesEnemigo) {
    Group& fila = hoja.place({.at = lugar});
    fila.place<Text>({.at = kLugarNombre, .anchor = kAnchorLeft},
                     std::string(kNombres.at(indice(clase))), kLetraNombre);
    crearBarra(fila, "sombra", kLargoSombra);
    crearBarra(fila, "barra", largoBarra(datosInfo::torre(tipo).fuerza.at(indice(clase)), nivel));
    lugar += kPasoFila;
  }
}

/// The card is nearly as tall as the screen. It goes in the room below the top bar, which stays in
/// front of it, and on a very wide screen it shrinks to fit there.
engine::Placement lugarHoja(const Lienzo& lienzo) {
  const Layout layout(lienzo.stage().screen());
  const double alto =
      BarraSuperior::kAlto * layout.contenidoPorDisenoX / layout.contenidoPorDisenoY;
  const double libre = lienzo.pantalla().y - alto;
  return {.at = {0, alto / 2}, .scale = std::min(1.0, libre / kHoja.size.y)};
}

}  // namespace

FichaDanio::FichaDanio(engine::Stage& stage, TipoTorre tipo, int nivel)
    : Lienzo(stage, Ajuste::Alto) {
  // A clear veil takes the input while the dark one is still at alpha 0.
  crearVelo(0);
  onTouch("touchSinAccion", [](const engine::Touch&) { return true; });
  onTap("cerrar", [this] { remove(); });

  engine::Node& velo = crearVelo(kAlfaVelo);
  velo.setAlpha(0);
  aparecer(velo, kAperturaMs);

  Group& hoja = place(lugarHoja(*this)).add();
  rellenarHoja(hoja, tipo, nivel);
  brotar(hoja, kEscalaInicial, kAperturaMs);
}

}  // namespace rojalia

#include "game/menus/principal/fondo_principal.h"

#include <array>

#include "engine/display/picture.h"
#include "engine/display/stage.h"

namespace rojalia {
namespace {

using engine::Picture;
using engine::SizedPicture;

constexpr SizedPicture kCielo{"imagenes/principal/fondo/fondocielo.png", {3000, 1536}};
constexpr SizedPicture kRayos{"imagenes/principal/fondo/rayos.png", {2731, 2556}};
constexpr SizedPicture kTitulo{"imagenes/principal/fondo/titulo.png", {1389, 567}};
/// In shares of the screen.
constexpr Vec2 kLugarTitulo{0.5, 0.3};

/// A picture that stands on the bottom edge: 0 is flush left, 1 flush right.
struct Decorado {
  SizedPicture imagen;
  double lado;
};

constexpr auto kCalle = std::to_array<Decorado>({
    {{"imagenes/principal/fondo/edifdcha.png", {891, 566}}, 1},
    {{"imagenes/principal/fondo/edifizda.png", {856, 784}}, 0},
    {{"imagenes/principal/fondo/camion.png", {777, 503}}, 0.5},
    {{"imagenes/principal/fondo/tomates.png", {4644, 231}}, 0.5},
});

}  // namespace

FondoPrincipal::FondoPrincipal(engine::Stage& stage) : Lienzo(stage, Ajuste::Alto) {
  add<Picture>(kCielo);
  // One pixel of the rays to each of the device's.
  place<Picture>({.at = punto(kLugarTitulo), .scale = Layout(stage.screen()).disenoPorPixelY},
                 kRayos);
  place<Picture>({.at = punto(kLugarTitulo)}, kTitulo);
  for (const Decorado& decorado : kCalle) {
    const Vec2 ancla{decorado.lado, 1};
    place<Picture>({.at = punto(ancla), .anchor = ancla}, decorado.imagen);
  }
}

}  // namespace rojalia

/*
 * Places a Facebook and a Twitter button whose links are built once, from the device's platform
 * and language and the given ambito.
 */
#include "game/menus/opciones/botones_compartir.h"

namespace rojalia {
namespace {

constexpr engine::SizedPicture kFacebook{"imagenes/opciones/botones/facebook.png", {215, 226}};
constexpr engine::SizedPicture kTwitter{"imagenes/opciones/botones/twitter.png", {215, 226}};

}  // namespace

BotonesCompartir::BotonesCompartir(engine::Stage& stage, Botonera& botonera, engine::Device& device,
                                   Ambito ambito, engine::Vec2 paso)
    : Group(stage) {
  const engine::DeviceFacts& datos = device.facts();
  const Enlaces enlaces = crearEnlaces(datos.platform, Idioma(datos.language), ambito);
  // Makes a tap action with its own copy of the link, because enlaces ends with the constructor.
  // The device is held by reference and must outlive the buttons.
  const auto abrir = [&device](const std::string& enlace) {
    return [&device, enlace] { device.openLink(enlace); };
  };
  add<Boton>(botonera, kFacebook, abrir(enlaces.enlaceFacebook));
  place<Boton>({.at = paso}, botonera, kTwitter, abrir(enlaces.enlaceTwitter));
}

}  // namespace rojalia

/*
 * Builds the pieces that a tutorial is shown with and switches between them line by line.
 * `ajustar` applies a step's sizes; `mostrar` then picks the language, shows either the box or the
 * bubble and writes the text there. The hands start hidden, and callers reach them through `mano`.
 */
#include "game/common/presentador.h"

#include "game/content/tipos.h"

namespace rojalia {
namespace {

using engine::Picture;

constexpr engine::SizedPicture kManoIzquierda{"imagenes/dialogos/manoizda.png", {335, 181}};
constexpr engine::SizedPicture kManoDerecha{"imagenes/dialogos/manodcha.png", {335, 181}};
constexpr engine::SizedPicture kManoArriba{"imagenes/dialogos/manoarba.png", {181, 335}};
constexpr engine::Placement kOculto{.visible = false};

}  // namespace

// The veil is placed before the bubble, so that it lies beneath it. The hands are listed in the
// order of `Sentido`, because `mano` uses the direction as an index; a new direction needs a
// picture at the same position.
Presentador::Presentador(engine::Group& capaPantalla, engine::Vec2 pantalla,
                         engine::Group& capaNotas, Idioma idioma)
    : idioma_(idioma),
      velo_(capaPantalla.place<engine::Rectangle>({.at = pantalla / 2}, pantalla,
                                                  engine::kTransparent)),
      bocadillo_(capaPantalla.place<Bocadillo>(kOculto, pantalla)),
      cuadro_(capaNotas.place<Cuadro>(kOculto)),
      manos_{&capaNotas.place<Picture>(kOculto, kManoIzquierda),
             &capaNotas.place<Picture>(kOculto, kManoDerecha),
             &capaNotas.place<Picture>(kOculto, kManoArriba)} {}

Picture& Presentador::mano(Sentido sentido) const {
  return *manos_.at(indice(sentido));
}

void Presentador::ocultarManos() {
  for (Picture* mano : manos_) mano->setVisible(false);
}

void Presentador::ajustar(const MedidasPaso& medidas) {
  // Each test asks whether a size is present, not whether it is zero. After a step of 700 by 200,
  // one that gives only a height of 380 leaves the box at 700 by 380.
  if (medidas.anchoCuadro) cuadro_.setAncho(*medidas.anchoCuadro);
  if (medidas.altoCuadro) cuadro_.setAlto(*medidas.altoCuadro);
  if (medidas.altoBocadillo) bocadillo_.globo().setAlto(*medidas.altoBocadillo);
  if (medidas.tamTextoBocadillo) bocadillo_.globo().setTamTexto(*medidas.tamTextoBocadillo);
}

void Presentador::mostrar(const infoTutorial::Entrada& entrada) {
  const std::string_view texto = idioma_.elegir({entrada.espanol, entrada.ingles});
  const bool esNota = entrada.tipo == infoTutorial::Tipo::Cuadro;
  cuadro_.setVisible(esNota);
  bocadillo_.setVisible(!esNota);
  // Only the piece on show is written to; the hidden one keeps its old text.
  if (esNota) {
    cuadro_.escribir(texto);
  } else {
    bocadillo_.decir(entrada.tipo, texto);
  }
}

}  // namespace rojalia

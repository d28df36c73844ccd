/*
 * Draws the dark text box and, built around one, the speech bubble with its two mascots. Both
 * mascots are created once; `decir` switches which one is visible, moves the whole group to that
 * side and hands the text to the box. A text is laid out when it is written, so sizes have to be
 * set before it.
 */
#include "game/common/bocadillo.h"

#include <string>

#include "engine/display/picture.h"

namespace rojalia {
namespace {

using engine::Picture;
using engine::Vec2;

constexpr Vec2 kTamCaja{760, 400};
constexpr engine::Color kColorCaja = engine::kBlack.faded(0.7);
constexpr double kRadioCaja = 40;
constexpr double kMargenTexto = 60;
constexpr double kTamTexto = 55;

/// From the speaker's bottom corner of the screen to the centre of the bubble.
constexpr Vec2 kDistanciaEsquina{1200, 340};

struct Mascota {
  std::string_view retrato;
  std::string_view punta;
  /// -1 left of the bubble, 1 right of it.
  double lado;
};

constexpr Mascota kRubico{"imagenes/dialogos/rubico.png", "imagenes/dialogos/puntaizda.png", -1};
constexpr Mascota kRubica{"imagenes/dialogos/rubica.png", "imagenes/dialogos/puntadcha.png", 1};
constexpr Vec2 kTamRetrato{886, 480};
constexpr Vec2 kLugarRetrato{720, 100};
constexpr Vec2 kTamPunta{133, 125};
// Puts the tail against the side of a box of the default width: (760 + 133) / 2 = 446.5. Its lower
// end is 80 + 62.5 = 142.5 below the centre, so a box less than 285 high would leave it sticking
// out.
constexpr Vec2 kLugarPunta{(kTamCaja.x + kTamPunta.x) / 2, 80};

engine::Group& crearMascota(engine::Group& bocadillo, const Mascota& mascota) {
  // Only x changes sign, so Rubico's portrait goes to {-720, 100} and Rubica's to {720, 100}.
  const Vec2 espejo{mascota.lado, 1};
  engine::Group& grupo = bocadillo.add();
  grupo.place<Picture>({.at = kLugarRetrato * espejo}, mascota.retrato, kTamRetrato);
  grupo.place<Picture>({.at = kLugarPunta * espejo}, mascota.punta, kTamPunta);
  return grupo;
}

}  // namespace

Cuadro::Cuadro(engine::Stage& stage)
    : Group(stage),
      caja_(add<engine::Rectangle>(kTamCaja, kColorCaja, kRadioCaja)),
      tamTexto_(kTamTexto) {}

void Cuadro::escribir(std::string_view texto) {
  if (texto_) texto_->remove();
  // The margin counts on both sides: a box 760 wide wraps its text at 760 - 2 * 60 = 640.
  texto_ = add<engine::Text>(
      '\b' + std::string(texto),
      engine::TextStyle{.size = tamTexto_, .wrapWidth = caja_.size().x - 2 * kMargenTexto});
}

Bocadillo::Bocadillo(engine::Stage& stage, Vec2 pantalla)
    : Group(stage),
      pantalla_(pantalla),
      rubico_(crearMascota(*this, kRubico)),
      rubica_(crearMascota(*this, kRubica)),
      globo_(add<Cuadro>()) {}

void Bocadillo::decir(infoTutorial::Tipo quien, std::string_view texto) {
  // Any other type shows Rubico, so `Presentador` keeps the `Cuadro` entries away from here.
  const bool esRubica = quien == infoTutorial::Tipo::Rubica;
  rubico_.setVisible(!esRubica);
  rubica_.setVisible(esRubica);
  // On a screen of 2048 by 1536, Rubica's bubble is centred at {848, 1196} and Rubico's at {1200,
  // 1196}.
  setPosition({esRubica ? pantalla_.x - kDistanciaEsquina.x : kDistanciaEsquina.x,
               pantalla_.y - kDistanciaEsquina.y});
  globo_.escribir(texto);
}

}  // namespace rojalia

/*
 * Draws a caption twice, as a dark copy with the white text over it, and keeps the two texts the
 * same.
 */
#include "game/common/texto_sombra.h"

namespace rojalia {

using engine::Text;
using engine::TextStyle;

// The shadow is placed first, so the white text covers it. A `desvio` of 5 shifts it 2.5 to the
// left and 5 down.
TextoSombra::TextoSombra(engine::Stage& stage, std::string_view texto, double tam, double desvio)
    : Group(stage),
      sombra_(place<Text>({.at = {-desvio / 2, desvio}}, std::string(texto),
                          TextStyle{.size = tam, .color = engine::grey(0.2)})),
      letra_(add<Text>(std::string(texto), TextStyle{.size = tam})) {}

void TextoSombra::setTexto(std::string_view texto) {
  sombra_.setText(std::string(texto));
  letra_.setText(std::string(texto));
}

TextoSombra& crearTextoSombra(engine::Group& grupo, std::string_view texto,
                              const engine::Placement& lugar, double tam) {
  return grupo.place<TextoSombra>(lugar, texto, tam);
}

}  // namespace rojalia

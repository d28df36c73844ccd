#pragma once

#include <string_view>

#include "engine/display/group.h"
#include "engine/display/picture.h"

namespace rojalia {

/// The side stars of a row lean outwards, and are smaller than the upright one in its centre.
enum class FormaEstrella { Izquierda, Derecha, Centro };

/// In the level select, expert stars are upright ones made a little larger.
inline constexpr double kEscalaEstrellaExperto = 1.08;

/// The place of one star in a row.
struct HuecoEstrella {
  /// How many stars the level needs for it to light, from 1 to 5.
  int numero;
  FormaEstrella forma;
  engine::Vec2 lugar;
  double escala = 1;
};

/// The six pictures from which one screen makes its rows of stars.
struct JuegoEstrellas {
  std::string_view carpeta;
  engine::Vec2 tamLateral;
  engine::Vec2 tamCentral;

  engine::Picture& ponerEstrella(engine::Group& grupo, const HuecoEstrella& hueco) const;
  engine::Picture& ponerVacia(engine::Group& grupo, const HuecoEstrella& hueco) const;
};

}  // namespace rojalia

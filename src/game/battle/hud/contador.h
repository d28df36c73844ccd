#pragma once

#include "engine/display/group.h"
#include "engine/display/picture.h"
#include "engine/display/text.h"

namespace rojalia {

/// A figure on a plate at the top right of the screen.
class Contador : public engine::Group {
 public:
  struct Aspecto {
    engine::SizedPicture placa;
    /// In screen units from the screen's top right corner.
    engine::Vec2 centroPlaca;
    engine::Vec2 centroCifra;
  };

  static constexpr double kTamLetra = 35;
  static constexpr Aspecto kRecursos{
      {"imagenes/gameplay/recursos.png", {223, 83}}, {-80, 18}, {-72, 18.5}};
  static constexpr Aspecto kVidas{
      {"imagenes/gameplay/vida.png", {174, 75}}, {-28, 18.8}, {-20, 18.5}};

  /// It places itself, in a group that has the screen's coordinates.
  Contador(engine::Stage& stage, const Aspecto& aspecto, double tamLetra = kTamLetra);

  /// Rounds down.
  void mostrar(double cantidad);

 private:
  engine::Text* cifra_;
};

}  // namespace rojalia

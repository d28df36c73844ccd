#pragma once

#include <array>
#include <optional>

#include "engine/display/picture.h"
#include "game/common/bocadillo.h"
#include "game/common/idioma.h"
#include "game/content/info_tutorial.h"

namespace rojalia {

/// Where a hand points.
enum class Sentido { Izquierda, Derecha, Arriba };

/// The sizes that a step of a tutorial sets. Those it leaves out stay as they were.
struct MedidasPaso {
  std::optional<double> anchoCuadro;
  std::optional<double> altoCuadro;
  std::optional<double> altoBocadillo;
  std::optional<double> tamTextoBocadillo;
};

/// What both tutorials are shown with: a veil, the mascots' speech bubble, an info box and the
/// pointing hands. Each tutorial places the box and the hands, and may move them to other layers.
/// They all belong to the layers, and go with them.
class Presentador {
 public:
  /// The veil and the bubble go into `capaPantalla`, whose origin is the top left corner of a
  /// screen of `pantalla` units. The box and the hands go into `capaNotas`, which may be the same.
  Presentador(engine::Group& capaPantalla, engine::Vec2 pantalla, engine::Group& capaNotas,
              Idioma idioma);

  /// Transparent until `oscurecer`, and without handlers.
  [[nodiscard]] engine::Rectangle& velo() const { return velo_; }
  [[nodiscard]] Cuadro& cuadro() const { return cuadro_; }
  /// Hidden at first.
  [[nodiscard]] engine::Picture& mano(Sentido sentido) const;

  void oscurecer(double alfa) { velo_.setFill(engine::kBlack.faded(alfa)); }
  void ocultarManos();
  /// Comes before `mostrar`, which wraps its text to the width of that moment.
  void ajustar(const MedidasPaso& medidas);
  /// Shows either the bubble or the box.
  void mostrar(const infoTutorial::Entrada& entrada);

 private:
  Idioma idioma_;
  engine::Rectangle& velo_;
  Bocadillo& bocadillo_;
  Cuadro& cuadro_;
  std::array<engine::Picture*, 3> manos_;
};

}  // namespace rojalia

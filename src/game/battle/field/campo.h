#pragma once

#include <vector>

#include "engine/display/group.h"
#include "engine/display/picture.h"
#include "game/battle/field/encuadre.h"
#include "game/content/info_nivel.h"

namespace rojalia {

/// Shows what is drawn in design pixels at its size on the screen: the HUD and the rings.
inline constexpr double kEscalaInterfaz = 480.0 / 2048;

inline constexpr engine::SizedPicture kExclamacion{"imagenes/gameplay/exclamacion.png", {183, 181}};
inline constexpr double kEscalaExclamacion = 0.75;

/// The battlefield: the background and the groups that everything in the world is drawn in. All
/// but the last share the background's coordinates.
class Campo {
 public:
  Campo(engine::Group& vista, const InfoNivel& nivel);

  [[nodiscard]] engine::Vec2 tamanio() const { return {nivel_.fondoW, nivel_.fondoH}; }
  /// Holds all the others, which follow from back to front.
  [[nodiscard]] engine::Group& grupoMundo() const { return grupoMundo_; }
  [[nodiscard]] engine::Group& grupoFondo() const { return grupoFondo_; }
  /// The depth layers of slots, towers and enemies, numbered from 1 at the back.
  [[nodiscard]] engine::Group& capa(int numero) const { return *grupoCapas_.at(desdeUno(numero)); }
  [[nodiscard]] int numCapas() const { return static_cast<int>(grupoCapas_.size()); }
  [[nodiscard]] engine::Group& grupoProyectiles() const { return grupoProyectiles_; }
  [[nodiscard]] engine::Group& grupoAlcance() const { return grupoAlcance_; }
  /// In design pixels, whatever the zoom.
  [[nodiscard]] engine::Group& menuBotones() const { return menuBotones_; }

  /// Whether a drop that lands here leaves no splash.
  [[nodiscard]] bool dentroDeZona(engine::Vec2 punto) const;

  void encuadrar(const Encuadre& encuadre);
  void quitarExclamaciones() { exclamaciones_.removeChildren(); }

 private:
  void montarFondo();
  void montarCapas();

  const InfoNivel& nivel_;
  engine::Group& escalaMundo_;
  engine::Group& grupoMundo_ = escalaMundo_.add();
  engine::Group& grupoFondo_ = grupoMundo_.add();
  engine::Group& exclamaciones_ = grupoFondo_.add();
  engine::Group& contenedorCapas_ = grupoMundo_.add();
  engine::Group& grupoProyectiles_ = grupoMundo_.add();
  engine::Group& grupoAlcance_ = grupoMundo_.add();
  engine::Group& menuBotones_ = grupoMundo_.add();
  std::vector<engine::Group*> grupoCapas_;
};

}  // namespace rojalia

#pragma once

#include <cstddef>
#include <variant>

#include "game/battle/tutorial/focos.h"
#include "game/battle/tutorial/obra_guiada.h"

namespace rojalia {

/// The script is written for this level's slots and waves.
inline constexpr int kNivelDelTutorial = 1;

/// The first battle's tutorial. It lies over the field and the HUD, takes all their input and runs
/// the wave clock, one step of the script for each line, until it removes itself.
class Tutorial : public engine::Group {
 public:
  /// What it shows and drives.
  struct Piezas {
    const InfoNivel& nivel;
    const Campo& campo;
    const Encuadre& encuadre;
    const Marcador& marcador;
    const RelojBatalla& reloj;
    Oleadas& oleadas;
    Defensa& defensa;
    MenuTorres& menuTorres;
    SonidoBatalla& sonido;
    engine::Node& btnEmpezar;
  };

  Tutorial(engine::Stage& stage, const Piezas& piezas, Idioma idioma);

  Aviso<> alTerminar;

 private:
  void siguientePaso();
  void mostrarPaso();
  void terminar();

  void hacer(std::monostate /*nada*/) {}
  void hacer(guion::Foco foco);
  void hacer(const guion::Obra& obra);
  void hacer(guion::Empezar /*empezar*/);
  void hacer(guion::Bloque bloque);

  /// From here until `reanudar`, a tap on the veil does nothing.
  void detener();
  void reanudar();
  void armarVelo();

  const RelojBatalla& reloj_;
  Oleadas& oleadas_;
  SonidoBatalla& sonido_;
  engine::Handle<engine::Node> btnEmpezar_;
  CapasTutorial& capas_;
  Focos focos_;
  ObraGuiada obra_;
  std::size_t etapa_ = 1;
  std::size_t entrada_ = 1;
};

}  // namespace rojalia

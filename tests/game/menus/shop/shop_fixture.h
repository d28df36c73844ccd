#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>

#include "support/fake_app_store.h"
#include "support/menu_taps.h"
#include "support/store_fixture.h"

namespace rojalia {

/// The main menu of a phone, whose app store and player store the test has a hand in.
class ShopFixture : public StoreFixture {
 protected:
  /// Long enough for a drag to end in a snap, and for the snap to end.
  static constexpr double kReposoMs = 1100;

  struct Guardado {
    std::string_view dato;
    int valor;
  };

  void arrancar(std::initializer_list<Guardado> datos = {}, RigOptions opciones = {}) {
    opciones.documents = documentos;
    if (opciones.platform != engine::Platform::Desktop) opciones.appStore = &tienda;
    rig.emplace(opciones);
    for (const auto& [dato, valor] : datos) {
      sql(fmt::format("UPDATE datosJugador SET valor = {} WHERE dato = '{}'", valor, dato));
    }
    rig->openMenu();
  }

  /// From now on this row of the player store cannot be written.
  void averiar(std::string_view dato) {
    sql(
        fmt::format("CREATE TRIGGER averia BEFORE UPDATE ON datosJugador WHEN NEW.dato = '{}' "
                    "BEGIN SELECT RAISE(ABORT, 'disk full'); END",
                    dato));
  }
  void reparar() { sql("DROP TRIGGER averia"); }

  /// Taps these of the tablet's buttons, one after the other.
  void pulsar(std::initializer_list<std::string_view> botones) {
    for (const std::string_view boton : botones) {
      tapPicture(*rig, fmt::format("tpad/botones/{}.png", boton));
    }
  }
  void aceptar() { tapPicture(*rig, "tpad/tick.png"); }

  void abrirTorres() {
    tapPicture(*rig, "minitpad");
    pulsar({"upgrades"});
  }
  void abrirTorre(std::string_view boton) {
    abrirTorres();
    pulsar({boton});
    rig->wait(kReposoMs);
  }

  /// Drags the carousel on by this many items, and lifts the finger once it is still.
  void arrastrar(double articulos) {
    constexpr double kPaso = 742.676;
    const Vec2 centro = rig->servicios().layout.centro;
    const Vec2 meta =
        centro - Vec2{articulos * kPaso * rig->servicios().layout.contenidoPorDisenoX, 0};
    rig->touch(engine::TouchPhase::Began, centro);
    rig->touch(engine::TouchPhase::Moved, meta);
    rig->wait(300);
    rig->touch(engine::TouchPhase::Ended, meta);
  }
  void pasar(double articulos) {
    arrastrar(articulos);
    rig->wait(kReposoMs);
  }

  /// How far right of the middle of the screen a picture is, in content units.
  double desvio(std::string_view imagen) {
    return rig->picture(imagen).boundsOnStage().centre().x - rig->servicios().layout.centro.x;
  }
  bool centrado(std::string_view imagen) { return std::abs(desvio(imagen)) < 0.01; }

  FakeAppStore tienda;
  std::optional<Rig> rig;
};

}  // namespace rojalia

/*
 * Drives two corner buttons with simulated touches and checks what is heard, what is run and how
 * large the button is drawn, for each screen's variant. Pantalla builds the buttons on a test rig
 * and merges sounds and actions into one list. Every call of tocar or recoger hands over that list
 * and empties it, so a check sees just what happened since the last one. Time passes when a test
 * asks the rig to wait, which is how delayed actions and bounces are told from immediate ones.
 */
#include <gmock/gmock.h>

#include "game/menus/toolkit/botones_esquina.h"
#include "support/rig.h"

namespace rojalia {
namespace {

using enum engine::TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;
using Sucesos = std::vector<std::string>;

/// Two buttons on a background, and a record of their sounds and actions in order.
struct Pantalla {
  explicit Pantalla(const Variante& variante, const RigOptions& opciones = {})
      : rig(opciones), botonera(variante, rig.mixer(), rig.device()) {
    crearFondoOverlay(vista, botonera, 1);
  }

  // Returns what this touch caused, together with anything left uncollected before it.
  Sucesos tocar(engine::TouchPhase fase, Vec2 punto) {
    rig.touch(fase, punto);
    return recoger();
  }

  Sucesos recoger() {
    anotarSonidos();
    return std::exchange(sucesos, {});
  }

  // Moves the sounds played since the last call to the end of the list.
  void anotarSonidos() {
    for (const std::string& sonido : rig.mixer().takePlayed()) sucesos.push_back(sonido);
  }

  // The sounds played so far are noted before the action's name, which keeps the true order:
  // "salir" before "soltar.wav" means that the action ran first. The lambda holds this, so a
  // Pantalla must stay where it was built.
  Accion anotar(const std::string& nombre) {
    return [this, nombre] {
      anotarSonidos();
      sucesos.push_back(nombre);
    };
  }

  // The order of the members matters, as they are initialised from top to bottom: the rig and the
  // botonera have to exist before the buttons that use them.
  Rig rig;
  Botonera botonera;
  Sucesos sucesos;
  engine::Group& vista = rig.stage().root().add();
  Lienzo& lienzo = vista.add<Lienzo>(Ajuste::Alto);
  Boton& atras = crearBotonAtras(lienzo, botonera, anotar("atras"));
  Boton& salir = crearBotonSalir(lienzo, botonera, anotar("salir"));
  // Taken while the button is at rest, so the point stays the same when a press shrinks it.
  Vec2 enAtras = atras.boundsOnStage().centre();
  Vec2 enSalir = salir.boundsOnStage().centre();
  Vec2 enFondo = rig.servicios().layout.centro;
};

TEST(Botonera, EachScreenReleasesItsButtonsInItsOwnWay) {
  struct Caso {
    const char* pantalla;
    Variante variante;
    Sucesos alSoltar;
    // What arrives in the wait of 100 after the release; for "pausa" that is the action itself.
    Sucesos despues;
    Sucesos alCancelar;
    // Whether the button is still larger than its normal size after that wait.
    bool rebota = false;
  };
  const Sucesos normal{"soltar.wav", "salir"};
  for (const Caso& caso : std::vector<Caso>{
           {"principal", kVariantePrincipal, normal, {}, normal},
           {"niveles", kVarianteNiveles, normal},
           {"tpad", kVarianteTpad, normal},
           {"tienda", kVarianteTienda, normal, {}, {}, true},
           {"pausa", kVariantePausa, {"soltar.wav"}, {"salir"}},
           {"fin", kVarianteFinPartida, {"salir", "soltar.wav"}},
       }) {
    SCOPED_TRACE(caso.pantalla);
    Pantalla p(caso.variante);
    EXPECT_THAT(p.tocar(Began, p.enSalir), ElementsAre("hundir.wav"));
    // A finger that moves by 2 is still on the button: no sound, and it stays pressed at 0.9.
    EXPECT_THAT(p.tocar(Moved, p.enSalir + Vec2{2, 0}), IsEmpty());
    EXPECT_EQ(p.salir.scale().x, 0.9);
    EXPECT_EQ(p.tocar(Ended, p.enSalir), caso.alSoltar);
    EXPECT_EQ(p.salir.scale().x, 1);

    p.rig.wait(100);
    EXPECT_EQ(p.recoger(), caso.despues);
    EXPECT_EQ(p.salir.scale().x > 1, caso.rebota);
    p.rig.wait(300);
    EXPECT_EQ(p.salir.scale(), engine::uniform(1));

    // The result is dropped on purpose: the call empties the list, so the next one returns the
    // effects of the cancel alone.
    p.tocar(Began, p.enSalir);
    EXPECT_EQ(p.tocar(Cancelled, p.enSalir), caso.alCancelar);
    // Where the cancel brings no events, as with "tienda", the button also stays pressed.
    EXPECT_EQ(p.salir.scale().x, caso.alCancelar.empty() ? 0.9 : 1);
  }
}

TEST(Botonera, OnlyTheButtonUnderTheLiftedFingerActs) {
  Pantalla p(kVarianteNiveles);
  p.tocar(Began, p.enSalir);
  // Leaving the button releases it with its sound but without its action.
  EXPECT_THAT(p.tocar(Moved, p.enFondo), ElementsAre("soltar.wav"));
  EXPECT_EQ(p.salir.scale().x, 1);
  EXPECT_THAT(p.tocar(Ended, p.enFondo), IsEmpty());

  EXPECT_THAT(p.tocar(Began, p.enFondo), IsEmpty());
  // A touch that began on the background presses the button it slides onto.
  EXPECT_THAT(p.tocar(Moved, p.enSalir), ElementsAre("hundir.wav"));
  p.tocar(Moved, p.enAtras);
  EXPECT_EQ(p.salir.scale().x, 1);
  EXPECT_THAT(p.tocar(Ended, p.enAtras), ElementsAre("soltar.wav", "atras"));
}

TEST(Botonera, SoundsTakeTheScreensChannelOrAndroidsMediaPlayer) {
  Pantalla principal(kVariantePrincipal);
  principal.rig.touch(Began, principal.enSalir);
  EXPECT_EQ(principal.rig.mixer().played().back().channel, 2);

  Pantalla android(kVariantePrincipal, {.platform = engine::Platform::Android});
  android.rig.touch(Began, android.enSalir);
  EXPECT_EQ(android.rig.mixer().played().back().channel, std::nullopt);
  // The press went through the rig directly and was not collected, so its sound heads this list.
  EXPECT_THAT(android.tocar(Ended, android.enSalir),
              ElementsAre("hundir.ogg", "soltar.ogg", "salir"));
}

TEST(Botonera, APageChangeBlocksThePageForGoodAndExitForAMoment) {
  Pantalla p(kVarianteTpad);
  bloquearBotones(p.atras, p.salir);
  // After 450 the exit button is still blocked and half transparent; after 50 more it acts again,
  // while atras stays blocked.
  p.rig.wait(450);
  p.rig.tap(p.salir);
  EXPECT_EQ(p.salir.alpha(), 0.5);
  p.rig.wait(50);
  p.rig.tap(p.atras);
  EXPECT_THAT(p.recoger(), IsEmpty());
  p.rig.tap(p.salir);
  EXPECT_THAT(p.recoger(), testing::Contains("salir"));
}

}  // namespace
}  // namespace rojalia

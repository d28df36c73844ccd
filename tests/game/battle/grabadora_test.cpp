/*
 * Works the wave recorder as its user would: it taps enemies in the palette, presses the control
 * circles and reads the text printed on the console. Ensayo wraps a battle in test mode and turns
 * path and entry numbers into taps. The tests compare the printed waves, feed them back to the
 * level reader, or check that nothing ends such a battle. A release is recorded with the ticks
 * since the one before it, so the ticks run between taps are the data under test.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "batalla.h"
#include "game/battle/recorder/paleta.h"
#include "game/content/lector_nivel.h"

namespace rojalia {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::SizeIs;

// The order must match that of the circles found in the battle's view, because tocar uses the
// position as an index.
enum class Mando { Resetear, Printar, Pausar, Siguiente };

class Ensayo : public Batalla {
 public:
  explicit Ensayo(int nivel = 1, Vec2 pixeles = {2560, 1440})
      : Batalla({.nivel = nivel, .test = true}, {.pixels = pixeles}, 1) {}

  /// The truck is entry 1 of path 7.
  void elegir(int camino, int entrada) {
    Paleta& paleta = *shown<Paleta>(rig.stage().root()).at(0);
    // A path has six entries, and both numbers count from 1: path 4, entry 4 is sprite 6 * 3 + 3 =
    // 21, and the truck is sprite 36.
    rig.tap(*shown<engine::Sprite>(paleta).at(6 * desdeUno(camino) + desdeUno(entrada)));
  }

  void tocar(Mando mando) { rig.tap(*shown<engine::Circle>(juego.view()).at(indice(mando))); }
  // A tick takes ten frames in the recorder, against six in a battle at normal speed.
  void ticks(int cuantos) { rig.frames(10 * cuantos); }

  std::string printar() {
    // The console text keeps growing, so the old length marks where this print begins.
    const std::size_t antes = rig.console().size();
    tocar(Mando::Printar);
    return rig.console().substr(antes);
  }
};

TEST(Grabadora, PrintsTheReleasesWaveByWaveWithTheTicksBetweenThem) {
  Ensayo ensayo;
  EXPECT_THAT(ensayo.printar(), HasSubstr("frecuencias[1] \t= {  }\n"));
  ensayo.tocar(Mando::Resetear);
  ensayo.ticks(12);
  ensayo.elegir(1, 1);
  ensayo.elegir(4, 4);
  ensayo.ticks(20);
  // Space pauses and the Pausar circle resumes, so the 7 ticks between them do not count: the next
  // release is recorded as 20 + 10 = 30.
  ensayo.rig.press(engine::Key::Space);
  ensayo.ticks(7);
  ensayo.tocar(Mando::Pausar);
  ensayo.ticks(10);
  ensayo.elegir(5, 1);  // The level has four paths.
  ensayo.elegir(2, 6);

  ensayo.tocar(Mando::Siguiente);
  ensayo.elegir(1, 2);
  ensayo.ticks(3);
  // Drops what the second wave had so far and restarts its count, so that wave prints a single
  // enemy at 5 ticks. The first wave is kept.
  ensayo.tocar(Mando::Resetear);
  ensayo.ticks(5);
  ensayo.elegir(3, 5);

  // The reset clears the record and not the field: the dropped enemy is still among the five,
  // while the tap on path 5 released nobody.
  EXPECT_THAT(ensayo.juego.horda().pendientes(), SizeIs(5));
  EXPECT_EQ(ensayo.printar(),
            "\n"
            "infoNivel.oleadas.frecuencias[1] \t= { 12\t\t,0\t\t,30\t\t, }\n"
            "infoNivel.oleadas.tipos[1] \t\t= { \"cabezon\"\t,\"tirillas\"\t,\"tochado\"\t, }\n"
            "infoNivel.oleadas.colores[1] \t\t= { \"azulito\"\t,\"rosita\"\t,\"normal\"\t, }\n"
            "infoNivel.oleadas.niveles[1] \t\t= { 1\t\t,1\t\t,1\t\t, }\n"
            "infoNivel.oleadas.caminos[1] \t\t= { 1\t\t,4\t\t,2\t\t, }\n"
            "\n\n"
            "infoNivel.oleadas.frecuencias[2] \t= { 5\t\t, }\n"
            "infoNivel.oleadas.tipos[2] \t\t= { \"ciclado\"\t, }\n"
            "infoNivel.oleadas.colores[2] \t\t= { \"normal\"\t, }\n"
            "infoNivel.oleadas.niveles[2] \t\t= { 1\t\t, }\n"
            "infoNivel.oleadas.caminos[2] \t\t= { 3\t\t, }\n"
            "\n\n-------------\n\n");
}

TEST(Grabadora, PrintedWavesLoadWhenPastedIntoTheLevelFile) {
  Ensayo ensayo(4, {1024, 768});
  ensayo.ticks(2);
  ensayo.tocar(Mando::Resetear);
  ensayo.ticks(4);
  ensayo.elegir(6, 1);
  ensayo.tocar(Mando::Siguiente);
  ensayo.ticks(9);
  ensayo.elegir(7, 1);
  const std::string impreso = ensayo.printar();

  std::stringstream archivo;
  // The printed waves come after the level's own and replace the first two when read. The closing
  // dashes are cut off, as they are no assignment.
  archivo << std::ifstream(assetsFolder() / "niveles/nivel4.txt").rdbuf()
          << impreso.substr(0, impreso.find("---"));
  const InfoNivel nivel = leerNivel(archivo.str(), "nivel4.txt");
  EXPECT_THAT(nivel.oleadas.at(0).salidas, ElementsAre(FieldsAre(4, kCabezon, 6)));
  // 9 and not 13, because moving on to the next wave restarts the count.
  EXPECT_THAT(nivel.oleadas.at(1).salidas,
              ElementsAre(FieldsAre(9, TipoEnemigo{ClaseEnemigo::Camion, 1}, 7)));
}

TEST(Grabadora, IsNeverWonLostOrPausedAndStoresNothing) {
  Ensayo ensayo(4);
  Rig& rig = ensayo.rig;
  Marcador& marcador = ensayo.juego.marcador();
  const int monedas = rig.progreso().saldo(Divisa::Monedas);
  EXPECT_EQ(marcador.vidaJugador(), ensayo.juego.infoNivel().vidaTotal + 7777);
  EXPECT_FALSE(rig.showsPicture("start") || rig.showsPicture("exclamacion"));
  EXPECT_TRUE(buildTower(rig, 1, TipoTorre::Misil));
  rig.press(engine::Key::Back);

  // The truck, and then its cargo.
  ensayo.elegir(7, 1);
  ensayo.derribar(EnemigoRef(ensayo.juego.horda().pendientes().at(0)));
  rig.wait(5000);
  ensayo.ganar();
  EXPECT_GT(marcador.recursosActuales(), ensayo.juego.infoNivel().recursos + 17777 - 290);

  // Leaves a single life for the next enemy to take, so the counter reaches 0 and still no result
  // may open.
  marcador.restarVida(marcador.vidaJugador() - 1);
  ensayo.soltar(kTirillas, {5000, 0}, 60);
  rig.wait(4000);
  EXPECT_EQ(marcador.vidaJugador(), 0);
  EXPECT_EQ(rig.director().overlay(), nullptr);
  EXPECT_EQ(rig.progreso().saldo(Divisa::Monedas), monedas);
  EXPECT_EQ(rig.progreso().estrellas(), EstrellasNiveles{});
}

}  // namespace
}  // namespace rojalia

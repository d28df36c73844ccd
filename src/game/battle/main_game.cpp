/*
 * Assembles a battle and wires its pieces together. The constructor builds them all, connects what
 * every battle needs, and then sets up either the recorder, for a test, or the playable battle
 * with its HUD. From then on control runs through signals: the horde reports enemies that enter
 * and leave, the referee reports the decision, and the Start button sets off the waves. The
 * scene's own callbacks handle showing, hiding and keys.
 */
#include "game/battle/main_game.h"

#include <ostream>

#include "game/battle/hud/hud.h"
#include "game/battle/match/recompensa.h"
#include "game/battle/recorder/grabadora.h"
#include "game/battle/sprites/precarga.h"
#include "game/battle/tutorial/tutorial.h"

namespace rojalia {
namespace {

NivelesTorres cargarTorres(Progreso& progreso) {
  // The braces zero the levels before the loop fills in the stored ones.
  NivelesTorres niveles{};
  for (const TipoTorre tipo : kTiposTorre) niveles.at(indice(tipo)) = progreso.nivelTorre(tipo);
  return niveles;
}

}  // namespace

// The initialisers run in the order of the members' declaration, whatever the order here. The
// clock has no entry, but it is declared before the pieces that take a reference to it. The
// preload needs both the tower levels and the camera's scale, so those two come before it.
MainGame::MainGame(engine::Group& root, Servicios& servicios, const ParametrosPartida& partida)
    : Scene(root),
      partida_(partida),
      progreso_(servicios.progreso),
      idioma_(servicios.idioma),
      infoNivel_(servicios.contenido.nivel(partida.nivel)),
      nivelesTorres_(cargarTorres(servicios.progreso)),
      equipo_(servicios.device.facts()),
      campo_(view(), infoNivel_),
      camara_(campo_, servicios.layout.visible),
      caminos_(construirCaminos(infoNivel_)),
      imagenes_(engine::preload(root.stage(), imagenesDeBatalla(infoNivel_, nivelesTorres_),
                                encuadre().escalaFondo())),
      sprites_(servicios.contenido),
      efectos_(campo_, sprites_, reloj_, servicios.random),
      sonido_(view(), servicios.mixer, servicios.device.facts().platform, reloj_, servicios.random),
      ambiente_(view(), servicios.mixer, sonido_, reloj_),
      colisiones_(view()),
      horda_(campo_, sprites_, efectos_, colisiones_, reloj_, servicios.random, partida.dificultad),
      oleadas_(view(), infoNivel_.oleadas, horda_, reloj_),
      marcador_(recursosIniciales(infoNivel_, partida.dificultad), infoNivel_.vidaTotal),
      botin_(partida, infoNivel_, servicios.progreso),
      pausa_(partida, reloj_, servicios.navegador),
      arbitro_(view(), marcador_, botin_, sonido_, servicios.navegador, pausa_),
      arsenal_{.proyectiles{campo_.grupoProyectiles(), sprites_, reloj_},
               .impactos{campo_.grupoProyectiles(), horda_, colisiones_, sonido_, reloj_},
               .efectos = efectos_,
               .sonido = sonido_,
               .reloj = reloj_,
               .azar = servicios.random},
      defensa_(arsenal_, colisiones_, marcador_),
      menuTorres_(campo_, defensa_, marcador_, sonido_, nivelesTorres_) {
  servicios.device.keepAwake();
  sonido_.cargarAudioPartida(partida.nivel);
  defensa_.crearHuecos(infoNivel_, campo_, sprites_);
  menuTorres_.activar(view());
  // Both kinds of battle need this link, so it is made before they part ways.
  conectarCampo();
  if (partida.test) {
    montarGrabadora(servicios.consola);
  } else {
    montarPartida(servicios.consola);
  }
}

void MainGame::didShow() {
  // The tutorial waits until the scene is shown; by then the constructor has made the HUD whose
  // Start button it needs.
  comprobarTutorial();
  camara_.activarZoom();
}

void MainGame::willHide() {
  reloj_.terminar();
  colisiones_.terminar();
  sonido_.pararMusica();
  ambiente_.callar();
}

bool MainGame::onKey(const engine::KeyEvent& tecla) {
  if (equipo_.hearsBack(tecla)) {
    teclaAtras();
    return true;
  }
  // Only a test battle has a recorder, so in a normal one Space is left unhandled.
  if (grabadora_ == nullptr || tecla.key != engine::Key::Space) return false;
  // The recorder acts on the release alone, so one stroke counts once, but the press is reported
  // as handled too.
  if (!tecla.pressed) grabadora_->pausarTest();
  return true;
}

/// What an enemy's going means to the towers and the score.
void MainGame::conectarCampo() {
  horda_.alRetirar.escuchar([this](const RegistroEnemigo& enemigo, Baja baja) {
    // The towers let go of the enemy before the score is touched, because anotar may take the last
    // life and end the battle on the spot.
    defensa_.olvidar(enemigo);
    arbitro_.anotar(enemigo, baja);
  });
}

void MainGame::montarPartida(std::ostream& consola) {
  consola << "CARGANDO ENEMIGOS\n";
  // The waves are loaded here, ahead of the Start button that calls prepararOleada.
  oleadas_.cargarOleadas(caminos_);
  conectarPartida();
  construirMenu();
}

/// The motor and the laughs, the pause and the end of the battle.
void MainGame::conectarPartida() {
  horda_.alEntrar.escuchar(
      [this](const RegistroEnemigo& enemigo) { ambiente_.entra(enemigo.tipo()); });
  horda_.alRetirar.escuchar(
      [this](const RegistroEnemigo& enemigo, Baja /*baja*/) { ambiente_.sale(enemigo.tipo()); });
  // The enemies are hidden only during a pause; when the battle is decided they stay in sight and
  // just the motor stops.
  pausa_.alCambiar.escuchar([this](bool enPausa) {
    horda_.setVisible(!enPausa);
    ambiente_.setMotorEnPausa(enPausa);
  });
  horda_.alAgotarse.escuchar([this] { arbitro_.partidaGanada(); });
  arbitro_.alDecidir.escuchar([this] {
    // Once this is set, neither the pause button nor the back key can bring up the pause overlay
    // over the result.
    pausa_.prohibir();
    ambiente_.setMotorEnPausa(true);
    menuTorres_.cerrar();
  });
}

void MainGame::construirMenu() {
  hud_ = &view().add<Hud>(idioma_, marcador_, oleadas_, pausa_, reloj_, sonido_);
  hud_->alEmpezar.escuchar([this] {
    campo_.quitarExclamaciones();
    // Coins for time are counted from the tap on Start, so waiting before it earns nothing.
    botin_.contarMonedasTiempo(view(), reloj_);
    oleadas_.prepararOleada();
  });
}

void MainGame::comprobarTutorial() {
  // A test battle has no HUD, so it must leave here, before hud_ is dereferenced below.
  if (partida_.test || partida_.nivel != kNivelDelTutorial) return;
  if (progreso_.tutorial() != FaseTutorial::Batalla) return;
  const Tutorial::Piezas piezas{.nivel = infoNivel_,
                                .campo = campo_,
                                .encuadre = encuadre(),
                                .marcador = marcador_,
                                .reloj = reloj_,
                                .oleadas = oleadas_,
                                .defensa = defensa_,
                                .menuTorres = menuTorres_,
                                .sonido = sonido_,
                                .btnEmpezar = *hud_->btnEmpezar()};
  view().add<Tutorial>(piezas, idioma_).alTerminar.escuchar([this] {
    // Storing the phase makes the check above fail next time, so a finished tutorial does not come
    // back.
    progreso_.guardarTutorial(FaseTutorial::Terminado);
  });
}

void MainGame::montarGrabadora(std::ostream& consola) {
  campo_.quitarExclamaciones();
  pausa_.prohibir();
  // The enemies that escape still cost lives through conectarCampo. Giving up the decision
  // beforehand keeps the recording from ending in a defeat when they reach 0.
  arbitro_.renunciar();
  grabadora_ = &view().add<Grabadora>(infoNivel_, horda_, sprites_, marcador_, consola);
}

}  // namespace rojalia

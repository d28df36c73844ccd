#include "campania.h"

#include <fmt/format.h>

#include <stdexcept>

#include "game/content/datos_info.h"
#include "game/menus/niveles/menu_niveles.h"
#include "game/menus/principal/menu_principal.h"
#include "support/battle_taps.h"
#include "support/menu_taps.h"
#include "support/tutorial_taps.h"

namespace rojalia {
namespace {

/// The last level that the shop sells for coins.
constexpr int kUltimoNivelEnMonedas = 4;
/// Long enough for the carousel to come to rest on the crate for sale.
constexpr double kCarruselMs = 1100 + 4 * 300;
constexpr double kCompraMs = 1600;

/// The tab of each tower type in the shop, by `indice`.
constexpr std::array<std::string_view, kTiposTorre.size()> kPestanas{"metralleta", "chorro", "area",
                                                                     "mortero", "lanzamisiles"};

/// The next level of a type that the coins pay for, the cheapest first.
std::optional<TipoTorre> siguienteCompra(Rig& rig) {
  std::optional<TipoTorre> elegida;
  int menor = rig.progreso().saldo(Divisa::Monedas) + 1;
  for (const TipoTorre tipo : kTiposTorre) {
    const int nivel = rig.progreso().nivelTorre(tipo) + 1;
    if (nivel > kUltimoNivelEnMonedas) continue;
    const Importe precio = datosInfo::torre(tipo).articulos.at(desdeUno(nivel - 1)).precio;
    if (precio.divisa == Divisa::Monedas && precio.cantidad < menor) {
      menor = precio.cantidad;
      elegida = tipo;
    }
  }
  return elegida;
}

/// From the main menu through the shop and back, buying whatever the coins reach.
void comprar(Rig& rig) {
  while (const std::optional<TipoTorre> tipo = siguienteCompra(rig)) {
    const int antes = rig.progreso().nivelTorre(*tipo);
    tapPicture(rig, "principal/minitpad");
    tapPicture(rig, "tpad/botones/upgrades.png");
    tapPicture(rig, fmt::format("tpad/botones/{}.png", kPestanas.at(indice(*tipo))));
    rig.wait(kCarruselMs);
    tapPicture(rig, "tpad/botones/comprar.png");
    tapPicture(rig, "tpad/tick.png");
    rig.wait(kCompraMs);
    if (rig.progreso().nivelTorre(*tipo) != antes + 1) {
      throw std::runtime_error(
          fmt::format("the shop did not sell {} level {}", clave(*tipo), antes + 1));
    }
    tapPicture(rig, "tpad/botones/salir.png");
    rig.waitFor<MenuPrincipal>();
  }
}

/// From the result of a battle to the main menu.
void salirAlMenu(Rig& rig) {
  tapText(rig, rig.servicios().idioma.elegir({"Salir", "Exit"}));
  rig.waitFor<MenuNiveles>();
  tapPicture(rig, "tpad/botones/salir.png");
  rig.waitFor<MenuPrincipal>();
}

/// Plays the battle that is shown, or about to be, and reads the result as the player sees it.
Linea jugarYLeer(Rig& rig, Linea linea, const Estilo& estilo, long& frames) {
  const int monedas = rig.progreso().saldo(Divisa::Monedas);
  linea.resultado = jugarBatalla(rig, estilo);
  linea.resultado.frames = frames;
  linea.monedas = rig.progreso().saldo(Divisa::Monedas) - monedas;
  if (linea.resultado.ganada) {
    linea.estrellas = rig.progreso().estrellas().at(desdeUno(linea.nivel));
  }
  rig.betweenFrames({});
  return linea;
}

}  // namespace

std::vector<Linea> jugarCampania(std::uint64_t semilla, const AlJugar& alJugar) {
  Rig rig({.seed = semilla, .tutorial = std::nullopt});
  rig.juego().arrancar();
  rig.waitFor<MenuPrincipal>();
  followTutorial(rig);

  std::vector<Linea> lineas;
  for (int nivel = 1; nivel <= kNumNiveles; ++nivel) {
    for (int intento = 1; intento <= 2; ++intento) {
      const Linea linea{
          .nivel = nivel, .modo = "normal", .intento = intento, .propios = nivelesPropios(rig)};
      long frames = 0;
      contarFrames(rig, frames);
      openWorld(rig, mundoDe(nivel));
      enterLevel(rig, {.nivel = nivel});
      if (rig.progreso().tutorial() == FaseTutorial::Batalla) {
        // The guided start of level 1 builds its own towers.
        followTutorial(rig);
      }
      lineas.push_back(jugarYLeer(rig, linea, {}, frames));
      alJugar(lineas.back());
      salirAlMenu(rig);
      comprar(rig);
      if (lineas.back().resultado.ganada) break;
    }
    if (!lineas.back().resultado.ganada) break;
  }
  return lineas;
}

Linea probarNivel(int nivel, const Prueba& prueba, std::uint64_t semilla) {
  Rig rig({.seed = semilla});
  const int ganados = prueba.dificultad == Dificultad::Experto ? nivel : nivel - 1;
  bool guardado = true;
  for (int antes = 1; antes <= ganados; ++antes) {
    guardado = rig.progreso().guardarVictoria(antes, {.estrellas = kEstrellasNormal}) && guardado;
  }
  for (const TipoTorre tipo : kTiposTorre) {
    const int propio = prueba.propios.at(indice(tipo));
    if (propio <= 1) continue;
    guardado = rig.progreso().comprarNivelTorre(tipo, propio, {Divisa::Monedas, 0}) ==
                   ResultadoCompra::Comprado &&
               guardado;
  }
  if (!guardado) throw std::runtime_error("the store for the battle could not be written");
  rig.openMenu();
  openWorld(rig, mundoDe(nivel));
  long frames = 0;
  contarFrames(rig, frames);
  enterLevel(rig, {.nivel = nivel, .dificultad = prueba.dificultad});
  const Linea linea{.nivel = nivel,
                    .modo = prueba.modo,
                    .dificultad = prueba.dificultad,
                    .propios = nivelesPropios(rig)};
  return jugarYLeer(rig, linea, prueba.estilo, frames);
}

}  // namespace rojalia

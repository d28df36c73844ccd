/*
 * Runs the tablet menu as a cycle of pages. `montarTpad` builds the frame and leads to `encender`,
 * which puts up the scenery and the first page. From then on `mostrarPagina` replaces the group in
 * `pagina_` and fills it with buttons. Changes of page and the way to the shop pass through
 * `dejarPagina`, which fades the page out before what follows. A locked tower's button opens a
 * dialog, and a purchase there relinks it to the shop.
 */
#include "game/menus/shop/menu_tpad.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "game/menus/shop/botones_tpad.h"
#include "game/menus/shop/tableta.h"
#include "game/menus/toolkit/botones_esquina.h"
#include "game/menus/toolkit/dialogo.h"
#include "game/menus/toolkit/transiciones.h"

namespace rojalia {
namespace {

constexpr engine::SizedPicture kCristal{"imagenes/tpad/semitransparente.png", {1286, 984}};
/// In device pixels to a design pixel.
constexpr double kEscalaInicial = 0.4;
constexpr double kZoomMs = 400;
constexpr double kSalidaPaginaMs = 500;

/// In coins, in the order of `kTiposTorre`. The machine gun is never locked.
constexpr std::array<int, kTiposTorre.size()> kPreciosDesbloqueo{0, 300, 400, 500, 700};
constexpr engine::TextStyle kLetraDesbloqueo{
    .size = 70, .color = {1, 1, 0}, .font = engine::Font::SystemBold};

/// The tower and then the price go into it.
struct TextoDesbloqueo {
  // Chosen at run time, so the compiler can't check it against its arguments: both languages need
  // two fields.
  std::string_view formato;
  engine::Placement lugar;
};
/// The Spanish names the tower by its key, and its lines begin with blanks that the shift makes up
/// for. The English takes three lines, so that the longest name fits the panel.
constexpr Bilingue<TextoDesbloqueo> kTextoDesbloqueo{
    {"   Desbloquear tienda \n     de {} por {}", {.at = {-42, 0}}},
    {"Unlock the\n{} shop\nfor {}", {}}};
/// As the English captions and tutorial call them, in the order of `kTiposTorre`.
constexpr std::array<std::string_view, kTiposTorre.size()> kNombresIngleses{
    "tommy gun", "tomato jet", "scatterer", "cannon", "launcher"};

Importe precioDesbloqueo(TipoTorre tipo) {
  return {Divisa::Monedas, kPreciosDesbloqueo.at(indice(tipo))};
}

}  // namespace

MenuTpad::MenuTpad(engine::Group& root, Servicios& servicios, BarraSuperior& barra,
                   PaginaTpad pagina)
    : Scene(root),
      pantallas_(servicios, barra),
      progreso_(servicios.progreso),
      barra_(barra),
      idioma_(servicios.idioma),
      paginaInicial_(pagina),
      escalaInicial_(kEscalaInicial * servicios.layout.disenoPorPixelX),
      botonera_(kVarianteTpad, servicios.mixer, servicios.device),
      esquinas_(view().add<Lienzo>(Ajuste::Alto)),
      atras_(crearBotonAtras(esquinas_, botonera_, [this] { volverSecciones(); })),
      salir_(crearBotonSalir(esquinas_, botonera_, [this] { pantallas_.salir(); })),
      tableta_(crearTableta(view(), botonera_)) {
  // Both corner buttons stay hidden until the tablet is up. `mostrarPagina` decides on the back
  // one; `montarTpad` shows the exit and `encender` arms it.
  atras_.setVisible(false);
  salir_.setVisible(false);
  salir_.desarmar();
}

void MenuTpad::montarTpad() {
  salir_.setVisible(true);
  engine::Group& marco = tableta_.add();
  marco.add<engine::Picture>(kCristal);
  marco.add<engine::Picture>(kMarcoTableta);
  if (paginaInicial_ == PaginaTpad::Secciones) {
    // The first page waits for the end of the zoom. With `disenoPorPixelX` at 1.5, the frame grows
    // from 0.4 * 1.5 = 0.6.
    brotar(marco, escalaInicial_, kZoomMs, [this] { encender(); });
  } else {
    encender();
  }
}

void MenuTpad::encender() {
  escenario_ = mostrarEscenario(tableta_, EscenarioTableta::Torres);
  salir_.armar();
  mostrarPagina(paginaInicial_);
}

void MenuTpad::mostrarPagina(PaginaTpad pagina) {
  if (pagina_) pagina_->remove();
  // The new group has to be in `pagina_` before the switch, since the functions called there fill
  // `*pagina_`.
  pagina_ = tableta_.add();
  atras_.setVisible(pagina != PaginaTpad::Secciones);
  // Undoes the disarming in `dejarPagina`.
  atras_.armar();
  switch (pagina) {
    case PaginaTpad::Secciones: return mostrarSecciones();
    case PaginaTpad::Torres: return mostrarTorres();
    case PaginaTpad::Packs: return mostrarPacks();
  }
}

void MenuTpad::mostrarSecciones() {
  for (const PaginaTpad destino : {PaginaTpad::Torres, PaginaTpad::Packs}) {
    Boton& boton = crearBotonSeccion(*pagina_, botonera_, destino);
    boton.setAccion([this, destino] { irAPagina(destino); });
  }
}

void MenuTpad::mostrarTorres() {
  for (const TipoTorre tipo : kTiposTorre) {
    Boton& boton = crearBotonPestana(*pagina_, botonera_, idioma_, tipo);
    // Level 1 is what an unlock buys, so a level above 0 means open. `Metralleta` is let through
    // by type, whatever level is stored.
    if (tipo == TipoTorre::Metralleta || progreso_.nivelTorre(tipo) > 0) {
      enlazarConTienda(boton, tipo);
    } else {
      boton.imagen().setGreyscale(true);
      boton.setAccion([this, &boton, tipo] { confirmarDesbloqueo(boton, tipo); });
    }
  }
}

void MenuTpad::mostrarPacks() {
  for (const Divisa divisa : kDivisas) {
    enlazarConTienda(crearBotonPestana(*pagina_, botonera_, idioma_, divisa), divisa);
  }
}

void MenuTpad::dejarPagina(Accion despues) {
  // Disarmed until the next `mostrarPagina`, so that a second tap during the 500 ms fade doesn't
  // start another change of page.
  atras_.desarmar();
  bloquearBotones(*pagina_, salir_);
  desaparecer(*pagina_, kSalidaPaginaMs, std::move(despues));
}

void MenuTpad::irAPagina(PaginaTpad pagina) {
  dejarPagina([this, pagina] { mostrarPagina(pagina); });
}

void MenuTpad::volverSecciones() {
  atras_.setVisible(false);
  irAPagina(PaginaTpad::Secciones);
}

void MenuTpad::enlazarConTienda(Boton& boton, const PestanaTienda& pestana) {
  // The button may come from the locked state after an unlock, so its grey is cleared and the
  // action that opened the dialog is replaced.
  boton.imagen().setGreyscale(false);
  boton.setAccion([this, pestana] {
    // The scenery goes only on the way to the shop; between pages it stays. It fades alongside the
    // page, and the shop opens when the page's fade ends.
    desaparecer(*escenario_, kSalidaPaginaMs);
    dejarPagina([this, pestana] { pantallas_.abrirTienda(pestana); });
  });
}

void MenuTpad::confirmarDesbloqueo(Boton& boton, TipoTorre tipo) {
  auto& dialogo = view().add<Dialogo>(botonera_, kDialogoDesbloqueo);
  const TextoDesbloqueo texto = idioma_.elegir(kTextoDesbloqueo);
  const std::string_view nombre =
      idioma_.esEspanol() ? clave(tipo) : kNombresIngleses.at(indice(tipo));
  // For `Mortero` in English the three lines read "Unlock the", "cannon shop" and "for 500".
  dialogo.mensaje().place<engine::Text>(
      texto.lugar,
      fmt::format(fmt::runtime(texto.formato), nombre, precioDesbloqueo(tipo).cantidad),
      kLetraDesbloqueo);
  dialogo.alAceptar([this, &dialogo, &boton, tipo] {
    // A failed purchase leaves the dialog open and the button locked.
    if (!pagarDesbloqueo(tipo)) return;
    enlazarConTienda(boton, tipo);
    dialogo.cerrar();
  });
}

bool MenuTpad::pagarDesbloqueo(TipoTorre tipo) {
  const Importe precio = precioDesbloqueo(tipo);
  if (progreso_.comprarNivelTorre(tipo, 1, precio) != ResultadoCompra::Comprado) return false;
  // The balance is read after the purchase, so the counter shows what is left.
  barra_.recolocarDatos(precio.divisa, progreso_.saldo(precio.divisa));
  return true;
}

}  // namespace rojalia

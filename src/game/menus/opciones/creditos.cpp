/*
 * Rolls a column of roles and names up the screen, then fades in two logos beneath its closing
 * line. reparto picks the roles for the ambito, escribir stacks them as text in one group, and
 * rodar moves that group as a whole. The distance of the roll is a constant that must match the
 * height of the stacked text. The screen does not close by itself: it waits for a tap on the veil.
 */
#include "game/menus/opciones/creditos.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/display/text.h"
#include "game/menus/toolkit/transiciones.h"

namespace rojalia {
namespace {

using engine::Picture;
using engine::SizedPicture;
using engine::Text;

struct Papel {
  Bilingue<> titulo;
  std::vector<std::string_view> nombres;
};

// The menu credits list supervision and testing; the other ones have marketing instead and one
// more entry in the thanks. The views may outlive the call because they point to string literals.
std::vector<Papel> reparto(Ambito ambito) {
  constexpr std::string_view kEquipo = "Equipo Rojalia";
  const Papel programacion{{"Arquitectura y programación", "Architecture and programming"},
                           {kEquipo}};
  const Papel arte{{"Arte y diseño", "Art and design"}, {kEquipo}};
  const Papel sonido{{"Música y Efectos de sonido", "Music/SFX"},
                     {kEquipo, "FluidSynth", "MuseScore General"}};
  const Papel supervision{{"Supervisión y Marketing", "Marketing and Supervision"}, {"Rubica"}};
  const Papel marketing{{"Marketing", "Marketing"}, {"Rubica"}};
  const Papel calidad{{"Testing y calidad", "Quality and Testing"}, {"Rubico"}};
  const Papel traduccion{{"Traducciones", "Translation"}, {"Rubico", "Rubica"}};
  Papel gracias{{"Agradecimientos", "Special Thanks"},
                {"SDL", "Box2D", "SQLite", "{fmt}", "JSON for Modern C++", "CLI11", "Blender",
                 "Quicksand", "Leckerli One"}};

  if (ambito == Ambito::Menu) {
    return {programacion, arte, sonido, supervision, calidad, traduccion, gracias};
  }
  gracias.nombres.emplace_back("GoogleTest");
  return {programacion, arte, sonido, marketing, traduccion, gracias};
}

constexpr Bilingue<> kCierre{"Creado y desarrollado por:", "Created and Developed by:"};

constexpr SizedPicture kTitulo{"imagenes/principal/fondo/titulo.png", {926, 378}};
constexpr SizedPicture kLogo{"imagenes/principal/logo.png", {690, 552}};
constexpr SizedPicture kLogos{"imagenes/principal/logos.png", {957, 174}};
// Both logos start at alpha 0 and are faded in by rodar.
constexpr engine::Placement kLugarLogo{.at = {0, -50}, .scale = 0.8, .alpha = 0};
constexpr engine::Placement kLugarLogos{.at = {0, 330}, .alpha = 0};
constexpr double kAlfaVelo = 0.85;

constexpr engine::TextStyle kLetraPapel{.size = 55, .color = {1, 1, 0, 0.9}};
constexpr engine::TextStyle kLetraNombre{.size = 75};
constexpr double kYPrimerPapel = 800;
constexpr double kSaltoPapel = 200;
constexpr double kSaltoNombre = 90;
constexpr double kSaltoCierre = 700;

/// Far enough for the closing line to stop above the logo.
struct Subida {
  double distancia;
  double ms;
};

// Tied to the text: 7 roles and 18 names put the closing line at 600 + 7 * 200 + 18 * 90 + 700 =
// 4320, so a rise of 4740 stops it at -420. The logo's top edge is near -271. One more name needs
// 90 more, one more role 200 besides its names.
constexpr Subida kSubidaMenu{4740, 23000};
// Here 6 roles and 18 names put the closing line at 4120, which stops at -430.
constexpr Subida kSubidaPartida{4550, 20000};
constexpr double kEsperaMs = 1000;
constexpr double kFundidoLogoMs = 1000;

void escribir(engine::Group& rodillo, const std::vector<Papel>& papeles, Idioma idioma) {
  // Starts one role step early because renglon adds its step before it places the line; the first
  // title thus lands on kYPrimerPapel.
  double y = kYPrimerPapel - kSaltoPapel;
  const auto renglon = [&](double salto, std::string_view texto, const engine::TextStyle& letra) {
    y += salto;
    rodillo.place<Text>({.at = {0, y}}, std::string(texto), letra);
  };
  for (const Papel& papel : papeles) {
    renglon(kSaltoPapel, idioma.elegir(papel.titulo), kLetraPapel);
    for (const std::string_view nombre : papel.nombres) renglon(kSaltoNombre, nombre, kLetraNombre);
  }
  renglon(kSaltoCierre, idioma.elegir(kCierre), kLetraNombre);
}

}  // namespace

Creditos::Creditos(engine::Stage& stage, SonidosMenu& sonidos, Idioma idioma, Ambito ambito,
                   Accion alCerrar)
    : Lienzo(stage, Ajuste::Ancho),
      velo_(crearVelo(kAlfaVelo)),
      logo_(place<Picture>(kLugarLogo, kLogo)),
      logos_(place<Picture>(kLugarLogos, kLogos)),
      rodillo_(add()) {
  // The veil takes input from the start, so taps in the first second neither close the credits nor
  // reach what lies below.
  velo_.swallowInput();
  rodillo_.add<Picture>(kTitulo);
  escribir(rodillo_, reparto(ambito), idioma);

  // The caller is told before the screen is removed. remove comes last, so nothing in the handler
  // uses the screen after it.
  auto cerrar = [this, &sonidos, avisar = std::move(alCerrar)] {
    sonidos.hundir(kCanalInterfaz);
    avisar();
    remove();
  };
  after(kEsperaMs, [this, ambito, cerrar] {
    velo_.onTap("cerrar", cerrar);
    rodar(ambito);
  });
}

// The logos follow one another, each starting when the step before it ends. In the menu the last
// one is fully visible about 26 seconds after opening: 1 of waiting, 23 of rolling and 1 for each
// fade.
void Creditos::rodar(Ambito ambito) {
  const Subida subida = ambito == Ambito::Menu ? kSubidaMenu : kSubidaPartida;
  const auto mostrarLogos = [this] {
    aparecer(logo_, kFundidoLogoMs, [this] { aparecer(logos_, kFundidoLogoMs); });
  };
  rodillo_.tween({.ms = subida.ms, .y = -subida.distancia, .onComplete = mostrarLogos});
}

}  // namespace rojalia

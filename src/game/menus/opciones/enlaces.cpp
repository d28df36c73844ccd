/*
 * Builds the share links by setting a percent-encoded store page, and for the tweet a promotional
 * text too, inside query strings. crearEnlaces picks page and text by platform, language and place
 * in the game, and enlazarPagina encodes the page alone and joins the pieces.
 */
#include "game/menus/opciones/enlaces.h"

#include <fmt/format.h>

#include <iterator>

#include "game/common/config.h"

namespace rojalia {
namespace {

// Already encoded, so it must not go through codificarUrl, which would turn each "%20" into
// "%2520". The last "%20" parts the text from the page that follows it in the tweet.
constexpr Bilingue<> kReclamo{
    "Rojalia%20Zuviviv%20para%20{}!%20Dispara%20tomates%20como%20nunca%20imaginaste!%20",
    "Rojalia%20Zuviviv%20for%20{}!%20Throw%20tomatoes%20in%20a%20completely%20new%20way!%20"};

constexpr std::string_view kMarcasLibres = "-._~";

/// Tested by hand, not by the locale, so that no byte of a multibyte character passes as a letter.
constexpr bool libre(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         kMarcasLibres.find(c) != std::string_view::npos;
}

}  // namespace

Enlaces crearEnlaces(engine::Platform plataforma, Idioma idioma, Ambito ambito) {
  const bool android = plataforma == engine::Platform::Android;
  const std::string_view otroSistema = ambito == Ambito::Menu ? "iOS" : "Apple";
  const std::string reclamo =
      fmt::format(fmt::runtime(idioma.elegir(kReclamo)), android ? "Android" : otroSistema);
  return enlazarPagina(android ? config::kPaginaAndroid : idioma.elegir(config::kPaginaIos),
                       reclamo);
}

Enlaces enlazarPagina(std::string_view pagina, std::string_view reclamo) {
  const std::string codificada = codificarUrl(pagina);
  return {
      .enlaceFacebook = fmt::format("{}/sharer/sharer.php?u={}", config::kHostFacebook, codificada),
      .enlaceTwitter = fmt::format("{}/intent/tweet?hashtags=dorurazuviravi&text={}{}",
                                   config::kHostTwitter, reclamo, codificada)};
}

std::string codificarUrl(std::string_view texto) {
  std::string codificado;
  for (const char c : texto) {
    if (libre(c)) {
      codificado += c;
    } else {
      // The cast matters where char is signed: the UTF-8 bytes of "é" must count as 0xC3 and 0xA9,
      // not as negative numbers, to give "%C3%A9". A "/" gives "%2F".
      fmt::format_to(std::back_inserter(codificado), "%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return codificado;
}

}  // namespace rojalia

#include "game/menus/opciones/enlaces.h"

#include <fmt/format.h>

#include "game/common/config.h"

namespace rojalia {
namespace {

constexpr Bilingue<> kReclamo{
    "Rojalia%20Zuviviv%20para%20{}!%20Dispara%20tomates%20como%20nunca%20imaginaste!%20",
    "Rojalia%20Zuviviv%20for%20{}!%20Throw%20tomatoes%20in%20a%20completely%20new%20way!%20"};

}  // namespace

Enlaces crearEnlaces(engine::Platform plataforma, Idioma idioma, Ambito ambito) {
  const bool android = plataforma == engine::Platform::Android;
  const std::string_view otroSistema = ambito == Ambito::Menu ? "iOS" : "Apple";
  const std::string texto =
      fmt::format(fmt::runtime(idioma.elegir(kReclamo)), android ? "Android" : otroSistema);
  const std::string_view pagina =
      android ? config::kPaginaAndroid : idioma.elegir(config::kPaginaIos);
  return {.enlaceFacebook = fmt::format("{}/sharer/sharer.php?u={}", config::kHostFacebook, pagina),
          .enlaceTwitter = fmt::format("{}/intent/tweet?hashtags=dorurazuviravi&text={}{}",
                                       config::kHostTwitter, texto, pagina)};
}

}  // namespace rojalia

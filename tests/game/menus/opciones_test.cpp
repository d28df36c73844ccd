/*
 * Drives the options panel with simulated touches and checks the links it shares. The fixture
 * opens the main menu and then the panel, so its tests start with both knobs on stage and read the
 * outcome from the mixer, the stored progress and the device's list of opened links. The slider is
 * also tried alone on a bare stage. Text encoded for a link is read back by consulta, a small
 * parser kept here so that the encoding is checked by code other than its own.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/menus/opciones/deslizador.h"
#include "game/menus/opciones/enlaces.h"
#include "support/menu_taps.h"

namespace rojalia {
namespace {

using engine::Platform;
using testing::ElementsAre;
using testing::HasSubstr;

class OpcionesTest : public testing::Test {
 protected:
  OpcionesTest() {
    rig.openMenu();
    tapPicture(rig, "botones/opciones");
  }

  // Looks the knob up again on each call, so the answer is where it stands now. Index 0 is the
  // music knob and 1 the effects knob.
  Vec2 pomo(std::size_t cual) {
    return rig.pictures("botonbarra").at(cual)->boundsOnStage().centre();
  }

  Rig rig;
};

TEST_F(OpcionesTest, AVolumeIsHeardWhenItsKnobIsLetGoAndStoredWhenThePanelCloses) {
  const Vec2 musica = pomo(0);
  rig.touch(engine::TouchPhase::Began, musica);
  // The corner lies beyond the left end of the bar, so the knob has to stop at 0. The mixer must
  // stay at 0.7 until the finger lifts, since only letting go applies the volume.
  rig.touch(engine::TouchPhase::Moved, {0, 0});
  EXPECT_DOUBLE_EQ(rig.mixer().volume(1), 0.7);
  rig.touch(engine::TouchPhase::Ended, {0, 0});
  EXPECT_EQ(rig.mixer().volume(1), 0);
  const engine::Picture& barra = *rig.pictures("opciones/barra").front();
  EXPECT_NEAR(pomo(0).x, barra.boundsOnStage().min.x, 0.01);
  EXPECT_NEAR(barra.clip().value().max.x, barra.extent().min.x, 1);

  // Grasped off centre, the knob moves by the finger's travel and does not jump to it.
  const Vec2 agarre = pomo(1) + Vec2{10, 0};
  // A travel of 0.205 of the bar's width takes the effects from 70 to 90. A knob that jumped to
  // the finger would also gain the 10 units of the off-centre grasp.
  rig.drag(agarre, agarre + Vec2{barra.boundsOnStage().width() * 0.205, 0});
  EXPECT_DOUBLE_EQ(rig.mixer().volume(32), 0.9);
  // The mixer already plays at 0 and 0.9 while the store still holds 70 and 70: nothing is written
  // before the panel closes.
  EXPECT_EQ(rig.progreso().volumenes(), (Volumenes{70, 70}));

  closeOptions(rig);
  EXPECT_EQ(rig.progreso().volumenes(), (Volumenes{.musica = 0, .efectos = 90}));
  EXPECT_FALSE(rig.showsPicture("menuopciones"));
  tapPicture(rig, "botones/opciones");
  EXPECT_TRUE(rig.showsPicture("menuopciones"));
}

TEST(Deslizador, TouchingTheKnobWithoutMovingItKeepsAnyVolume) {
  Rig rig;
  SonidosMenu sonidos(rig.mixer(), Platform::Desktop);
  for (int volumen = 0; volumen <= kVolumenMaximo; ++volumen) {
    // Starts outside the range, so that a callback that never ran cannot pass for volume 0.
    int oido = -1;
    auto& deslizador = rig.stage().root().place<Deslizador>(
        {.at = {240, 150}, .scale = 0.2}, sonidos, volumen, [&](int nuevo) { oido = nuevo; });
    rig.tap(rig.picture("botonbarra"));
    EXPECT_EQ(oido, volumen);
    // The callback refers to this pass's oido, so the slider goes before the pass ends. That also
    // leaves a single botonbarra for the next lookup.
    deslizador.remove();
  }
}

TEST_F(OpcionesTest, TheCreditsRollOverTheOpenPanelHideTheTopBarAndCloseOnATapAfterASecond) {
  // Taken now because the credits hide the top bar. A later tap here that got through to the
  // button would open a link, which the last check of this test would notice.
  const Vec2 compartir = rig.picture("botones/facebook").boundsOnStage().centre();
  rig.tap(rig.picture("creditos"));
  rig.wait(900);
  rig.tap(compartir);
  EXPECT_FALSE(rig.showsPicture("botones/opciones"));
  EXPECT_TRUE(rig.showsPicture("menuopciones"));
  EXPECT_TRUE(rig.showsPicture("botonbarra"));

  rig.wait(25'200);
  const Layout& layout = rig.servicios().layout;
  const double yCierre = rig.text("Creado y desarrollado por:").boundsOnStage().centre().y;
  // The factor turns content units into design units, so the expected 420 does not depend on the
  // size of the screen.
  EXPECT_NEAR((layout.centro.y - yCierre) * layout.disenoPorContenidoX, 420, 0.01);
  EXPECT_EQ(rig.picture("logos").alpha(), 1);

  rig.tap(compartir);
  EXPECT_FALSE(rig.showsText("Agradecimientos"));
  EXPECT_TRUE(rig.showsPicture("menuopciones"));
  EXPECT_TRUE(rig.showsPicture("botones/opciones"));
  EXPECT_THAT(rig.device().links, testing::IsEmpty());
}

TEST_F(OpcionesTest, TheShareButtonsOpenTheirLinks) {
  tapPicture(rig, "botones/facebook");
  tapPicture(rig, "botones/twitter");
  EXPECT_THAT(rig.device().links,
              ElementsAre(HasSubstr("/sharer/sharer.php?u=https%3A%2F%2Fexample.org%2Fios%2F"),
                          HasSubstr("/intent/tweet?hashtags=dorurazuviravi&text=Rojalia%20Zuviviv%"
                                    "20para%20iOS!%20Dispara%20tomates%20como%20nunca%"
                                    "20imaginaste!%20https%3A%2F%2Fexample.org%2Fios%2Fes%2F")));
}

TEST(Enlaces, TheSharedTextNamesThePlatform) {
  const auto texto = [](Platform plataforma, const char* idioma, Ambito ambito) {
    return crearEnlaces(plataforma, Idioma(idioma), ambito).enlaceTwitter;
  };
  // On iOS the wording depends on where the link is shared: the menu says iOS, a battle says
  // Apple.
  EXPECT_THAT(texto(Platform::Ios, "en", Ambito::Menu), HasSubstr("for%20iOS!"));
  EXPECT_THAT(texto(Platform::Ios, "en", Ambito::Partida), HasSubstr("for%20Apple!"));
  EXPECT_THAT(texto(Platform::Android, "es", Ambito::Partida), HasSubstr("para%20Android!"));
  EXPECT_THAT(texto(Platform::Android, "es", Ambito::Menu), HasSubstr("example.org%2Fandroid%2F"));
}

TEST(Enlaces, EverythingButLettersDigitsAndFourMarksIsPercentEncoded) {
  struct Caso {
    std::string_view claro;
    std::string_view codificado;
  };
  // UTF-8 is encoded byte by byte, so ñ takes two escapes and € three. The percent sign is encoded
  // as well, which means that text already encoded would be encoded twice.
  for (const auto& [claro, codificado] :
       {Caso{"", ""}, Caso{"Rojalia-2.0_beta~AZaz09", "Rojalia-2.0_beta~AZaz09"},
        Caso{"tomates rojos", "tomates%20rojos"}, Caso{":/?#[]@", "%3A%2F%3F%23%5B%5D%40"},
        Caso{"!$&'()*+,;=", "%21%24%26%27%28%29%2A%2B%2C%3B%3D"}, Caso{"100%", "100%25"},
        Caso{"\"<>^`{|}", "%22%3C%3E%5E%60%7B%7C%7D"},
        Caso{"jalapeño €", "jalape%C3%B1o%20%E2%82%AC"},
        Caso{"https://example.org/app?id=7&hl=es#top",
             "https%3A%2F%2Fexample.org%2Fapp%3Fid%3D7%26hl%3Des%23top"}}) {
    EXPECT_EQ(codificarUrl(claro), codificado) << claro;
  }
}

/// The query of a link, each value decoded.
std::vector<std::pair<std::string, std::string>> consulta(std::string_view enlace) {
  const auto decodificar = [](std::string_view texto) {
    std::string claro;
    for (std::size_t i = 0; i < texto.size(); ++i) {
      if (texto[i] != '%') {
        claro += texto[i];
        continue;
      }
      // Two hex digits make one byte, so "%C3%B1" yields the two bytes of ñ. Together with the
      // loop's own step, i moves on three characters. A percent sign without hex digits after it
      // makes stoi throw.
      claro += static_cast<char>(std::stoi(std::string(texto.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    }
    return claro;
  };
  std::vector<std::pair<std::string, std::string>> pares;
  std::string_view resto = enlace.substr(enlace.find('?') + 1);
  while (!resto.empty()) {
    const std::string_view par = resto.substr(0, resto.find('&'));
    // The last pair has no ampersand behind it: for "u=x" the pair plus one is 4 but only 3
    // characters remain, and removing more than there are is undefined behaviour.
    resto.remove_prefix(std::min(resto.size(), par.size() + 1));
    const std::size_t igual = par.find('=');
    pares.emplace_back(par.substr(0, igual), decodificar(par.substr(igual + 1)));
  }
  return pares;
}

TEST(Enlaces, AStorePageStaysOneValueOfItsLinkWhateverItHolds) {
  // The slogan is passed already encoded and the page raw, so only the page may be encoded on the
  // way into the link.
  constexpr std::string_view kReclamo = "Rojalia%20Zuviviv!%20";
  // The last page carries a "text=" of its own, which must not become a second parameter, and a
  // literal %41, which must come back as %41 and not as A.
  for (const std::string_view pagina :
       {"https://example.org/rojalia", "https://example.org/app?id=7&hl=es#opiniones",
        "https://example.org/a b/c+d/%41/ñ?u=otra&text=otro"}) {
    const Enlaces enlaces = enlazarPagina(pagina, kReclamo);
    for (const std::string& enlace : {enlaces.enlaceFacebook, enlaces.enlaceTwitter}) {
      // A raw # would start the fragment and cut the query short. The parser gives that character
      // no special meaning, so it is looked for separately.
      EXPECT_EQ(enlace.find('#'), std::string::npos) << enlace;
    }
    EXPECT_THAT(consulta(enlaces.enlaceFacebook), ElementsAre(std::pair{"u", std::string(pagina)}));
    EXPECT_THAT(consulta(enlaces.enlaceTwitter),
                ElementsAre(std::pair{"hashtags", "dorurazuviravi"},
                            std::pair{"text", fmt::format("Rojalia Zuviviv! {}", pagina)}));
  }
}

}  // namespace
}  // namespace rojalia

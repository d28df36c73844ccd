#pragma once

#include <set>
#include <string>
#include <string_view>

#include "game/common/canales.h"
#include "game/content/enemigos.h"

namespace rojalia {

inline constexpr int kCanalObras = 3;
inline constexpr int kCanalCamion = 4;
inline constexpr int kCanalRisas = 5;
inline constexpr int kCanalesReservados = 5;

/// A sound cuts off what its own channel was playing. Of a range it takes the first free channel,
/// and is dropped when there is none.
struct Canales {
  int primero;
  int ultimo = primero;
};

inline constexpr Canales kCanalesDisparos{6, 14};
inline constexpr Canales kCanalesSplashes{15, 23};
inline constexpr Canales kCanalesGritos{24, 32};

/// On Android most sounds go to the media player, as one of two kinds of file.
enum class EnAndroid { Ogg, Wav, Mezclador };

struct Sonido {
  /// Below "audio/efectos/", without the number of the variant and the extension.
  std::string_view nombre;
  Canales canales;
  /// On the engine's clock.
  double retardoMs = 0;
  /// One of them, numbered from 1, is drawn each time. With 0 the file has no number.
  int variantes = 0;
  EnAndroid android = EnAndroid::Ogg;
  /// Added to the delay on the media player.
  double retardoAndroidMs = 0;

  [[nodiscard]] constexpr Sonido tras(double ms) const {
    Sonido tardio = *this;
    tardio.retardoMs += ms;
    return tardio;
  }

  [[nodiscard]] std::string archivo(int variante = 0, std::string_view extension = "wav") const;
};

}  // namespace rojalia

/// The battle's sound bank.
namespace rojalia::sonidos {

using enum EnAndroid;

// clang-format off
//                                  nombre                  canales           ms   var. android
constexpr Sonido kHundir{           "otros/hundir",         {kCanalInterfaz}, 0,   0,   Ogg};
constexpr Sonido kSoltar{           "otros/soltar",         {kCanalInterfaz}, 0,   0,   Ogg};
constexpr Sonido kSeleccionar{      "otros/seleccionar",    {kCanalInterfaz}, 30,  0,   Wav};
constexpr Sonido kDesseleccionar{   "otros/desseleccionar", {kCanalInterfaz}, 0,   0,   Wav};
constexpr Sonido kColocar{          "otros/colocar",        {kCanalObras},    10,  0,   Mezclador};
constexpr Sonido kVender{           "otros/vender",         {kCanalObras},    0,   0,   Mezclador};
constexpr Sonido kCamion{           "otros/camion",         {kCanalCamion},   0,   0,   Mezclador};
constexpr Sonido kRisa{             "otros/risa",           {kCanalRisas},    0,   5,   Mezclador};
constexpr Sonido kPrimeraRisa{      "otros/risa5",          {kCanalRisas},    0,   0,   Mezclador};
constexpr Sonido kDisparoMetralleta{"disparos/metralleta",  kCanalesDisparos, 0,   4,   Ogg};
constexpr Sonido kDisparoChorro{    "disparos/chorro",      kCanalesDisparos, 30,  0,   Ogg};
constexpr Sonido kDisparoMortero{   "disparos/mortero",     kCanalesDisparos, 30,  0,   Ogg};
constexpr Sonido kDisparoMisil{     "disparos/misil",       kCanalesDisparos, 30,  0,   Ogg};
constexpr Sonido kSplashChorro{     "splashes/chorro",      kCanalesSplashes, 30,  0,   Ogg};
constexpr Sonido kSplashArea{       "splashes/area",        kCanalesSplashes, 30,  0,   Wav};
constexpr Sonido kSplashMortero{    "splashes/mortero",     kCanalesSplashes, 30,  0,   Ogg};
constexpr Sonido kSplashMisil{      "splashes/misil",       kCanalesSplashes, 30,  0,   Ogg};
constexpr Sonido kMuerteCamion{     "muertes/camion",       kCanalesGritos,   0,   0,   Mezclador};
// clang-format on

[[nodiscard]] Sonido disparoArea(int nivel);
/// What an enemy sounds like as it is hit down.
[[nodiscard]] Sonido obtenerAudio(TipoEnemigo tipo);

/// The files of all of the above, as the mixer plays them.
[[nodiscard]] std::set<std::string> archivos();
[[nodiscard]] std::string_view musicaNivel(int nivel);

}  // namespace rojalia::sonidos

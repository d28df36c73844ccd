/*
 * Computes the starting money and the rewards from the level, the difficulty, the lives left and
 * the coins earned over time. These are plain calculations without state; the tables of Nota hold
 * the grades.
 */
#include "game/battle/match/recompensa.h"

namespace rojalia {
namespace {

constexpr int kDecimas = 10;
constexpr int kDecimasDeRecursosExperto = 22;
constexpr int kFactorDerrotaExperto = 3;

/// The coin factor is in tenths: as a real, 1.2 could raise an exact product to the next coin.
struct Nota {
  int decimas;
  int diamantes;
  int estrellas;
};

constexpr Nota kExpertaIntacta{.decimas = 35, .diamantes = 3, .estrellas = 5};
constexpr Nota kExperta{.decimas = 25, .diamantes = 2, .estrellas = 4};
constexpr Nota kIntacta{.decimas = 12, .diamantes = 2, .estrellas = 3};
constexpr Nota kConLaMitad{.decimas = 10, .diamantes = 1, .estrellas = 2};
constexpr Nota kApurada{.decimas = 8, .diamantes = 0, .estrellas = 1};

Nota calificar(Dificultad dificultad, int vidas, int vidaTotal) {
  const bool intacta = vidas == vidaTotal;
  if (dificultad == Dificultad::Experto) return intacta ? kExpertaIntacta : kExperta;
  if (intacta) return kIntacta;
  // Doubling the lives avoids a rounded half: of 5 lives, 3 pass (6 >= 5) and 2 do not (4 < 5),
  // though 5 / 2 would be 2.
  return 2 * vidas >= vidaTotal ? kConLaMitad : kApurada;
}

}  // namespace

double recursosIniciales(const InfoNivel& nivel, Dificultad dificultad) {
  if (dificultad == Dificultad::Normal) return nivel.recursos;
  // The division is made in reals and keeps the tenths: 123 becomes 270.6.
  return static_cast<double>(nivel.recursos * kDecimasDeRecursosExperto) / kDecimas;
}

Premio premioDeVictoria(const InfoNivel& nivel, Dificultad dificultad, int vidas,
                        int monedasTiempo) {
  const Nota nota = calificar(dificultad, vidas, nivel.vidaTotal);
  const int decimas = (nivel.monedasPartida + monedasTiempo) * nota.decimas;
  // Rounds up to a whole coin: 101 coins at 12 tenths make 1212, and 1221 / 10 gives 122, while an
  // exact 1200 stays at 120.
  return {.monedas = (decimas + kDecimas - 1) / kDecimas,
          .diamantes = nota.diamantes,
          .estrellas = nota.estrellas};
}

int monedasDeDerrota(Dificultad dificultad, int monedasTiempo) {
  // The level's own coins are not paid on a defeat, just those for time, tripled for experts.
  return dificultad == Dificultad::Experto ? monedasTiempo * kFactorDerrotaExperto : monedasTiempo;
}

}  // namespace rojalia

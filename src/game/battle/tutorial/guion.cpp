/*
 * Holds the tutorial's script as constant tables, one per stage, and finds the row for a line of
 * dialogue. A row pairs the line's number with box sizes and at most one action; a line that needs
 * neither has no row. `paso` picks the table by stage and searches it by number.
 */
#include "game/battle/tutorial/guion.h"

#include <algorithm>
#include <array>
#include <span>

namespace rojalia::guion {
namespace {

using enum Sentido;
using enum TipoTorre;

// Sets only the info box. The bubble's height stays empty, which `Presentador::ajustar` takes as
// no change.
constexpr MedidasPaso cuadro(double ancho, double alto) {
  return {.anchoCuadro = ancho, .altoCuadro = alto};
}

constexpr MedidasPaso bocadillo(double alto) {
  return {.altoBocadillo = alto};
}

constexpr auto kMarcadores = std::to_array<Paso>({
    {1, cuadro(600, 560), Foco::Entrada},
    {2, cuadro(620, 560)},
    {3, cuadro(620, 500), Foco::Oleada},
    {4, cuadro(680, 500)},
    {5, cuadro(700, 500), Foco::Recursos},
    {7, {}, Foco::Vidas},
    {9, bocadillo(500)},
    {10, bocadillo(360)},
});

constexpr auto kTorres = std::to_array<Paso>({
    {1, {}, Foco::Nada},
    {3, cuadro(620, 240), Obra{kPrimerHueco, Metralleta, Izquierda, {0, -220}, {450, 0}, {450, 0}}},
    {4, cuadro(640, 550)},
    {5, cuadro(720, 240)},
    {8, cuadro(700, 380), Empezar{}},
    {9, {}, Bloque{.oleada = 1, .ms = 17'000}},

    {12, bocadillo(480)},
    {13, cuadro(700, 200), Obra{7, Chorro, Izquierda, {200, -80}, {150, 220}, {50, 220}}},
    {16, bocadillo(300)},
    {17, {}, Bloque{.oleada = 2, .ms = 25'500}},

    {19, bocadillo(400)},
    {23, cuadro(700, 200), Obra{2, Area, Izquierda, {120, 150}, {170, -200}, {170, -200}}},
    {26, bocadillo(300)},
    {27, {}, Bloque{.oleada = 3, .ms = 31'000}},

    {29, bocadillo(550)},
    {31, bocadillo(400)},
    {34, cuadro(800, 200), Obra{6, Mortero, Izquierda, {-100, 150}, {150, -200}, {150, -200}}},
    {38, {}, Bloque{.oleada = 4, .ms = 41'000}},

    {43, bocadillo(500)},
    {44, bocadillo(400)},
    {45, bocadillo(340)},
    {46, cuadro(700, 200), Obra{4, Misil, Derecha, {-200, -80}, {-150, 200}, {-150, 200}}},
    {50, {}, Bloque{.oleada = 5, .ms = 57'000}},

    {53, bocadillo(440)},
    {55, bocadillo(500)},
    {56, bocadillo(480)},
    {57, bocadillo(420)},
    {58, cuadro(700, 420), Foco::Velocidad},
    {59, cuadro(700, 500), Foco::Vender},
    {60, {}, Foco::Mejorar},
    {61, {}, Foco::Nada},
});

/// The opening has no steps.
constexpr std::array<std::span<const Paso>, 3> kEtapas{{{}, kMarcadores, kTorres}};

}  // namespace

Paso paso(std::size_t etapa, std::size_t numero) {
  // Stage 3 reads index 2. A stage of 0 or 4 makes `at` throw `std::out_of_range`.
  const std::span<const Paso> pasos = kEtapas.at(etapa - 1);
  const auto fila = std::ranges::find(pasos, numero, &Paso::numero);
  return fila != pasos.end() ? *fila : Paso{numero};
}

}  // namespace rojalia::guion

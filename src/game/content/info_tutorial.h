#pragma once

#include <span>
#include <string_view>

/// The dialogue of the two tutorials. Neither fits its bubble or box to a text: the steps set the
/// sizes, and every line is written for the size of its step.
namespace rojalia::infoTutorial {

/// Who says a line: a mascot, in the speech bubble, or nobody, in the info box.
enum class Tipo { Rubico, Rubica, Cuadro };

/// One row holds both languages, so they cannot get out of step.
struct Entrada {
  Tipo tipo;
  std::string_view espanol;
  std::string_view ingles;
};

/// Stands where a tutorial counts an entry but shows none: while a wave plays, and at its end.
inline constexpr Entrada kOculta{Tipo::Cuadro, "", ""};

using Etapa = std::span<const Entrada>;

/// The tour of the main menu.
[[nodiscard]] Etapa menu();

/// The three stages of the first battle: the opening, the counters and the towers.
[[nodiscard]] std::span<const Etapa> batalla();

}  // namespace rojalia::infoTutorial

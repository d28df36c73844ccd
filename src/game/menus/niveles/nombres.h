/*
 * Holds the Spanish and English names of the worlds and levels, in playing order, for lookup by
 * number through desdeUno.
 */
#pragma once

#include <array>

#include "game/common/idioma.h"
#include "game/content/tipos.h"

namespace rojalia {

inline constexpr std::array<Bilingue<>, kNumMundos> kNombresMundos{{
    {"Parque de valdurra", "Valdurra Park"},
    {"Calles de valdurra", "Valdurra Streets"},
    {"Montañas de valdurra", "Valdurra Mountains"},
}};

// Runs on across the worlds, five names to each: level 6, at index 5, opens the second world. An
// entry without an initializer would be left blank without a compile error.
inline constexpr std::array<Bilingue<>, kNumNiveles> kNombresNiveles{{
    {"El parque", "The park"},
    {"Picnic", "Picnic"},
    {"El charco", "The puddle"},
    {"El atajo", "The shortcut"},
    {"Entradas", "Tickets"},
    {"¡A la rojalia!", "¡To la rojalia!"},
    {"Calle San Edmar", "San Edmar Street"},
    {"Calle del Velmo", "Velmo Street"},
    {"El Ayuntamiento", "The town hall"},
    {"Av. Pais Ordesano", "Pais Ordesano Av."},
    {"Hacia la montaña", "To the mountains"},
    {"Agua dulce", "Fresh water"},
    {"Colinas", "The hills"},
    {"El valle", "The valley"},
    {"Cueva morchel", "Morchel cave"},
}};

}  // namespace rojalia

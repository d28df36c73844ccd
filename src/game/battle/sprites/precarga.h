#pragma once

#include <string>
#include <vector>

#include "game/content/info_nivel.h"
#include "game/content/torres.h"

namespace rojalia {

/// Every animated picture that may come into view in the course of a battle.
[[nodiscard]] std::vector<std::string> imagenesDeBatalla(const InfoNivel& nivel,
                                                         const NivelesTorres& nivelesTorres);

}  // namespace rojalia

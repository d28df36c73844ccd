#pragma once

#include "game/battle/enemies/registro_enemigo.h"
#include "game/battle/sprites/efectos.h"

namespace rojalia {

/// Puts the wreck where `camion` was destroyed. It rolls on, rattling and smoking, until it has
/// all but stopped, and fades.
void rodarRestos(engine::Sprite& restos, const RegistroEnemigo& camion, Efectos& efectos,
                 const RelojBatalla& reloj);

}  // namespace rojalia

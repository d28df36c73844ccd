#pragma once

#include <functional>

#include "engine/display/node.h"

namespace rojalia {

/// Fades a layer in, and lets it take input.
void aparecer(engine::Node& capa, double ms, std::function<void()> despues = {});

/// Fades a layer out. It takes no input from this moment on, so nothing on it can act twice.
void desaparecer(engine::Node& capa, double ms, std::function<void()> despues = {});

/// Grows from the scale `desde` to 1, overshooting a little.
void brotar(engine::Node& nodo, double desde, double ms, std::function<void()> despues = {});

}  // namespace rojalia

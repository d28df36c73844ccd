#pragma once

namespace engine {

enum class Repeat { Once, Forever };

}  // namespace engine

#pragma once

// The mixer channels that mean the same in the menus and in a battle.

namespace rojalia {

inline constexpr int kCanalMusica = 1;
inline constexpr int kCanalInterfaz = 2;

}  // namespace rojalia

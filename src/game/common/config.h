#pragma once

#include <string_view>

#include "engine/core/vec2.h"
#include "game/common/idioma.h"

/// The display settings that the platform applies at launch, and where the share links lead.
namespace rojalia::config {

/// It fills the screen from the top left corner, and what overflows is not seen.
inline constexpr engine::Vec2 kAreaContenido{480, 320};
inline constexpr int kFps = 60;
inline constexpr int kFrecuenciaAudio = 22'050;

inline constexpr std::string_view kHostFacebook = "https://www.facebook.com";
inline constexpr std::string_view kHostTwitter = "https://twitter.com";

// The game is in no store yet. A link encodes its page, so a page may hold anything.
inline constexpr std::string_view kPaginaAndroid = "https://example.org/android/rojalia";
inline constexpr Bilingue<> kPaginaIos{"https://example.org/ios/es/rojalia",
                                       "https://example.org/ios/en/rojalia"};

}  // namespace rojalia::config

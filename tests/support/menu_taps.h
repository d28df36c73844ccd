#pragma once

#include <string_view>

#include "support/rig.h"

// Ways through the menus by taps alone, as a player goes them.
namespace rojalia {

/// Taps the frontmost picture whose path holds `pathPart`, and waits out the fades that follow.
void tapPicture(Rig& rig, std::string_view pathPart);
/// The same for a caption.
void tapText(Rig& rig, std::string_view words);

/// Taps the cross in the top right corner of the options panel, or of a dialog.
void closeOptions(Rig& rig);
void closeDialog(Rig& rig);

/// From the main menu to the page of a world's levels.
void openWorld(Rig& rig, int mundo);
/// From that page until the battle is fully shown.
void enterLevel(Rig& rig, const ParametrosPartida& partida);

}  // namespace rojalia

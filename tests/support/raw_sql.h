#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace rojalia {

/// Runs statements on a connection of its own, past the game's store, and gives each row with its
/// cells joined by "|". Throws when one fails.
std::vector<std::string> rawSql(const std::filesystem::path& file, const std::string& statements);

}  // namespace rojalia

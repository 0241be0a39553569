#pragma once
// Where the game's translations (<language>/LC_MESSAGES/kyrvo.mo) are read from.

#include <filesystem>
#include <string>

namespace kyrvo::app {

// The build's own locale folder beside the program when there is one (a game run from its build
// folder), else the one of the prefix the game is installed under, else the configured one.
std::string localeFolder(const std::filesystem::path& programFolder);

// Whether `folder` holds the game's catalogue for `language` ("en").
bool hasCatalogue(const std::filesystem::path& folder, const std::string& language);

}  // namespace kyrvo::app

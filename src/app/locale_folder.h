#pragma once
// Where the game's translations (<language>/LC_MESSAGES/kyrvo.mo) are read from.

#include <filesystem>
#include <string>

namespace kyrvo::app {

// The build's own locale folder beside the program when there is one (a game run from its build
// folder), else the system's, where the package installs them.
std::string localeFolder(const std::filesystem::path& programFolder);

}  // namespace kyrvo::app

#pragma once
// Who made the game and where players find it: shown in the menu, the video player, the credits
// and the making-of.

#include <string_view>

namespace kyrvo {

// A reserved domain until the game has a home of its own; the browser opens it all the same.
inline constexpr std::string_view kMakerWebSite = "https://www.orx.example";
inline constexpr std::string_view kProductName = "Kyrvo";
inline constexpr std::string_view kCompanyName = "ORX Software";
inline constexpr std::string_view kCopyright = "© 2026 ORX Software";

}  // namespace kyrvo

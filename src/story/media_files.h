#pragma once
// The story's sounds and videos as the platform is handed them at start: each name's file and,
// for a sound, its kind.

#include "core/media.h"
#include "story/sounds.h"
#include "story/videos.h"

namespace kyrvo {

inline constexpr MediaFiles kMediaFiles{&sounds::file, &sounds::kindOf, &videos::file};

}  // namespace kyrvo

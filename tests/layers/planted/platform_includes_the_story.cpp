// The platform plays and shows what the game asks for; what the story means stays above it.
#include "core/scene.h"
#include "platform/qt/window_scale.h"
#include "story/items.h"  // planted

// The core knows scenes, not the story.
#include "core/game.h"
#include "core/version.h"
#include "story/items.h"  // planted

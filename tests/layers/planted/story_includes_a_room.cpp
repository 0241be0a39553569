// The story steps open windows by name and include no room.
#include "core/game.h"
#include "story/items.h"
#include "town/house.h"  // planted

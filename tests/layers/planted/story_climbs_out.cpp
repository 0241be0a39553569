// Beside this file, one folder up, live the rooms.
#include "../town/house.h"  // planted
#include "core/game.h"

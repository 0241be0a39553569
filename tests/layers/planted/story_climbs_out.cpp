// Beside this file, one folder up, live the rooms.
#include "core/game.h"
#include "../town/house.h"  // planted

// A view's folder is a link into src/: climbing out of it reaches every room.
#include "core/scene.h"
#include "story/../town/house.h"  // planted

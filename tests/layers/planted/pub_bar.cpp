// A room's folder holds other rooms: by a bare name a room includes only its own header.
#include "pub_bar.h"

#include "house.h"  // planted

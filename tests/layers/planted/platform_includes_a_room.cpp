// The platform shows whatever scene the game hands it and knows none of them.
#include "core/scene.h"
#include "platform/gst/media_module.h"
#include "platform/qt/window_scale.h"
#include "town/house.h"  // planted

// A room draws nothing itself: the platform shows it.
#include <QWidget>  // planted

#include "core/scene.h"
#include "story/location.h"

// A room draws nothing itself: the platform shows it.
#include "core/scene.h"
#include "story/location.h"
#include <QWidget>  // planted

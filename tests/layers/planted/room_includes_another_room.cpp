// A room opens another by its form name, never by its class.
#include "core/scene.h"
#include "persistence/save_record.h"
#include "story/location.h"
#include "underground/cellar.h"  // planted

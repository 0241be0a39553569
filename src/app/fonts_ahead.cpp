#include "app/fonts_ahead.h"

#include <fontconfig/fontconfig.h>

namespace kyrvo::app {

// FcInit loads the configuration Qt's own FcInit later finds in place; on failure it leaves
// none, and Qt tries again as it would have.
FontsAhead::FontsAhead() : reader_([] { FcInit(); }) {}

FontsAhead::~FontsAhead() {
    wait();
}

void FontsAhead::wait() {
    if (reader_.joinable()) reader_.join();
}

}  // namespace kyrvo::app

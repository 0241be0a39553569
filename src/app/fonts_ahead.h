#pragma once
// Fontconfig reads its configuration and its font caches the first time a program asks for a
// font: some milliseconds of XML that Qt would spend on the way to the menu's first picture,
// after it has connected to the display. A thread of its own does it meanwhile.

#include <thread>

namespace kyrvo::app {

class FontsAhead {
  public:
    FontsAhead();
    // Waits for the thread if nobody did.
    ~FontsAhead();
    FontsAhead(const FontsAhead&) = delete;
    FontsAhead& operator=(const FontsAhead&) = delete;

    // Returns once fontconfig is ready (or has failed, which Qt will then meet and say on its
    // own). Call it before the first font is used: from then on Qt alone speaks to fontconfig.
    void wait();

  private:
    std::thread reader_;
};

}  // namespace kyrvo::app

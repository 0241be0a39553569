#pragma once
// For unit tests that drive the game directly: nothing may wait for the player, and a box or
// modal window that opens anyway fails the test by name.

#include <functional>
#include <stdexcept>
#include <string>

#include "support/scripted_platform.h"

namespace kyrvo::testing {

class NoDriver : public Driver {
  public:
    void pumpUntil(const std::function<bool()>&, const std::string& what) override {
        throw std::runtime_error("unexpected wait for " + what);
    }
};

}  // namespace kyrvo::testing

#pragma once
// What the menu shows of the game beyond the state variables: whether a game is in progress,
// which its Continue button offers, and whether it offers to save that game, which its Save
// button does and the save window asks. The story's steps change these facts; the windows show
// them and are told when they change.

#include <functional>
#include <utility>
#include <vector>

namespace kyrvo {

class MenuModel {
  public:
    using Listener = std::function<void()>;

    // `listener` is called after every change from now on, for as long as the game runs.
    void listen(Listener listener) { listeners_.push_back(std::move(listener)); }

    bool gameInProgress() const { return gameInProgress_; }
    void setGameInProgress(bool inProgress) { set(gameInProgress_, inProgress); }
    // Saving follows a game in progress only when the menu looks again (at its tick), so the
    // two may differ for a moment.
    bool saveOffered() const { return saveOffered_; }
    void setSaveOffered(bool offered) { set(saveOffered_, offered); }

  private:
    void set(bool& fact, bool value) {
        if (fact == value) return;
        fact = value;
        for (const Listener& l : listeners_) l();
    }

    bool gameInProgress_ = false;
    bool saveOffered_ = false;
    std::vector<Listener> listeners_;
};

}  // namespace kyrvo

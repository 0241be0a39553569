#pragma once
// The scripted platform as the explorer needs it: it also knows which window lies in front of
// which (a player can only click what he sees) and when each scene's window was last built (a
// scene's tick counter starts there).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/scripted_platform.h"

namespace kyrvo::explore {

class ExplorePlatform : public testing::ScriptedPlatform {
  public:
    using ScriptedPlatform::ScriptedPlatform;

    std::unique_ptr<Window> createWindow(Scene& scene) override;

    // Shown windows, the one raised last at the back of the list.
    const std::vector<Scene*>& raiseOrder() const { return raised_; }
    // Virtual milliseconds since the scene's window was last built.
    long long msSinceLoad(const Scene& scene) const;

    // Counts what may change a situation: windows built, shown, hidden or gone, and changed
    // controls, except changes the filter calls unimportant.
    unsigned long long changes() const { return changes_; }
    void setChangeFilter(std::function<bool(const Scene&, const Control&)> unimportant) {
        unimportant_ = std::move(unimportant);
    }

  private:
    friend class TrackedWindow;
    void raised(Scene& scene);
    void gone(Scene& scene);

    std::vector<Scene*> raised_;
    std::map<const Scene*, long long> loadedAt_;
    unsigned long long changes_ = 0;
    std::function<bool(const Scene&, const Control&)> unimportant_;
};

}  // namespace kyrvo::explore

/*
 * Wraps each window the scripted platform builds, so that the explorer learns three things about
 * it: when its scene was built, where it stands in the front-to-back order, and every change that
 * may alter a situation. createWindow records the build time and returns the wrapper. The wrapper
 * bumps the change counter and keeps raised_ in order through raised and gone.
 */
#include "explore_platform.h"

#include <algorithm>

namespace kyrvo::explore {

// Wraps the scripted window and reports when it is raised and when it goes.
class TrackedWindow : public Window {
  public:
    TrackedWindow(ExplorePlatform& platform, Scene& scene, std::unique_ptr<Window> inner)
        : platform_(platform), scene_(scene), inner_(std::move(inner)) {
        ++platform_.changes_;
    }
    // A destroyed window leaves the raise order even if hide was never called on it.
    ~TrackedWindow() override {
        ++platform_.changes_;
        platform_.gone(scene_);
    }
    void show(bool modal) override {
        ++platform_.changes_;
        platform_.raised(scene_);
        inner_->show(modal);
    }
    void hide() override {
        ++platform_.changes_;
        platform_.gone(scene_);
        inner_->hide();
    }
    // With no filter set, every control change counts.
    void controlChanged(const Control& control) override {
        if (!platform_.unimportant_ || !platform_.unimportant_(scene_, control))
            ++platform_.changes_;
        inner_->controlChanged(control);
    }

  private:
    ExplorePlatform& platform_;
    Scene& scene_;
    std::unique_ptr<Window> inner_;
};

std::unique_ptr<Window> ExplorePlatform::createWindow(Scene& scene) {
    loadedAt_[&scene] = elapsedMs();
    return std::make_unique<TrackedWindow>(*this, scene, ScriptedPlatform::createWindow(scene));
}

long long ExplorePlatform::msSinceLoad(const Scene& scene) const {
    auto it = loadedAt_.find(&scene);
    return it == loadedAt_.end() ? 0 : elapsedMs() - it->second;
}

// Removing the scene first keeps it in the list at most once, and moves a window shown again to
// the back, where the front one lies.
void ExplorePlatform::raised(Scene& scene) {
    gone(scene);
    raised_.push_back(&scene);
}

void ExplorePlatform::gone(Scene& scene) {
    std::erase(raised_, &scene);
}

}  // namespace kyrvo::explore

#pragma once
// A small window made for the view tests: overlapping hotspots with different cursors, a hidden
// one, a label, a button, an item button and a fast timer that moves a picture.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/scene.h"

namespace kyrvo::qttest {

class Probe : public Scene {
  public:
    explicit Probe(Game& game);
    static const SceneDesign& designTable();

    std::vector<std::string> events;
    int ticks = 0;
    bool closeOnButton = false;
    // After closing itself from the button, touch a control again (which loads it anew).
    bool touchAfterClose = false;

  protected:
    void onClick(std::string_view control) override;
    void onDoubleClick(std::string_view control) override;
    void onWindowClick() override { events.push_back("window"); }
    void onKey(Key) override { events.push_back("escape"); }
    void onTick(std::string_view timer) override;
};

// Runs the event loop until `done` holds or the time is up; true when it held.
inline bool pumpUntil(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

inline void pumpFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace kyrvo::qttest

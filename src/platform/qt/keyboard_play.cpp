#include "platform/qt/keyboard_play.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QToolTip>
#include <string_view>

#include "core/focus_ring.h"
#include "core/hotspot_guide.h"
#include "core/keys.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/scene_window.h"

namespace kyrvo::qt {

namespace {

struct DesktopKey {
    int key;
    bool release;
    std::string_view name;  // in core/keys.h
    // Space and Return belong to a button or a text field that has the keyboard; the game
    // takes them only when the window itself has it. Escape reaches the scene from anywhere in
    // its window, as it always has.
    bool windowOnly;
    // Holding Return must not click again and again; a held Space repeats its press (harmless,
    // and it shows the hotspots of a window that opened while Space was down) but not its
    // release.
    bool repeats;
};

constexpr DesktopKey kDesktopKeys[] = {
    {Qt::Key_Escape, false, "Escape", false, true},
    {Qt::Key_F1, false, "F1", false, false},
    {Qt::Key_F2, false, "F2", false, false},
    {Qt::Key_F9, false, "F9", false, false},
    // A letter: a text field that has the keyboard types it, and never reaches the window.
    {Qt::Key_M, false, "M", false, false},
    {Qt::Key_Space, false, "Space", true, true},
    {Qt::Key_Space, true, "Space-up", false, false},
    {Qt::Key_Return, false, "Return", true, false},
    {Qt::Key_Enter, false, "Return", true, false},
};

void pointAtFocus(SceneWidget& widget, const Scene& scene) {
    const auto focused = focusedHotspot(scene);
    if (!focused) return;
    const QPoint global = widget.mapToGlobal(QPoint(focused->x, focused->y));
    // The desktop sends the move back as a mouse move: the window sets the hotspot's pointer.
    QCursor::setPos(global);
    const std::string& tip = focused->control->tooltip;
    if (tip.empty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(global, QString::fromStdString(tip), &widget,
                           SceneWidget::pixelRect(focused->control->rect));
    }
}

// The scene window that holds the widget, or nullptr.
SceneWidget* sceneWindowOf(QWidget* w) {
    while (w && !qobject_cast<SceneWidget*>(w)) w = w->isWindow() ? nullptr : w->parentWidget();
    return qobject_cast<SceneWidget*>(w);
}

// Where the keyboard stands now: on a button of a scene window, on the window itself (and the
// hotspot Tab moved to there, if any), or outside the game's windows.
RingStop standing() {
    QWidget* focus = QApplication::focusWidget();
    SceneWidget* window = sceneWindowOf(focus);
    if (!window || !window->scene()) return {};
    Scene* scene = window->scene();
    if (focus != window) return {scene, focus->objectName().toStdString(), false};
    // A hotspot taken or covered since: the ring goes on from where it stood.
    return {scene, scene->guide().focus, !scene->guide().focus.empty()};
}

void takeKeyboard(QWidget& w) {
    if (w.window() != QApplication::activeWindow()) w.window()->activateWindow();
    w.setFocus(Qt::TabFocusReason);
}

}  // namespace

bool moveRing(SceneWidget& from, int step) {
    const std::vector<Scene*> windows = from.platform().ringWindows(&from);
    const std::optional<RingStop> next = stepRing(windows, standing(), step);
    if (!next) return false;
    focusStop(windows, *next);
    for (Scene* scene : windows) {
        SceneWidget* w = QtPlatform::widgetOf(*scene);
        if (w && scene->guide().shown) w->update();
    }
    SceneWidget* target = QtPlatform::widgetOf(*next->scene);
    if (!target) return false;
    if (next->hotspot) {
        takeKeyboard(*target);
        pointAtFocus(*target, *next->scene);
        return true;
    }
    QToolTip::hideText();
    if (auto* child = target->findChild<QWidget*>(QString::fromStdString(next->control))) {
        takeKeyboard(*child);
    }
    return true;
}

bool handleGameKey(SceneWidget& widget, QKeyEvent& event) {
    Scene* scene = widget.scene();
    if (!scene) return false;
    const bool release = event.type() == QEvent::KeyRelease;
    // Tab goes round every window the player works in, not only this one.
    if (!release && widget.hasFocus() &&
        (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) &&
        !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        return moveRing(widget, event.key() == Qt::Key_Tab ? 1 : -1);
    }
    for (const DesktopKey& k : kDesktopKeys) {
        if (k.key != event.key() || k.release != release) continue;
        if (k.windowOnly && !widget.hasFocus()) return false;
        if (event.isAutoRepeat() && !k.repeats) return true;
        const KeyAction* action = keyNamed(k.name);
        if (!action) return false;
        const HotspotGuide before = scene->guide();
        const QPointer<SceneWidget> alive(&widget);
        if (!action->press(*scene)) return false;
        // The scene object outlives its window; the window may have gone with the click, even
        // been deleted already by a modal window the click opened.
        if (!alive || widget.scene() != scene) return true;
        const HotspotGuide& after = scene->guide();
        if (after.shown != before.shown || (after.shown && after.focus != before.focus)) {
            widget.update();
        }
        return true;
    }
    return false;
}

void followPointer(SceneWidget& widget, QPoint pos) {
    Scene* scene = widget.scene();
    if (scene && focusAt(*scene, pos.x(), pos.y()) && scene->guide().shown) widget.update();
}

}  // namespace kyrvo::qt

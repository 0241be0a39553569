#include "platform/qt/keyboard_play.h"

#include <QCursor>
#include <QKeyEvent>
#include <QToolTip>
#include <string_view>

#include "core/hotspot_guide.h"
#include "core/keys.h"
#include "platform/qt/scene_window.h"

namespace kyrvo::qt {

namespace {

struct DesktopKey {
    int key;
    bool release;
    std::string_view name;  // in core/keys.h
    // Space, Tab and Return belong to a button or a text field that has the keyboard; the game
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
    {Qt::Key_Tab, false, "Tab", true, true},
    {Qt::Key_Backtab, false, "Shift+Tab", true, true},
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

}  // namespace

bool handleGameKey(SceneWidget& widget, QKeyEvent& event) {
    Scene* scene = widget.scene();
    if (!scene) return false;
    const bool release = event.type() == QEvent::KeyRelease;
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
        if (k.name == "Tab" || k.name == "Shift+Tab") pointAtFocus(widget, *scene);
        return true;
    }
    return false;
}

void followPointer(SceneWidget& widget, QPoint pos) {
    Scene* scene = widget.scene();
    if (scene && focusAt(*scene, pos.x(), pos.y()) && scene->guide().shown) widget.update();
}

}  // namespace kyrvo::qt

#include "platform/qt/scene_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <cmath>

#include "platform/qt/control_widgets.h"
#include "platform/qt/desktop_window.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/hotspot_overlay.h"
#include "platform/qt/keyboard_play.h"
#include "platform/qt/pictures.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/scene_geometry.h"
#include "platform/qt/stage.h"

namespace kyrvo::qt {

namespace {

// One repaint per display frame, whatever the timers do in between.
int frameInterval() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double hz = screen ? screen->refreshRate() : 0.0;
    if (hz < 20.0 || hz > 240.0) return 16;
    return static_cast<int>(std::lround(1000.0 / hz));
}

}  // namespace

QRect SceneWidget::pixelRect(const Rect& r) {
    return qt::pixelRect(r);
}

SceneWidget::SceneWidget(Scene& scene, QtPlatform& platform)
    : QWidget(nullptr),
      scene_(&scene),
      platform_(platform),
      painter_(scene.controls().size()),
      pacer_(frameInterval()) {
    const SceneDesign& d = scene.design();
    Stage* stage = platform.stage();
    if (stage) {
        // A window of the stage's screen. As a sub-window it keeps Tab among its own buttons.
        setParent(stage->screen());
        setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
        hide();
    }
    // Else it goes into a window of the desktop when it is first shown (desktop_window.h).
    setObjectName(QString::fromStdString(d.form));
    setWindowTitle(QString::fromStdString(scene.caption()));
    setFixedSize(d.width, d.height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The inventory sits beside the location the player works in: both show their tooltips.
    setAttribute(Qt::WA_AlwaysShowToolTips);

    if (stage) {
        move(d.kind == WindowKind::Tool ? QPoint(d.screenLeft, d.screenTop)
                                        : QPoint((Stage::kScreenWidth - d.width) / 2,
                                                 (Stage::kScreenHeight - d.height) / 2));
    }

    const auto& controls = scene.controls();
    children_.resize(controls.size());
    timers_.resize(controls.size(), nullptr);
    painted_.resize(controls.size());
    childPicture_.resize(controls.size());
    for (const auto& c : controls) {
        const std::size_t i = indexOf(c);
        if (isWidgetKind(c.kind())) {
            buildChild(c);
        } else if (c.kind() == ControlKind::Timer) {
            auto* timer = new QTimer(this);
            timer->setTimerType(Qt::PreciseTimer);
            const std::string name = c.name();
            connect(timer, &QTimer::timeout, this, [this, name] {
                if (scene_) scene_->tick(name);
            });
            timers_[i] = timer;
            syncTimer(c);
        } else {
            painted_[i] = {paintedRect(c), c.text, c.picture};
        }
    }
    // The first control of the design is on top.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        if (*it) (*it)->raise();
    }

    frame_.setSingleShot(true);
    frame_.setTimerType(Qt::PreciseTimer);
    connect(&frame_, &QTimer::timeout, this, &SceneWidget::flushFrame);
    clock_.start();
}

SceneWidget::~SceneWidget() = default;

std::size_t SceneWidget::indexOf(const Control& control) const {
    return static_cast<std::size_t>(&control - scene_->controls().data());
}

void SceneWidget::buildChild(const Control& c) {
    const std::size_t i = indexOf(c);
    const std::string name = c.name();
    children_[i] = makeControlWidget(
        c, *this, [this, i] { childClicked(i); },
        [this, name](const std::string& text) {
            if (scene_) scene_->setText(name, text);
        });
    children_[i]->installEventFilter(this);
    syncChild(c);
}

void SceneWidget::syncChild(const Control& c) {
    const std::size_t i = indexOf(c);
    if (QWidget* w = children_[i]) syncControlWidget(*w, c, childPicture_[i], devicePixelRatioF());
}

void SceneWidget::syncTimer(const Control& c) {
    QTimer* timer = timers_[indexOf(c)];
    if (!timer) return;
    if (c.enabled && c.interval > 0) {
        if (!timer->isActive() || timer->interval() != c.interval) timer->start(c.interval);
    } else {
        timer->stop();
    }
}

void SceneWidget::controlChanged(const Control& c) {
    if (!scene_) return;
    const std::size_t i = indexOf(c);
    if (c.kind() == ControlKind::Timer) {
        syncTimer(c);
        return;
    }
    if (isWidgetKind(c.kind())) {
        syncChild(c);
        return;
    }
    // What lies under a resting mouse may have appeared, gone or moved.
    if (mouse_) hoverDirty_ = true;
    // A move by less than a pixel, or a text set to what it already shows, changes nothing on
    // screen; the menu's title does that on most of its ticks.
    Look now{paintedRect(c), c.text, c.picture};
    if (now == painted_[i]) {
        if (hoverDirty_) afterThisPass();
        return;
    }
    // Painted controls wait for the next frame: a 1 ms timer may move one a thousand times a
    // second, and nobody sees more than one picture per frame.
    // One rectangle around the old and the new place: a moving picture's two places overlap,
    // and one rectangle goes to the screen in one piece.
    const QRect region = painted_[i].rect.united(now.rect);
    painted_[i] = std::move(now);
    markDirty(region);
}

void SceneWidget::markDirty(const QRegion& region) {
    const FramePacer::Decision decision = pacer_.change(clock_.elapsed());
    switch (decision.step) {
        case FramePacer::Step::JoinPass:
            // Part of the changes that one handler is making: Qt paints them all at once.
            update(region);
            return;
        case FramePacer::Step::Hold:
            dirty_ += region;
            return;
        case FramePacer::Step::BookFrame:
            dirty_ += region;
            frame_.start(decision.wakeInMs);
            return;
        case FramePacer::Step::PaintNow:
            update(region);
            afterThisPass();
            return;
    }
}

void SceneWidget::afterThisPass() {
    if (passQueued_) return;
    passQueued_ = true;
    // Runs once the handler that is changing things has returned to the event loop.
    QMetaObject::invokeMethod(
        this,
        [this] {
            passQueued_ = false;
            pacer_.passEnded();
            refreshHover();
        },
        Qt::QueuedConnection);
}

void SceneWidget::refreshHover() {
    if (!hoverDirty_) return;
    hoverDirty_ = false;
    if (scene_ && mouse_) updateHover(*mouse_);
}

void SceneWidget::flushFrame() {
    frame_.stop();
    pacer_.flushed(clock_.elapsed());
    if (!dirty_.isEmpty()) {
        update(dirty_);
        dirty_ = QRegion();
    }
    refreshHover();
}

void SceneWidget::showScene(bool modal) {
    if (!scene_) return;
    if (Stage* stage = platform_.stage()) {
        Stage::setModal(*this, modal);
        show();
        raise();
        stage->restack();
        platform_.windowShown(this);
        stage->activateWindow();
        // The keyboard goes to the window the player works in: a window shown in front, but
        // not the inventory shown beside it.
        platform_.activateLatest(false);
        return;
    }
    const Qt::WindowModality wanted = modal ? Qt::ApplicationModal : Qt::NonModal;
    if (!desktopWindow_) moveInto(platform_.spareWindows().take(scene_->design().kind, wanted));
    if (desktopWindow_->windowModality() != wanted) {
        // Qt only takes a new modality when the window is shown anew.
        if (desktopWindow_->isVisible()) desktopWindow_->hide();
        desktopWindow_->setWindowModality(wanted);
    }
    show();
    raise();
    desktopWindow_->show();
    desktopWindow_->raise();
    platform_.windowShown(this);
    platform_.activateLatest(false);
}

void SceneWidget::moveInto(DesktopWindow* window) {
    desktopWindow_ = window;
    // What the window showed before: a closed scene's widget, kept until now for its picture.
    for (auto* before : window->findChildren<SceneWidget*>(Qt::FindDirectChildrenOnly)) {
        before->hide();
    }
    const SceneDesign& d = scene_->design();
    window->setWindowTitle(windowTitle());
    // What the window is, for tools that look at the desktop's windows: its caption is the
    // game's and may be the same for several.
    window->setWindowRole(objectName());
    window->setFixedSize(size());
    if (d.kind == WindowKind::Tool) {
        window->move(d.screenLeft, d.screenTop);
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        window->move(screen->geometry().center() - QPoint(d.width / 2, d.height / 2));
    }
    // Qt passes the window's activation on to it, as to a window of the stage.
    setParent(window);
    move(0, 0);
}

void SceneWidget::hideScene() {
    if (desktopWindow_) {
        desktopWindow_->hide();
    } else {
        hide();
    }
}

void SceneWidget::detach() {
    scene_ = nullptr;
    if (desktopWindow_) platform_.spareWindows().leave(desktopWindow_, this);
    for (QTimer* t : timers_) {
        if (t) t->stop();
    }
    frame_.stop();
    painter_.letPicturesGo();
}

void SceneWidget::paintEvent(QPaintEvent* event) {
    // Closed, a separate window stays a moment under the one that opens in its place: it keeps
    // the picture it last showed (its paints are opaque, so nothing clears it).
    if (!scene_) return;
    QPainter p(this);
    painter_.paint(p, *scene_, event->region(), size());
    paintHotspotOverlay(p, *scene_, size());
}

bool SceneWidget::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && scene_) platform_.windowShown(this);
    // Before Qt's own use of Tab for the buttons, which the game leaves them when it declines.
    if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) &&
        handleGameKey(*this, *static_cast<QKeyEvent*>(e))) {
        return true;
    }
    if (e->type() == QEvent::ScreenChangeInternal && scene_) {
        // A new scale: the buttons' pictures are drawn afresh for it, as the painted ones are.
        for (const Control& c : scene_->controls()) {
            if (!children_[indexOf(c)]) continue;
            childPicture_[indexOf(c)].clear();
            syncChild(c);
        }
    }
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const Control* c = scene_ ? scene_->controlAt(help->pos().x(), help->pos().y()) : nullptr;
        if (c && !c->tooltip.empty() && !isWidgetKind(c->kind())) {
            QToolTip::showText(help->globalPos(), QString::fromStdString(c->tooltip), this,
                               pixelRect(c->rect));
        } else {
            QToolTip::hideText();
            e->ignore();
        }
        return true;
    }
    return QWidget::event(e);
}

bool SceneWidget::eventFilter(QObject*, QEvent* e) {
    if (e->type() != QEvent::KeyPress || !scene_) return false;
    auto* key = static_cast<QKeyEvent*>(e);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) return false;
    return moveRing(*this, key->key() == Qt::Key_Tab ? 1 : -1);
}

void SceneWidget::updateHover(const QPoint& pos) {
    const Control* c = scene_ ? scene_->controlAt(pos.x(), pos.y()) : nullptr;
    CursorKind kind = c ? c->cursor : CursorKind::Normal;
    if (c && isWidgetKind(c->kind())) kind = CursorKind::Normal;
    if (kind == hoverCursor_) return;
    hoverCursor_ = kind;
    if (kind == CursorKind::Normal) {
        unsetCursor();
    } else {
        setCursor(cursorFor(kind));
    }
}

void SceneWidget::enterEvent(QEnterEvent* event) {
    mouse_ = event->position().toPoint();
    updateHover(*mouse_);
    QWidget::enterEvent(event);
}

void SceneWidget::leaveEvent(QEvent* event) {
    mouse_.reset();
    QWidget::leaveEvent(event);
}

void SceneWidget::mouseMoveEvent(QMouseEvent* event) {
    mouse_ = event->position().toPoint();
    updateHover(*mouse_);
    followPointer(*this, *mouse_);
    QWidget::mouseMoveEvent(event);
}

ClickTracker::Target SceneWidget::targetAt(QPoint pos) const {
    const Control* c = scene_->controlAt(pos.x(), pos.y());
    return c ? static_cast<ClickTracker::Target>(indexOf(*c)) : ClickTracker::kBackground;
}

void SceneWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !scene_) return;
    clicks_.press(targetAt(event->position().toPoint()));
}

void SceneWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !scene_) return;
    const std::optional<ClickTracker::Target> clicked =
        clicks_.release(targetAt(event->position().toPoint()));
    if (!clicked) return;
    if (*clicked == ClickTracker::kBackground) {
        scene_->clickWindow();
    } else {
        // A copy: the handler may rebuild the controls.
        const std::string name = scene_->controls()[static_cast<std::size_t>(*clicked)].name();
        scene_->click(name);
    }
}

void SceneWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !scene_) return;
    const QPoint pos = event->position().toPoint();
    const Control* c = scene_->controlAt(pos.x(), pos.y());
    clicks_.doubleClick();
    if (c) {
        const std::string name = c->name();
        scene_->doubleClick(name);
    }
}

void SceneWidget::closeEvent(QCloseEvent* event) {
    // Every window offers its own way out; the window manager's close would leave the scene
    // believing its window is still there.
    event->ignore();
}

void SceneWidget::childClicked(std::size_t index) {
    if (!scene_) return;
    const std::string name = scene_->controls()[index].name();
    // The click may close this window, and a modal window the handler opens afterwards may run
    // the deletion that closing asked for: nothing of it may be touched after a deletion.
    const QPointer<SceneWidget> alive(this);
    scene_->click(name);
    if (!alive) return;
    // The scene may have answered by changing the value back, or by closing.
    if (scene_) {
        if (const Control* c = scene_->find(name)) syncChild(*c);
    }
}

QtWindow::QtWindow(Scene& scene, QtPlatform& platform)
    : platform_(platform), widget_(new SceneWidget(scene, platform)) {}

QtWindow::~QtWindow() {
    if (widget_) {
        // Deleted later, it would take its boxes along only once the nested waits unwind.
        dismissBoxesOver(*widget_);
        // In the separate windows it stays in its window, for the scene that opens in its place.
        if (platform_.stage()) widget_->hide();
        widget_->detach();
        widget_->deleteLater();
    }
    platform_.windowGone();
}

void QtWindow::show(bool modal) {
    if (widget_) widget_->showScene(modal);
}

void QtWindow::hide() {
    if (widget_) {
        dismissBoxesOver(*widget_);
        widget_->hideScene();
    }
    platform_.windowGone();
}

void QtWindow::controlChanged(const Control& control) {
    if (widget_) widget_->controlChanged(control);
}

}  // namespace kyrvo::qt

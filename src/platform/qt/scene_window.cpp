#include "platform/qt/scene_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextOption>
#include <QToolButton>
#include <QToolTip>
#include <cmath>

#include "platform/qt/hotspot_overlay.h"
#include "platform/qt/keyboard_play.h"
#include "platform/qt/pictures.h"
#include "platform/qt/qt_platform.h"

namespace kyrvo::qt {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

QColor qcolor(const Color& c) { return QColor(c.r, c.g, c.b); }

int toPixels(int twips) { return static_cast<int>(std::lround(twips / double(kTwipsPerPixel))); }

// The game writes its line breaks the Windows way.
QString displayText(const std::string& text) {
    QString s = qs(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

bool isChildKind(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::ItemButton ||
           kind == ControlKind::TextField;
}

// One repaint per display frame, whatever the timers do in between.
int frameInterval() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double hz = screen ? screen->refreshRate() : 0.0;
    if (hz < 20.0 || hz > 240.0) return 16;
    return static_cast<int>(std::lround(1000.0 / hz));
}

}  // namespace

QFont gameFont(const Font& font) {
    QString family = qs(font.family);
    if (family == "MS Sans Serif" || family == "Arial" || family == "Tahoma" ||
        family == "Microsoft Sans Serif")
        family = "Liberation Sans";
    else if (family == "Courier New" || family == "Courier")
        family = "Liberation Mono";
    else if (family == "Times New Roman")
        family = "Liberation Serif";
    QFont f(family);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pointSize * 96.0 / 72.0))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

namespace {
// The free fonts run a little wider than the ones the buttons were laid out for; a caption that
// would be cut off at the button's edge is set a pixel or two smaller instead.
void fitButtonText(QPushButton& button, QFont font) {
    const int room = button.width() - 6;
    while (font.pixelSize() > 8 &&
           QFontMetrics(font).horizontalAdvance(button.text()) > room) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    button.setFont(font);
}
}  // namespace

QRect SceneWidget::pixelRect(const Rect& r) {
    // Edges are rounded, not sizes, so neighbours that touch in twips touch on screen too.
    const int x0 = toPixels(r.left), y0 = toPixels(r.top);
    const int x1 = toPixels(r.left + r.width), y1 = toPixels(r.top + r.height);
    return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
}

SceneWidget::SceneWidget(Scene& scene, QtPlatform& platform)
    : QWidget(nullptr), scene_(&scene), platform_(platform) {
    const SceneDesign& d = scene.design();
    if (d.kind == WindowKind::Tool) {
        setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    } else {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    }
    setObjectName(qs(d.form));
    setWindowTitle(qs(d.caption));
    setFixedSize(d.width, d.height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The inventory sits beside the location the player works in: both show their tooltips.
    setAttribute(Qt::WA_AlwaysShowToolTips);

    if (d.kind == WindowKind::Tool) {
        move(d.screenLeft, d.screenTop);
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.center() - QPoint(d.width / 2, d.height / 2));
    }

    const auto& controls = scene.controls();
    children_.resize(controls.size());
    timers_.resize(controls.size(), nullptr);
    painted_.resize(controls.size());
    childPicture_.resize(controls.size());
    labelFonts_.resize(controls.size());
    labelTexts_.resize(controls.size());
    heldPictures_.resize(controls.size());
    for (const auto& c : controls) {
        const std::size_t i = indexOf(c);
        if (isChildKind(c.kind())) {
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
    frameMs_ = frameInterval();
    connect(&frame_, &QTimer::timeout, this, &SceneWidget::flushFrame);
}

SceneWidget::~SceneWidget() = default;

std::size_t SceneWidget::indexOf(const Control& control) const {
    return static_cast<std::size_t>(&control - scene_->controls().data());
}

void SceneWidget::buildChild(const Control& c) {
    const std::size_t i = indexOf(c);
    QWidget* w = nullptr;
    switch (c.kind()) {
        case ControlKind::Button: {
            auto* b = new QPushButton(this);
            connect(b, &QPushButton::clicked, this, [this, i] { childClicked(i); });
            w = b;
            break;
        }
        case ControlKind::ItemButton: {
            auto* b = new QToolButton(this);
            b->setCheckable(true);
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
            // The item in hand must be plain to see: raised while free, sunk in and darker
            // while selected, the way a pressed button looks.
            b->setStyleSheet(QStringLiteral(
                "QToolButton { background: #d4d0c8; border: 2px outset #f4f2ee; }"
                "QToolButton:checked { background: #8c8880; border: 2px inset #57544e;"
                " padding-left: 2px; padding-top: 2px; }"));
            connect(b, &QToolButton::clicked, this, [this, i] { childClicked(i); });
            w = b;
            break;
        }
        case ControlKind::TextField: {
            auto* e = new QLineEdit(this);
            const std::string name = c.name();
            connect(e, &QLineEdit::textEdited, this, [this, name](const QString& text) {
                if (scene_) scene_->setText(name, text.toStdString());
            });
            w = e;
            break;
        }
        default: return;
    }
    w->setObjectName(qs(c.name()));
    w->setFont(gameFont(c.design->font));
    // Buttons keep the normal pointer even inside a hotspot-laden window.
    w->setCursor(Qt::ArrowCursor);
    children_[i] = w;
    syncChild(c);
}

void SceneWidget::syncChild(const Control& c) {
    const std::size_t i = indexOf(c);
    QWidget* w = children_[i];
    if (!w) return;
    const QRect r = pixelRect(c.rect);
    const bool resized = w->geometry().size() != r.size();
    if (w->geometry() != r) w->setGeometry(r);
    w->setEnabled(c.enabled);
    w->setToolTip(qs(c.tooltip));
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        const QString text = displayText(c.text);
        if (b->text() != text || resized) {
            b->setText(text);
            fitButtonText(*b, gameFont(c.design->font));
        }
    } else if (auto* b = qobject_cast<QToolButton*>(w)) {
        b->setChecked(c.value != 0);
        if (childPicture_[i] != c.picture || b->iconSize() != r.size() - QSize(6, 6)) {
            childPicture_[i] = c.picture;
            const QSize iconSize = r.size() - QSize(6, 6);
            b->setIconSize(iconSize);
            const QPixmap pixmap = picture(c.picture, iconSize, devicePixelRatioF());
            b->setIcon(pixmap.isNull() ? QIcon() : QIcon(pixmap));
        }
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        const QString text = qs(c.text);
        if (e->text() != text) e->setText(text);
    }
    w->setVisible(c.visible);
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

QRect SceneWidget::paintedRect(const Control& c) const {
    if (!c.visible) return {};
    switch (c.kind()) {
        case ControlKind::Line: {
            const int w = std::max(1, c.design->lineWidth);
            const QPoint a(toPixels(c.rect.left), toPixels(c.rect.top));
            const QPoint b(toPixels(c.rect.left + c.rect.width),
                           toPixels(c.rect.top + c.rect.height));
            return QRect(a, b).normalized().adjusted(-w, -w, w, w);
        }
        case ControlKind::Picture:
        case ControlKind::Label: return pixelRect(c.rect);
        default: return {};
    }
}

void SceneWidget::controlChanged(const Control& c) {
    if (!scene_) return;
    const std::size_t i = indexOf(c);
    if (c.kind() == ControlKind::Timer) {
        syncTimer(c);
        return;
    }
    if (isChildKind(c.kind())) {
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
    if (batchOpen_) {
        // Part of the changes that one handler is making: Qt paints them all at once.
        update(region);
        return;
    }
    if (frame_.isActive()) {
        dirty_ += region;
        return;
    }
    const qint64 since = sinceFlush_.isValid() ? sinceFlush_.elapsed() : frameMs_;
    if (since < frameMs_) {
        // A stream of changes (a 1 ms timer) waits for the rest of its frame.
        dirty_ += region;
        frame_.start(static_cast<int>(frameMs_ - since));
        return;
    }
    // The first change after a quiet spell is painted as soon as its handler is done, without
    // waking up once more for it.
    sinceFlush_.start();
    update(region);
    batchOpen_ = true;
    afterThisPass();
}

void SceneWidget::afterThisPass() {
    if (passQueued_) return;
    passQueued_ = true;
    // Runs once the handler that is changing things has returned to the event loop.
    QMetaObject::invokeMethod(
        this,
        [this] {
            passQueued_ = false;
            batchOpen_ = false;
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
    sinceFlush_.start();
    if (!dirty_.isEmpty()) {
        update(dirty_);
        dirty_ = QRegion();
    }
    refreshHover();
}

void SceneWidget::showScene(bool modal) {
    if (!scene_) return;
    const Qt::WindowModality wanted = modal ? Qt::ApplicationModal : Qt::NonModal;
    if (windowModality() != wanted) {
        // Qt only takes a new modality when the window is shown anew.
        if (isVisible()) QWidget::hide();
        setWindowModality(wanted);
    }
    show();
    raise();
    activateWindow();
    platform_.windowShown(this);
}

void SceneWidget::detach() {
    scene_ = nullptr;
    for (QTimer* t : timers_) {
        if (t) t->stop();
    }
    frame_.stop();
}

const QPixmap& SceneWidget::hold(HeldPicture& held, const std::string& id, QSize size,
                                  qreal dpr) {
    if (held.id != id || held.pixmap.deviceIndependentSize() != QSizeF(size) ||
        held.pixmap.devicePixelRatio() != dpr) {
        held.id = id;
        held.pixmap = picture(id, size, dpr);
    }
    return held.pixmap;
}

void SceneWidget::paintControl(QPainter& p, const Control& c) {
    const QRect r = pixelRect(c.rect);
    switch (c.kind()) {
        case ControlKind::Picture: {
            if (c.picture.empty()) return;
            const qreal dpr = p.device()->devicePixelRatioF();
            const QPixmap& pix = hold(heldPictures_[indexOf(c)], c.picture, r.size(), dpr);
            if (!pix.isNull()) {
                p.drawPixmap(r.topLeft(), pix);
            } else {
                // Until its picture exists the hotspot shows where it is.
                p.setPen(QColor(128, 128, 128));
                p.setBrush(Qt::NoBrush);
                p.drawRect(r.adjusted(0, 0, -1, -1));
            }
            return;
        }
        case ControlKind::Label: {
            const ControlDesign& d = *c.design;
            p.save();
            p.setClipRect(r);
            if (d.opaque) p.fillRect(r, qcolor(d.backColor));
            const std::size_t i = indexOf(c);
            std::optional<QFont>& font = labelFonts_[i];
            if (!font) font = gameFont(d.font);
            p.setFont(*font);
            p.setPen(qcolor(d.color));
            const Qt::Alignment align = d.align == Align::Center  ? Qt::AlignHCenter
                                        : d.align == Align::Right ? Qt::AlignRight
                                                                  : Qt::AlignLeft;
            const QString text = displayText(c.text);
            // QStaticText draws the underline of centred text from the left edge.
            if (text.contains(QLatin1Char('\n')) || font->underline()) {
                p.drawText(r, Qt::AlignTop | Qt::TextWordWrap | align, text);
            } else {
                // Laid out once and kept while the text and the width stay: a title that
                // moves ten times a second is not shaped anew each time.
                LabelText& laid = labelTexts_[i];
                if (laid.text != text || laid.width != r.width()) {
                    laid.text = text;
                    laid.width = r.width();
                    laid.layout = QStaticText(text);
                    laid.layout.setTextFormat(Qt::PlainText);
                    laid.layout.setTextWidth(r.width());
                    QTextOption option(align);
                    option.setWrapMode(QTextOption::WordWrap);
                    laid.layout.setTextOption(option);
                }
                p.drawStaticText(r.topLeft(), laid.layout);
            }
            p.restore();
            return;
        }
        case ControlKind::Line: {
            QPen pen(qcolor(c.design->color));
            pen.setWidth(std::max(1, c.design->lineWidth));
            p.setPen(pen);
            p.drawLine(QPoint(toPixels(c.rect.left), toPixels(c.rect.top)),
                       QPoint(toPixels(c.rect.left + c.rect.width),
                              toPixels(c.rect.top + c.rect.height)));
            return;
        }
        default: return;  // areas are invisible, the rest are widgets or have no view
    }
}

void SceneWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect area = event->rect();
    const SceneDesign* d = scene_ ? &scene_->design() : nullptr;
    p.fillRect(area, d ? qcolor(d->backColor) : QColor(Qt::black));
    if (!d) return;
    const QPixmap& background = hold(background_, d->background, size(), devicePixelRatioF());
    // The painter is clipped to the region being repainted.
    if (!background.isNull()) p.drawPixmap(QPoint(0, 0), background);

    const auto& controls = scene_->controls();
    // Bottom first, so the first control of the design ends up on top.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        const Control& c = *it;
        if (!c.visible || isChildKind(c.kind()) || c.kind() == ControlKind::Timer) continue;
        if (!event->region().intersects(paintedRect(c))) continue;
        paintControl(p, c);
    }
    paintHotspotOverlay(p, *scene_, size());
}

bool SceneWidget::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && scene_) platform_.windowShown(this);
    // Before Qt's own use of Tab for the buttons, which the game leaves them when it declines.
    if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) &&
        handleGameKey(*this, *static_cast<QKeyEvent*>(e))) {
        return true;
    }
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const Control* c = scene_ ? scene_->controlAt(help->pos().x(), help->pos().y()) : nullptr;
        if (c && !c->tooltip.empty() && !isChildKind(c->kind())) {
            QToolTip::showText(help->globalPos(), qs(c->tooltip), this, pixelRect(c->rect));
        } else {
            QToolTip::hideText();
            e->ignore();
        }
        return true;
    }
    return QWidget::event(e);
}

void SceneWidget::updateHover(const QPoint& pos) {
    const Control* c = scene_ ? scene_->controlAt(pos.x(), pos.y()) : nullptr;
    CursorKind kind = c ? c->cursor : CursorKind::Normal;
    if (c && isChildKind(c->kind())) kind = CursorKind::Normal;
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

void SceneWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !scene_) return;
    const QPoint pos = event->position().toPoint();
    const Control* c = scene_->controlAt(pos.x(), pos.y());
    pressed_ = c ? static_cast<long>(indexOf(*c)) : -1;
    pressValid_ = true;
    swallowRelease_ = false;
}

void SceneWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !scene_ || !pressValid_) return;
    pressValid_ = false;
    if (swallowRelease_) {
        // The second release of a double click: the double click was the event.
        swallowRelease_ = false;
        return;
    }
    const QPoint pos = event->position().toPoint();
    const Control* c = scene_->controlAt(pos.x(), pos.y());
    const long released = c ? static_cast<long>(indexOf(*c)) : -1;
    if (released != pressed_) return;
    if (c) {
        const std::string name = c->name();  // the handler may rebuild the controls
        scene_->click(name);
    } else {
        scene_->clickWindow();
    }
}

void SceneWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !scene_) return;
    const QPoint pos = event->position().toPoint();
    const Control* c = scene_->controlAt(pos.x(), pos.y());
    pressValid_ = true;
    swallowRelease_ = true;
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
    scene_->click(name);
    // The scene may have answered by changing the value back, or by closing.
    if (scene_) {
        if (const Control* c = scene_->find(name)) syncChild(*c);
    }
}

QtWindow::QtWindow(Scene& scene, QtPlatform& platform)
    : platform_(platform), widget_(new SceneWidget(scene, platform)) {}

QtWindow::~QtWindow() {
    if (widget_) {
        widget_->detach();
        widget_->hide();
        widget_->deleteLater();
    }
    platform_.windowGone();
}

void QtWindow::show(bool modal) {
    if (widget_) widget_->showScene(modal);
}

void QtWindow::hide() {
    if (widget_) widget_->hide();
    platform_.windowGone();
}

void QtWindow::controlChanged(const Control& control) {
    if (widget_) widget_->controlChanged(control);
}

}  // namespace kyrvo::qt

#include "platform/qt/click_prompt.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include "core/platform.h"
#include "core/scene.h"
#include "core/translate.h"
#include "platform/qt/scene_window.h"

namespace kyrvo::qt {

namespace {

// Small enough to fit under the last line of the story card, whose text is its picture.
constexpr int kBottomMargin = 5;
constexpr int kPadding = 1;
constexpr int kTextPixels = 11;

QString promptText() {
    return QString::fromStdString(kyrvo::tr(kClickPromptText));
}

}  // namespace

void ClickPrompt::set(SceneWidget& window, bool waiting, int delayMs) {
    ClickPrompt* prompt = find(window);
    if (!waiting) {
        delete prompt;
        return;
    }
    if (!prompt) new ClickPrompt(window, delayMs);
}

ClickPrompt* ClickPrompt::find(const QWidget& window) {
    return window.findChild<ClickPrompt*>(QString(), Qt::FindDirectChildrenOnly);
}

ClickPrompt::ClickPrompt(SceneWidget& window, int delayMs) : QWidget(&window), window_(window) {
    setObjectName(QStringLiteral("clickPrompt"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(kTextPixels);
    setFont(font);
    const QSize text = QFontMetrics(font).size(Qt::TextSingleLine, promptText());
    resize(text + QSize(text.height(), 2 * kPadding));
    hide();
    idle_.setSingleShot(true);
    idle_.setInterval(delayMs);
    connect(&idle_, &QTimer::timeout, this, &ClickPrompt::appear);
    window.installEventFilter(this);
    restart();
}

void ClickPrompt::restart() {
    hide();
    idle_.start();
}

QRect ClickPrompt::place() const {
    const QRect bottom(
        QPoint((window_.width() - width()) / 2, window_.height() - kBottomMargin - height()),
        size());
    const Scene* scene = window_.scene();
    if (!scene) return bottom;
    QRect r = bottom;
    while (r.top() >= 0) {
        const Control* inTheWay = nullptr;
        for (const Control& c : scene->controls()) {
            if (!c.visible || !c.enabled || !c.isClickable()) continue;
            if (!SceneWidget::pixelRect(c.rect).intersects(r)) continue;
            if (!inTheWay || c.rect.top < inTheWay->rect.top) inTheWay = &c;
        }
        if (!inTheWay) return r;
        r.moveBottom(SceneWidget::pixelRect(inTheWay->rect).top() - kBottomMargin);
    }
    return bottom;
}

void ClickPrompt::appear() {
    // Where the controls are now; above a video's picture, which came after the wait began.
    setGeometry(place());
    raise();
    show();
}

bool ClickPrompt::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::Show:
        // Back from a box over the window: the player has just done something.
        case QEvent::WindowActivate:
            restart();
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void ClickPrompt::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 140));
    p.drawRoundedRect(rect(), height() / 2.0, height() / 2.0);
    p.setPen(QColor(235, 235, 235));
    p.drawText(rect(), Qt::AlignCenter, promptText());
}

}  // namespace kyrvo::qt

#include "platform/qt/click_prompt.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "core/platform.h"
#include "core/scene.h"
#include "core/translate.h"
#include "platform/qt/scene_window.h"

namespace kyrvo::qt {

namespace {

// Small enough to fit under the last line of the story card, whose text is its picture.
constexpr int kBottomMargin = 5;
// Between the note and whatever it keeps clear of.
constexpr int kGap = 2;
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

std::vector<QRect> ClickPrompt::inTheWay() const {
    std::vector<QRect> found;
    const Scene* scene = window_.scene();
    if (scene) {
        for (const Control& c : scene->controls()) {
            if (!c.visible || !c.enabled || !c.isClickable()) continue;
            found.push_back(SceneWidget::pixelRect(c.rect));
        }
    }
    // What the window shows over its controls, such as a video's picture, which the video's
    // own window draws over everything Qt draws.
    for (const QWidget* w : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == this || !w->isVisible() || w->testAttribute(Qt::WA_TransparentForMouseEvents) ||
            (scene && scene->find(w->objectName().toStdString())))
            continue;
        found.push_back(w->geometry());
    }
    return found;
}

QRect ClickPrompt::place() const {
    const QRect area = window_.rect();
    const QSize s = size();
    const QPoint wish((area.width() - s.width()) / 2, area.height() - kBottomMargin - s.height());
    const std::vector<QRect> obstacles = inTheWay();
    // The places beside each obstacle, and the wished one: the free one nearest that wins,
    // a step up counting twice a step aside.
    std::vector<int> xs{wish.x()}, ys{wish.y()};
    for (const QRect& o : obstacles) {
        xs.push_back(o.right() + 1 + kGap);
        xs.push_back(o.left() - kGap - s.width());
        ys.push_back(o.bottom() + 1 + kGap);
        ys.push_back(o.top() - kGap - s.height());
    }
    std::optional<QRect> best;
    int bestCost = 0;
    for (const int x : xs) {
        for (const int y : ys) {
            const QRect r(QPoint(x, y), s);
            if (!area.contains(r)) continue;
            if (std::any_of(obstacles.begin(), obstacles.end(),
                            [&](const QRect& o) { return o.intersects(r); }))
                continue;
            const int cost = std::abs(x - wish.x()) + 2 * std::abs(y - wish.y());
            if (!best || cost < bestCost) {
                best = r;
                bestCost = cost;
            }
        }
    }
    return best.value_or(QRect(wish, s));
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

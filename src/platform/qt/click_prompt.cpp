#include "platform/qt/click_prompt.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include "core/platform.h"

namespace kyrvo::qt {

namespace {

constexpr int kBottomMargin = 8;
constexpr int kPadding = 5;

QString promptText() { return QString::fromUtf8(kClickPromptText.data(), kClickPromptText.size()); }

}  // namespace

void ClickPrompt::set(QWidget& window, bool waiting, int delayMs) {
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

ClickPrompt::ClickPrompt(QWidget& window, int delayMs) : QWidget(&window) {
    setObjectName(QStringLiteral("clickPrompt"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    setFont(font);
    const QSize text = QFontMetrics(font).size(Qt::TextSingleLine, promptText());
    const QSize size = text + QSize(4 * kPadding, 2 * kPadding);
    setGeometry((window.width() - size.width()) / 2,
                window.height() - kBottomMargin - size.height(), size.width(), size.height());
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

void ClickPrompt::appear() {
    // Above a video's picture, which comes into the window after the wait began.
    raise();
    show();
}

bool ClickPrompt::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::Show:
        // Back from a box over the window: the player has just done something.
        case QEvent::WindowActivate: restart(); break;
        default: break;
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

#include "platform/qt/subtitle_band.h"

#include <QFontMetrics>
#include <QPainter>

namespace kyrvo::qt {

namespace {

// The band keeps off the corners, where the locations put their exit arrows.
constexpr int kSideMargin = 40;
constexpr int kBottomMargin = 10;
// Room for "Klikni pro pokračování" under the band, in a window that waits for a click.
constexpr int kPromptClearance = 30;
constexpr int kPadding = 8;
constexpr int kTextPixels = 17;
constexpr auto kTextFlags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap;

QFont bandFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(kTextPixels);
    font.setBold(true);
    return font;
}

}  // namespace

SubtitleBand& SubtitleBand::of(QWidget& window) {
    if (SubtitleBand* band = find(window)) return *band;
    return *new SubtitleBand(window);
}

SubtitleBand* SubtitleBand::find(const QWidget& window) {
    return window.findChild<SubtitleBand*>(QString(), Qt::FindDirectChildrenOnly);
}

SubtitleBand::SubtitleBand(QWidget& window) : QWidget(&window) {
    setObjectName(QStringLiteral("subtitle"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(bandFont());
    expiry_.setSingleShot(true);
    connect(&expiry_, &QTimer::timeout, this, &SubtitleBand::takeDown);
    hide();
}

QRect SubtitleBand::textRect() const {
    const QWidget& window = *parentWidget();
    const int room = std::max(1, window.width() - 2 * (kSideMargin + kPadding));
    return QFontMetrics(font()).boundingRect(QRect(0, 0, room, window.height()), kTextFlags,
                                             words_);
}

void SubtitleBand::showWords(const QString& words, int ms, Voice voice, bool aboveThePrompt) {
    words_ = words;
    voice_ = voice;
    const QRect text = textRect();
    const QWidget& window = *parentWidget();
    const QSize size(text.width() + 2 * kPadding, text.height() + 2 * kPadding);
    const int bottom = aboveThePrompt ? kPromptClearance : kBottomMargin;
    setGeometry((window.width() - size.width()) / 2, window.height() - bottom - size.height(),
                size.width(), size.height());
    // Above every button, and above a video's picture that came after it.
    raise();
    show();
    update();
    expiry_.start(std::max(1, ms));
}

void SubtitleBand::takeDown() {
    expiry_.stop();
    hide();
}

void SubtitleBand::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 175));
    p.drawRoundedRect(rect(), 6, 6);
    const QRect inner = rect().adjusted(kPadding, kPadding, -kPadding, -kPadding);
    // A dark edge keeps the letters apart from a light background that shows through.
    p.setPen(QColor(0, 0, 0, 200));
    p.drawText(inner.translated(1, 1), kTextFlags, words_);
    p.setPen(voice_ == Voice::Game ? QColor(255, 236, 150) : QColor(Qt::white));
    p.drawText(inner, kTextFlags, words_);
}

}  // namespace kyrvo::qt

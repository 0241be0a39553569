/*
 * Maps the game's font descriptions to Qt fonts, turns its line breaks into Qt's, and shrinks
 * button captions until they fit the width the button's style leaves them.
 */
#include "platform/qt/game_text.h"

#include <QFontMetricsF>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

namespace kyrvo::qt {

QFont gameFont(const Font& font) {
    QString family = QString::fromStdString(font.family);
    // Any family not listed here passes through unchanged, for Qt to match.
    if (family == "MS Sans Serif" || family == "Arial" || family == "Tahoma" ||
        family == "Microsoft Sans Serif")
        family = "Liberation Sans";
    else if (family == "Courier New" || family == "Courier")
        family = "Liberation Mono";
    else if (family == "Times New Roman")
        family = "Liberation Serif";
    QFont f(family);
    // Points to pixels at 96 per inch, so 8.25 pt gives 11 px; never below 1 px.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pointSize * 96.0 / 72.0))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

QString displayText(const std::string& text) {
    QString s = QString::fromStdString(text);
    // Only CR LF pairs become LF; a lone CR is kept.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

QTextOption labelTextOption(Align align) {
    QTextOption option(align == Align::Center  ? Qt::AlignHCenter
                       : align == Align::Right ? Qt::AlignRight
                                               : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    return option;
}

int buttonTextRoom(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    // Asks the style for the button's contents area, with its caption set, and takes its width.
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

void fitButtonText(QPushButton& button, QFont font) {
    const int room = buttonTextRoom(button);
    // One pixel at a time, stopping at 8 px even if the caption still overflows.
    while (font.pixelSize() > 8 && QFontMetricsF(font).horizontalAdvance(button.text()) > room) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    button.setFont(font);
}

}  // namespace kyrvo::qt

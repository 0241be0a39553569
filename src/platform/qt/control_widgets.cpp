#include "platform/qt/control_widgets.h"

#include <QFontMetricsF>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "platform/qt/game_text.h"
#include "platform/qt/pictures.h"
#include "platform/qt/scene_geometry.h"

namespace kyrvo::qt {

namespace {

// A count in a dark round badge at the bottom right of a picture, readable on any item.
QPixmap withCount(QPixmap pixmap, const std::string& count) {
    const QSizeF size = pixmap.deviceIndependentSize();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(std::max(8, qRound(size.height() * 0.42)));
    p.setFont(font);
    const QString text = QString::fromStdString(count);
    const qreal h = size.height() * 0.5;
    const qreal w = std::max(h, QFontMetricsF(font).horizontalAdvance(text) + h * 0.4);
    const QRectF badge(size.width() - w, size.height() - h, w, h);
    p.setPen(QPen(QColor(0xff, 0xd2, 0x1f), 1.0));
    p.setBrush(QColor(0x1b, 0x1b, 0x1b, 230));
    p.drawRoundedRect(badge.adjusted(0.5, 0.5, -0.5, -0.5), h / 2, h / 2);
    p.setPen(Qt::white);
    p.drawText(badge, Qt::AlignCenter, text);
    return pixmap;
}

// A button of a game window as the keyboard finds it: Return presses it as Space does, and
// while it has the keyboard a bright ring round it says so, plain on any picture and apart from
// the yellow frame of a selected item.
template <class Button>
class KeyboardButton : public Button {
  public:
    using Button::Button;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            event->modifiers() == Qt::NoModifier) {
            if (!event->isAutoRepeat()) this->click();
            return;
        }
        Button::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent* event) override {
        Button::paintEvent(event);
        if (this->hasFocus()) drawFocusRing(*this);
    }
    void focusInEvent(QFocusEvent* event) override {
        Button::focusInEvent(event);
        this->update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        Button::focusOutEvent(event);
        this->update();
    }
};

}  // namespace

void drawFocusRing(QWidget& w) {
    QPainter p(&w);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(w.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(QColor(0x10, 0x10, 0x10), 3.0));
    p.drawRoundedRect(r, 2, 2);
    p.setPen(QPen(kFocusRingColour, 2.0, Qt::SolidLine));
    p.drawRoundedRect(r, 2, 2);
}

bool isWidgetKind(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::ItemButton ||
           kind == ControlKind::TextField;
}

QWidget* makeControlWidget(const Control& c, QWidget& parent, std::function<void()> clicked,
                           std::function<void(const std::string&)> edited) {
    QWidget* w = nullptr;
    switch (c.kind()) {
        case ControlKind::Button: {
            auto* b = new KeyboardButton<QPushButton>(&parent);
            QObject::connect(b, &QPushButton::clicked, &parent, std::move(clicked));
            w = b;
            break;
        }
        case ControlKind::ItemButton: {
            auto* b = new KeyboardButton<QToolButton>(&parent);
            b->setCheckable(true);
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
            // The item in hand must be plain to see: raised while free, sunk in, darker and
            // framed in bright yellow while selected.
            b->setStyleSheet(QStringLiteral(
                "QToolButton { background: #d4d0c8; border: 2px outset #f4f2ee; }"
                "QToolButton:checked { background: #8c8880; border: 3px solid #ffd21f;"
                " padding-left: 2px; padding-top: 2px; }"));
            QObject::connect(b, &QToolButton::clicked, &parent, std::move(clicked));
            w = b;
            break;
        }
        case ControlKind::TextField: {
            auto* e = new QLineEdit(&parent);
            QObject::connect(
                e, &QLineEdit::textEdited, &parent,
                [edited = std::move(edited)](const QString& text) { edited(text.toStdString()); });
            w = e;
            break;
        }
        default:
            return nullptr;
    }
    w->setObjectName(QString::fromStdString(c.name()));
    w->setFont(gameFont(c.design->font));
    // Buttons keep the normal pointer even inside a hotspot-laden window.
    w->setCursor(Qt::ArrowCursor);
    return w;
}

void syncControlWidget(QWidget& w, const Control& c, std::string& shownPicture, qreal dpr) {
    const QRect r = pixelRect(c.rect);
    const bool resized = w.geometry().size() != r.size();
    if (w.geometry() != r) w.setGeometry(r);
    w.setEnabled(c.enabled);
    w.setToolTip(QString::fromStdString(c.tooltip));
    if (auto* b = qobject_cast<QPushButton*>(&w)) {
        const QString text = displayText(c.text);
        if (b->text() != text || resized) {
            b->setText(text);
            fitButtonText(*b, gameFont(c.design->font));
        }
    } else if (auto* b = qobject_cast<QToolButton*>(&w)) {
        b->setChecked(c.value != 0);
        const QSize iconSize = r.size() - QSize(6, 6);
        // An item button's text is a count, drawn onto its picture.
        const std::string shown = c.picture + '\n' + c.text;
        if (shownPicture != shown || b->iconSize() != iconSize) {
            shownPicture = shown;
            b->setIconSize(iconSize);
            QPixmap pixmap = picture(c.picture, iconSize, dpr);
            if (!pixmap.isNull() && !c.text.empty()) pixmap = withCount(pixmap, c.text);
            b->setIcon(pixmap.isNull() ? QIcon() : QIcon(pixmap));
        }
    } else if (auto* e = qobject_cast<QLineEdit*>(&w)) {
        const QString text = QString::fromStdString(c.text);
        if (e->text() != text) e->setText(text);
    }
    w.setVisible(c.visible);
}

}  // namespace kyrvo::qt

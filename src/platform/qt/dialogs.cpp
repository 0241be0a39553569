#include "platform/qt/dialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "core/scene.h"
#include "core/translate.h"

namespace kyrvo::qt {

namespace {

// The buttons speak the game's language, from the game's own catalogue.
QString buttonText(const char* czech) {
    return QString::fromStdString(kyrvo::tr(czech));
}

QString titleOf(const std::string& title) {
    return QString::fromStdString(title.empty() ? std::string(kGameTitle) : title);
}

QMessageBox::Icon iconOf(Icon icon) {
    switch (icon) {
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::Exclamation:
            return QMessageBox::Warning;
        case Icon::Critical:
            return QMessageBox::Critical;
        case Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// The caption bar's font as desktops draw it: the system's title font, bold and no smaller than
// 15 pixels (GNOME's and KDE's defaults), since the window manager does not tell.
QFont titleBarFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    if (font.pixelSize() < 15 && font.pointSizeF() * 96.0 / 72.0 < 15) font.setPixelSize(15);
    return font;
}

// A message box lays itself out anew whenever it is shown; an empty item across the top of its
// grid, as wide as the title needs, keeps it from coming out narrower than that, and adds no
// height.
void keepWidth(QMessageBox& box, int width) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const int room = width - box.contentsMargins().left() - box.contentsMargins().right() -
                     grid->contentsMargins().left() - grid->contentsMargins().right();
    grid->addItem(new QSpacerItem(std::max(0, room), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  0, 0, 1, grid->columnCount());
}

// Qt centres a box over the top-level window of its parent. A window of the stage is part of
// one: its box goes over it, not over the middle of the stage.
class CentreOver : public QObject {
  public:
    CentreOver(QWidget& box, QWidget* over) : QObject(&box), over_(over) {
        if (over_ && !over_->isWindow()) box.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Show || !over_) return false;
        auto* box = static_cast<QWidget*>(object);
        // The box takes its final size while it handles its own show.
        box->removeEventFilter(this);
        QCoreApplication::sendEvent(box, event);
        const QRect area(over_->mapToGlobal(QPoint(0, 0)), over_->size());
        // The box with its frame, which the window manager draws around it.
        const QSize framed = box->frameGeometry().size();
        box->move(area.center() - QPoint(framed.width() / 2, framed.height() / 2));
        return true;
    }

  private:
    QPointer<QWidget> over_;
};

}  // namespace

int boxWidthForTitle(const QString& title) {
    // The window manager's icon before the title and its buttons after it.
    constexpr int kDecoration = 130;
    return static_cast<int>(std::ceil(QFontMetricsF(titleBarFont()).horizontalAdvance(title))) +
           kDecoration;
}

// A box lives on the heap and belongs to the window it stands over: the game may close that
// window while the box is up (the gunman shoots while his box is still being read), and the
// window then takes its box with it, which it could not do with one on the stack.
Answer showMessageBox(const MessageBox& box, QWidget* parent) {
    QPointer<QMessageBox> owned = new QMessageBox(parent);
    QMessageBox& mb = *owned;
    new CentreOver(mb, parent);
    mb.setWindowTitle(titleOf(box.title));
    mb.setWindowRole(QStringLiteral("box"));
    QString text = QString::fromStdString(box.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    mb.setTextFormat(Qt::PlainText);
    mb.setText(text);
    mb.setIcon(iconOf(box.icon));
    // The window manager would cut a longer title short ("Te...ad").
    keepWidth(mb, boxWidthForTitle(mb.windowTitle()));

    if (box.buttons == Buttons::YesNo) {
        QPushButton* yes = mb.addButton(buttonText(N_("Ano")), QMessageBox::YesRole);
        QPushButton* no = mb.addButton(buttonText(N_("Ne")), QMessageBox::NoRole);
        mb.setDefaultButton(box.defaultButton == Answer::Yes ? yes : no);
        // Escape and the caption's close mean no, never a silent yes.
        mb.setEscapeButton(no);
        // A box closed with its window was answered by nobody: no, never a silent yes.
        mb.exec();
        const bool saidYes = owned && mb.clickedButton() == yes;
        delete owned;
        return saidYes ? Answer::Yes : Answer::No;
    }
    QPushButton* ok = mb.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    mb.setDefaultButton(ok);
    mb.setEscapeButton(ok);
    mb.exec();
    delete owned;
    return Answer::Ok;
}

void showAddressBox(const std::string& address, QWidget* parent) {
    QPointer<QMessageBox> owned = new QMessageBox(parent);
    QMessageBox& mb = *owned;
    new CentreOver(mb, parent);
    mb.setWindowTitle(QString::fromStdString(kyrvo::tr(N_("Webový prohlížeč"))));
    mb.setIcon(QMessageBox::Information);
    mb.setTextFormat(Qt::PlainText);
    mb.setText(QString::fromStdString(
        fill(kyrvo::tr(N_("Webový prohlížeč se nepodařilo spustit. Tuto adresu si můžete "
                          "zkopírovat a otevřít sami:\n\n%1")),
             {address})));
    // By mouse or keyboard, and Ctrl+C copies it.
    mb.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPushButton* ok = mb.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    mb.setDefaultButton(ok);
    mb.setEscapeButton(ok);
    mb.exec();
    delete owned;
}

void dismissBoxesOver(QWidget& window) {
    for (QDialog* box : window.findChildren<QDialog*>()) {
        if (box->isVisible()) box->reject();
    }
}

std::string showInputBox(const std::string& prompt, const std::string& title, QWidget* parent) {
    QPointer<QInputDialog> owned = new QInputDialog(parent);
    QInputDialog& dialog = *owned;
    new CentreOver(dialog, parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(titleOf(title));
    dialog.setWindowRole(QStringLiteral("input"));
    dialog.setMinimumWidth(boxWidthForTitle(dialog.windowTitle()));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(buttonText(N_("Storno")));
    // Closed with its window, it counts as cancelled.
    const bool accepted = dialog.exec() == QDialog::Accepted && owned;
    std::string typed = accepted ? dialog.textValue().toStdString() : std::string();
    delete owned;
    return typed;
}

}  // namespace kyrvo::qt

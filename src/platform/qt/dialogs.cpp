#include "platform/qt/dialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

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
        box->move(area.center() - QPoint(box->width() / 2, box->height() / 2));
        return true;
    }

  private:
    QPointer<QWidget> over_;
};

}  // namespace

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

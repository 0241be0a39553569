#include "platform/qt/dialogs.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "core/scene.h"

namespace kyrvo::qt {

namespace {

QString titleOf(const std::string& title) {
    return QString::fromStdString(title.empty() ? std::string(kGameTitle) : title);
}

QMessageBox::Icon iconOf(Icon icon) {
    switch (icon) {
        case Icon::Information: return QMessageBox::Information;
        case Icon::Exclamation: return QMessageBox::Warning;
        case Icon::Critical: return QMessageBox::Critical;
        case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

Answer showMessageBox(const MessageBox& box, QWidget* parent) {
    QMessageBox mb(parent);
    mb.setWindowTitle(titleOf(box.title));
    QString text = QString::fromStdString(box.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    mb.setTextFormat(Qt::PlainText);
    mb.setText(text);
    mb.setIcon(iconOf(box.icon));

    if (box.buttons == Buttons::YesNo) {
        QPushButton* yes = mb.addButton(QStringLiteral("Ano"), QMessageBox::YesRole);
        QPushButton* no = mb.addButton(QStringLiteral("Ne"), QMessageBox::NoRole);
        mb.setDefaultButton(box.defaultButton == Answer::Yes ? yes : no);
        // Escape and the caption's close mean no, never a silent yes.
        mb.setEscapeButton(no);
        mb.exec();
        return mb.clickedButton() == yes ? Answer::Yes : Answer::No;
    }
    QPushButton* ok = mb.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    mb.setDefaultButton(ok);
    mb.setEscapeButton(ok);
    mb.exec();
    return Answer::Ok;
}

std::string showInputBox(const std::string& prompt, const std::string& title, QWidget* parent) {
    QInputDialog dialog(parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(titleOf(title));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Storno"));
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.textValue().toStdString();
}

}  // namespace kyrvo::qt

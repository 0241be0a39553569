// The least a Qt program can do to put a window of the menu's size on screen.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setWindowRole(QStringLiteral("bare"));
    window.setFixedSize(362, 412);
    window.move(QGuiApplication::primaryScreen()->geometry().center() - QPoint(181, 206));
    window.show();
    return app.exec();
}

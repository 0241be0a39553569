// The least a Qt program can do to put a window on screen: of the main menu's size in the middle
// of the screen, or with `stage`, of the stage's size (1024 x 768) from the screen's top left
// corner, where the stage stands at scale 1 on the bench's screen.
#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    const bool stage = argc > 1 && std::strcmp(argv[1], "stage") == 0;
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setWindowRole(QStringLiteral("bare"));
    if (stage) {
        window.setFixedSize(1024, 768);
        window.move(0, 0);
    } else {
        window.setFixedSize(362, 412);
        window.move(QGuiApplication::primaryScreen()->geometry().center() - QPoint(181, 206));
    }
    window.show();
    return app.exec();
}

// The yardstick of the idle menu: a bare Qt window of the menu's size whose label changes its
// text and its place ten times a second, as the menu's clock and title do, drawn the plainest
// way (a QLabel moved and given a new text; Qt repaints what changed).
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Label"));
    window.setWindowRole(QStringLiteral("label"));
    window.setFixedSize(362, 412);
    window.move(QGuiApplication::primaryScreen()->geometry().center() - QPoint(181, 206));
    QLabel label(&window);
    int tick = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++tick;
        label.setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss.z")));
        label.adjustSize();
        label.move(20 + tick % 200, 20 + (tick / 7) % 300);
    });
    timer.start(100);
    window.show();
    return app.exec();
}

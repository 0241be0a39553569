// Kyrvo on the desktop: the game's scenes on Qt windows, starting in the main menu.

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QStyleFactory>

#include "core/game.h"
#include "platform/qt/pictures.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/scene_window.h"
#include "shell/start.h"

int main(int argc, char** argv) {
    // The GStreamer backend plays the music through its General MIDI synthesiser; the ffmpeg
    // backend cannot play MIDI at all.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kyrvo"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Scenes come and go all the time; the game ends only through its own quit.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(kyrvo::qt::gameFont(kyrvo::Font{}));
    const QPixmap icon = kyrvo::qt::picture("icon/kyrvo", QSize(64, 64));
    if (!icon.isNull()) QApplication::setWindowIcon(QIcon(icon));
    // The game names its sound and video files relative to the program's folder.
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    kyrvo::qt::QtPlatform platform;
    kyrvo::Game game(platform);
    kyrvo::startGame(game);
    return app.exec();
}

// The naive way for a Qt program to play a video: a QMediaPlayer drawing into a QVideoWidget,
// in a window of the player's size. A yardstick for bench/run.sh, not part of the game.
//
//   naive-video FILE
#include <QApplication>
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QScreen>
#include <QUrl>
#include <QVideoWidget>
#include <QWidget>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    // As the game: the GStreamer backend.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Naive"));
    window.setFixedSize(328, 301);
    window.move(QGuiApplication::primaryScreen()->geometry().center() - QPoint(164, 150));
    QVideoWidget video(&window);
    video.setGeometry(0, 0, 320, 240);
    QAudioOutput audio;
    QMediaPlayer player;
    player.setAudioOutput(&audio);
    player.setVideoOutput(&video);
    // play() straight after setSource() may hang the GStreamer backend; wait for the file.
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &player,
                     [&](QMediaPlayer::MediaStatus s) {
                         if (s == QMediaPlayer::LoadedMedia &&
                             player.playbackState() != QMediaPlayer::PlayingState)
                             player.play();
                     });
    player.setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    window.show();
    return app.exec();
}

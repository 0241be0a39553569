// How long a sound's Play keeps the caller waiting: the game's sound player against opening
// the file on the calling thread, which is what a Play did before it had a sound thread.
//
//   sound-play game|direct FOLDER
//
// FOLDER holds Files/h1.mp3 and Files/b1.mp3 (the game's) and Files/broken.mp3 (4 KB of noise).
// Prints "first another broken again heard" in milliseconds: the Play of the run's first sound,
// of a second file, of a broken file, of the first file once more, and (game only) how long the
// first sound took to start on the sound thread.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "platform/qt/media_library.h"
#include "platform/qt/media_player.h"

namespace {

double msSince(const QElapsedTimer& t) {
    return t.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    QApplication app(argc, argv);
    const bool game = QByteArray(argv[1]) == "game";
    const QString folder = QString::fromLocal8Bit(argv[2]);
    kyrvo::qt::MediaPlayer media(folder);
    std::vector<std::unique_ptr<kyrvo::media::Stream>>
        direct;  // kept playing, as a player would be

    auto play = [&](const char* file) {
        QElapsedTimer t;
        t.start();
        if (game) {
            media.play(std::string("Files\\") + file, kyrvo::SoundKind::Effects);
        } else {
            const kyrvo::media::Api* api = kyrvo::qt::mediaApi();
            if (!api) return -1.0;
            direct.emplace_back(api->open(QFile::encodeName(folder + "/Files/" + file).constData(),
                                          nullptr, nullptr, nullptr));
            direct.back()->play();
        }
        return msSince(t);
    };

    std::vector<double> figures;
    QElapsedTimer sinceFirst;
    double heard = -1;
    // Each Play from the event loop, with a pause between, as clicks come.
    const std::vector<const char*> files{"h1.mp3", "b1.mp3", "broken.mp3", "h1.mp3"};
    std::function<void(std::size_t)> next = [&](std::size_t i) {
        if (i == files.size()) {
            std::printf("%.3f %.3f %.3f %.3f %.1f\n", figures[0], figures[1], figures[2],
                        figures[3], heard);
            media.stopAll();
            app.quit();
            return;
        }
        if (i == 0) sinceFirst.start();
        figures.push_back(play(files[i]));
        if (i == 0 && game) {
            const QString first = media.resolve("Files/h1.mp3");
            while (media.track(first).position <= 0 && sinceFirst.elapsed() < 5000) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            }
            if (media.track(first).position > 0) heard = sinceFirst.nsecsElapsed() / 1e6;
        }
        QTimer::singleShot(i == 0 ? 1500 : 700, [&next, i] { next(i + 1); });
    };
    QTimer::singleShot(200, [&] { next(0); });
    const int rc = app.exec();
    direct.clear();
    return rc;
}

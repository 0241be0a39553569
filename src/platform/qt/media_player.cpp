#include "platform/qt/media_player.h"

#include <QAudioOutput>
#include <QDir>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace kyrvo::qt {

struct MediaPlayer::Track {
    QAudioOutput output;
    QMediaPlayer player;
};

MediaPlayer::MediaPlayer(QString folder) : folder_(std::move(folder)) {}

MediaPlayer::~MediaPlayer() { stopAll(); }

QString MediaPlayer::resolve(const QString& gamePath) const {
    QString path = gamePath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(QDir(folder_).absoluteFilePath(path));
}

MediaPlayer::Track& MediaPlayer::track(const QString& path) {
    auto it = tracks_.find(path);
    if (it != tracks_.end()) return *it->second;
    auto t = std::make_unique<Track>();
    t->player.setAudioOutput(&t->output);
    // A broken file or a missing decoder only means silence; the player reports it and we let
    // it be.
    t->player.setSource(QUrl::fromLocalFile(path));
    return *tracks_.emplace(path, std::move(t)).first->second;
}

QMediaPlayer* MediaPlayer::playerOf(const QString& absolutePath) const {
    auto it = tracks_.find(absolutePath);
    return it == tracks_.end() ? nullptr : &it->second->player;
}

int MediaPlayer::command(const std::string& text) {
    const QString command = QString::fromStdString(text).trimmed();
    const qsizetype space = command.indexOf(QLatin1Char(' '));
    if (space <= 0) return 1;
    const QString verb = command.left(space).toLower();
    const QString path = resolve(command.mid(space + 1).trimmed());

    if (verb == QLatin1String("play")) {
        if (!QFileInfo(path).isFile()) return 1;
        Track& t = track(path);
        // Play always starts from the beginning, also while the file is still playing.
        t.player.stop();
        t.player.setPosition(0);
        t.player.play();
        return 0;
    }
    if (verb == QLatin1String("stop")) {
        auto it = tracks_.find(path);
        if (it != tracks_.end()) it->second->player.stop();
        return 0;
    }
    return 1;
}

void MediaPlayer::stopAll() {
    for (auto& [path, t] : tracks_) t->player.stop();
}

}  // namespace kyrvo::qt

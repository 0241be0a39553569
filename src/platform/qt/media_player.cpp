#include "platform/qt/media_player.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <map>
#include <memory>

#include "platform/qt/media_library.h"
#include "platform/qt/sound_settings.h"

namespace kyrvo::qt {

// The players, on the sound thread. Everything here runs there, but for the one callback that
// GStreamer makes on its own threads, which only posts a check to this thread.
class MediaPlayer::Desk : public QObject {
  public:
    void play(const QString& path, SoundKind kind) {
        auto it = players_.find(path);
        if (it == players_.end()) {
            const media::Api* api = mediaApi();
            if (!api) return;  // no media layer: silence
            auto player = std::make_unique<Player>(Player{this, path, kind, nullptr});
            player->stream.reset(api->open(QFile::encodeName(path).constData(), nullptr,
                                           &Desk::changed, player.get()));
            it = players_.emplace(path, std::move(player)).first;
        }
        it->second->stream->setVolume(levels_.gain(it->second->kind));
        // From the beginning, also while the file is still playing.
        it->second->stream->play();
        check(path, it->second.get());
    }

    void stop(const QString& path) { players_.erase(path); }

    void stopAll() { players_.clear(); }

    Track track(const QString& path) const {
        auto it = players_.find(path);
        if (it == players_.end()) return {};
        const media::Stream& s = *it->second->stream;
        return {true, s.playing(), s.status(), std::max<qint64>(0, s.positionMs()),
                std::max<qint64>(0, s.durationMs())};
    }

    int held() const { return static_cast<int>(players_.size()); }

    // Heard at once by every file playing.
    void setLevels(const SoundLevels& levels) {
        levels_ = levels;
        for (auto& [path, player] : players_) player->stream->setVolume(levels_.gain(player->kind));
    }

  private:
    struct Player {
        Desk* desk;
        QString path;
        SoundKind kind;
        std::unique_ptr<media::Stream> stream;
    };

    // On a GStreamer thread: the player is still alive (its stream joins these threads before it
    // goes), but may be gone by the time the check runs, which then finds nothing.
    static void changed(void* context) {
        auto* p = static_cast<Player*>(context);
        Desk* desk = p->desk;
        QMetaObject::invokeMethod(
            desk, [desk, path = p->path, p] { desk->check(path, p); }, Qt::QueuedConnection);
    }

    // A file that ended, or that cannot play (broken, no decoder: only silence), is let go.
    void check(const QString& path, const Player* which) {
        auto it = players_.find(path);
        if (it == players_.end() || it->second.get() != which) return;
        const media::Status s = it->second->stream->status();
        if (s == media::Status::Failed) {
            sayCannotPlay(QFile::encodeName(path).toStdString(), it->second->stream->error());
        }
        if (s == media::Status::Ended || s == media::Status::Failed) players_.erase(it);
    }

    std::map<QString, std::unique_ptr<Player>> players_;
    SoundLevels levels_;
};

MediaPlayer::MediaPlayer(QString folder) : folder_(std::move(folder)), desk_(new Desk) {
    thread_.setObjectName(QStringLiteral("sound"));
    desk_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, desk_, &QObject::deleteLater);
    thread_.start();
    levelsChanged();
    QObject::connect(&SoundLevelsNow::instance(), &SoundLevelsNow::changed, &follower_,
                     [this] { levelsChanged(); });
}

void MediaPlayer::levelsChanged() {
    QMetaObject::invokeMethod(desk_, [desk = desk_, levels = SoundLevelsNow::instance().levels()] {
        desk->setLevels(levels);
    });
}

MediaPlayer::~MediaPlayer() {
    stopAll();
    thread_.quit();
    thread_.wait();
}

QString MediaPlayer::resolve(const QString& gamePath) const {
    QString path = gamePath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(QDir(folder_).absoluteFilePath(path));
}

bool MediaPlayer::play(const std::string& gamePath, SoundKind kind) {
    const QString path = resolve(QString::fromStdString(gamePath));
    if (!QFileInfo(path).isFile()) return false;
    QMetaObject::invokeMethod(desk_, [desk = desk_, path, kind] { desk->play(path, kind); });
    return true;
}

void MediaPlayer::stop(const std::string& gamePath) {
    const QString path = resolve(QString::fromStdString(gamePath));
    QMetaObject::invokeMethod(desk_, [desk = desk_, path] { desk->stop(path); });
}

void MediaPlayer::stopAll() {
    if (!thread_.isRunning()) return;
    QMetaObject::invokeMethod(
        desk_, [desk = desk_] { desk->stopAll(); }, Qt::BlockingQueuedConnection);
}

MediaPlayer::Track MediaPlayer::track(const QString& absolutePath) {
    Track t;
    QMetaObject::invokeMethod(
        desk_, [&t, desk = desk_, absolutePath] { t = desk->track(absolutePath); },
        Qt::BlockingQueuedConnection);
    return t;
}

int MediaPlayer::heldPlayers() {
    int n = 0;
    QMetaObject::invokeMethod(
        desk_, [&n, desk = desk_] { n = desk->held(); }, Qt::BlockingQueuedConnection);
    return n;
}

}  // namespace kyrvo::qt

#include "platform/qt/media_player.h"

#include <QAudioOutput>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <map>
#include <memory>

#include "platform/qt/media_stack.h"

namespace kyrvo::qt {

// The players, on the sound thread. Everything here runs there.
class MediaPlayer::Desk : public QObject {
public:
    void play(const QString& path) {
        Player& p = playerFor(path);
        if (isRead(p.player->mediaStatus())) {
            // Play always starts from the beginning, also while the file is still playing.
            p.player->stop();
            p.player->setPosition(0);
            p.player->play();
        } else {
            // Asked to play a file it is still opening, the GStreamer backend may hang for good.
            p.wanted = true;
        }
    }

    void stop(const QString& path) {
        auto it = players_.find(path);
        if (it == players_.end()) return;
        it->second->player->stop();
        release(path);
    }

    void stopAll() {
        for (auto& [path, p] : players_) p->player->stop();
        players_.clear();
    }

    Track track(const QString& path) const {
        auto it = players_.find(path);
        if (it == players_.end()) return {};
        const QMediaPlayer& m = *it->second->player;
        return {true, m.playbackState(), m.mediaStatus(), m.position(), m.duration(),
                m.errorString()};
    }

    int held() const { return static_cast<int>(players_.size()); }

private:
    struct Player {
        std::unique_ptr<QAudioOutput> output;
        std::unique_ptr<QMediaPlayer> player;  // after the output, so it goes first
        bool wanted = false;
    };

    static bool isRead(QMediaPlayer::MediaStatus s) {
        return s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferedMedia ||
               s == QMediaPlayer::BufferingMedia || s == QMediaPlayer::EndOfMedia;
    }

    Player& playerFor(const QString& path) {
        auto it = players_.find(path);
        if (it != players_.end()) return *it->second;
        prepareMediaStack();
        auto p = std::make_unique<Player>();
        p->output = std::make_unique<QAudioOutput>();
        p->player = std::make_unique<QMediaPlayer>();
        p->player->setAudioOutput(p->output.get());
        QMediaPlayer* player = p->player.get();
        connect(player, &QMediaPlayer::mediaStatusChanged, this,
                [this, path, player](QMediaPlayer::MediaStatus s) {
                    auto found = players_.find(path);
                    if (found == players_.end() || found->second->player.get() != player) return;
                    Player& q = *found->second;
                    if (isRead(s) && q.wanted) {
                        q.wanted = false;
                        player->play();
                    } else if (s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::InvalidMedia) {
                        // Done, or never playable: a broken file or a missing decoder only
                        // means silence.
                        releaseLater(path, player);
                    }
                });
        connect(player, &QMediaPlayer::errorOccurred, this,
                [this, path, player](QMediaPlayer::Error e, const QString&) {
                    if (e != QMediaPlayer::NoError) releaseLater(path, player);
                });
        p->player->setSource(QUrl::fromLocalFile(path));
        return *players_.emplace(path, std::move(p)).first->second;
    }

    void release(const QString& path) {
        auto it = players_.find(path);
        if (it == players_.end()) return;
        // Not from inside the player's own signal: it goes on the next turn of the loop.
        Player* p = it->second.release();
        players_.erase(it);
        p->player->disconnect(this);
        p->player.release()->deleteLater();
        p->output.release()->deleteLater();
        delete p;
    }

    void releaseLater(const QString& path, QMediaPlayer* player) {
        QMetaObject::invokeMethod(
            this,
            [this, path, player] {
                auto it = players_.find(path);
                if (it != players_.end() && it->second->player.get() == player) release(path);
            },
            Qt::QueuedConnection);
    }

    std::map<QString, std::unique_ptr<Player>> players_;
};

MediaPlayer::MediaPlayer(QString folder) : folder_(std::move(folder)), desk_(new Desk) {
    thread_.setObjectName(QStringLiteral("sound"));
    desk_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, desk_, &QObject::deleteLater);
    thread_.start();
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

int MediaPlayer::command(const std::string& text) {
    const QString command = QString::fromStdString(text).trimmed();
    const qsizetype space = command.indexOf(QLatin1Char(' '));
    if (space <= 0) return 1;
    const QString verb = command.left(space).toLower();
    const QString path = resolve(command.mid(space + 1).trimmed());

    if (verb == QLatin1String("play")) {
        if (!QFileInfo(path).isFile()) return 1;
        QMetaObject::invokeMethod(desk_, [desk = desk_, path] { desk->play(path); });
        return 0;
    }
    if (verb == QLatin1String("stop")) {
        QMetaObject::invokeMethod(desk_, [desk = desk_, path] { desk->stop(path); });
        return 0;
    }
    return 1;
}

void MediaPlayer::stopAll() {
    if (!thread_.isRunning()) return;
    QMetaObject::invokeMethod(desk_, [desk = desk_] { desk->stopAll(); },
                              Qt::BlockingQueuedConnection);
}

MediaPlayer::Track MediaPlayer::track(const QString& absolutePath) {
    Track t;
    QMetaObject::invokeMethod(desk_, [&t, desk = desk_, absolutePath] {
        t = desk->track(absolutePath);
    }, Qt::BlockingQueuedConnection);
    return t;
}

int MediaPlayer::heldPlayers() {
    int n = 0;
    QMetaObject::invokeMethod(desk_, [&n, desk = desk_] { n = desk->held(); },
                              Qt::BlockingQueuedConnection);
    return n;
}

}  // namespace kyrvo::qt

#pragma once
// The media command interpreter: "Play Files\h2.mp3", "Stop Files\lounge.mid". One player per
// file that sounds, so files play side by side and stop one by one.
//
// The players live on a thread of their own. Opening a file (and, the first time, the whole
// media stack) takes GStreamer up to a fifth of a second; a click that plays a sound must not
// wait for it, so a command only checks that the file is there and hands the rest over. A player is let go once its file has ended or been stopped, so a long game holds
// no player for every line it ever spoke.

#include <QObject>
#include <QString>
#include <QThread>
#include <functional>
#include <string>
#include <string_view>

#include "core/sound_levels.h"

#include "platform/gst/media_module.h"

namespace kyrvo::qt {

class MediaPlayer {
public:
    explicit MediaPlayer(QString folder);
    ~MediaPlayer();
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    // Which kind a file is (its name, "h1.mp3"), for the player's level of that kind; effects
    // until told. The levels are SoundLevelsNow's, heard at once also by a file playing.
    void setKinds(std::function<SoundKind(std::string_view file)> kindOf) {
        kindOf_ = std::move(kindOf);
    }

    // 0 when the command was taken; anything else when it was not understood or its file is not
    // there. Returns at once: the file is opened and played on the sound thread.
    int command(const std::string& text);
    // Silences every file before it returns.
    void stopAll();
    // The absolute path a command's relative path stands for.
    QString resolve(const QString& gamePath) const;

    // What the sound thread holds for a file, once it has carried out every command given so
    // far (for tests and the benchmark).
    struct Track {
        bool held = false;  // a player exists for the file
        bool playing = false;
        media::Status status = media::Status::Opening;
        qint64 position = 0;  // ms; 0 while unknown
        qint64 duration = 0;  // ms; 0 while unknown
    };
    Track track(const QString& absolutePath);
    // The number of players held now, after every command given so far.
    int heldPlayers();
    // The thread the players live on (for tests).
    QThread* soundThread() { return &thread_; }

private:
    class Desk;
    void levelsChanged();

    QString folder_;
    std::function<SoundKind(std::string_view)> kindOf_;
    QThread thread_;
    Desk* desk_;  // lives on thread_, deleted there
    QObject follower_;  // on the main thread: follows the levels while this lives
};

}  // namespace kyrvo::qt

#pragma once
// The desktop's sounds: one player per file that sounds, so files play side by side and stop
// one by one.
//
// The players live on a thread of their own. Opening a file (and, the first time, the whole
// media stack) takes GStreamer up to a fifth of a second; a click that plays a sound must not
// wait for it, so play() only checks that the file is there and hands the rest over. A player
// is let go once its file has ended or been stopped, so a long game holds no player for every
// line it ever spoke.

#include <QObject>
#include <QString>
#include <QThread>
#include <string>

#include "core/sound_levels.h"
#include "platform/gst/media_module.h"

namespace kyrvo::qt {

class MediaPlayer {
  public:
    explicit MediaPlayer(QString folder);
    ~MediaPlayer();
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    // Plays a file of the game ("Files\h2.mp3") from its beginning, also while it plays, at
    // the player's level for its kind (SoundLevelsNow's, heard at once also by a file playing).
    // False when the file is not there. Returns at once: the file is opened and played on the
    // sound thread.
    bool play(const std::string& gamePath, SoundKind kind);
    // Silences that file only.
    void stop(const std::string& gamePath);
    // Silences every file before it returns.
    void stopAll();
    // The absolute path a game's path stands for.
    QString resolve(const QString& gamePath) const;

    // What the sound thread holds for a file, once it has carried out everything asked so far
    // (for tests and the benchmark).
    struct Track {
        bool held = false;  // a player exists for the file
        bool playing = false;
        media::Status status = media::Status::Opening;
        qint64 position = 0;  // ms; 0 while unknown
        qint64 duration = 0;  // ms; 0 while unknown
    };
    Track track(const QString& absolutePath);
    // The number of players held now, after everything asked so far.
    int heldPlayers();
    // The thread the players live on (for tests).
    QThread* soundThread() { return &thread_; }

  private:
    class Desk;
    void levelsChanged();

    QString folder_;
    QThread thread_;
    Desk* desk_;        // lives on thread_, deleted there
    QObject follower_;  // on the main thread: follows the levels while this lives
};

}  // namespace kyrvo::qt

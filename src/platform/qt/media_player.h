#pragma once
// The media command interpreter: "Play Files\h2.mp3", "Stop Files\lounge.mid". One player per
// file, made on first use, so files play side by side and stop one by one.

#include <QString>
#include <map>
#include <memory>
#include <string>

class QAudioOutput;
class QMediaPlayer;

namespace kyrvo::qt {

class MediaPlayer {
public:
    explicit MediaPlayer(QString folder);
    ~MediaPlayer();
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    // 0 when the command was carried out; anything else when it was not understood or its
    // file is not there. Never waits for the sound.
    int command(const std::string& text);
    void stopAll();
    // The player of a file, if a command has named it (for tests).
    QMediaPlayer* playerOf(const QString& absolutePath) const;
    // The absolute path a command's relative path stands for.
    QString resolve(const QString& gamePath) const;

private:
    struct Track;
    Track& track(const QString& path);

    QString folder_;
    std::map<QString, std::unique_ptr<Track>> tracks_;
};

}  // namespace kyrvo::qt

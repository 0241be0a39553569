#pragma once
// The video graph of the desktop: Qt Multimedia decodes the file into a QVideoSink, and a plain
// widget (VideoPicture) paints each frame with QPainter inside the player's window, at the
// video's own size at the top left. Loading is asynchronous, so the length and the position
// stay unknown until the player has read the file, and for good when it cannot; playing starts
// only once it has read it.

#include <QObject>
#include <QPointer>
#include <QSize>
#include <filesystem>
#include <memory>

#include "core/video_graph.h"
#include "platform/qt/video_picture.h"

class QAudioOutput;
class QMediaPlayer;
class QVideoSink;

namespace kyrvo::qt {

class SceneWidget;

class QtVideoGraph : public QObject, public VideoGraph {
    Q_OBJECT
public:
    // Game paths are resolved against the program folder.
    explicit QtVideoGraph(std::filesystem::path programFolder);
    ~QtVideoGraph() override;

    bool open(const std::string& path) override;
    bool showIn(Window& window) override;
    bool play() override;
    bool stop() override;
    std::optional<double> length() override;
    std::optional<double> position() override;

    // For tests: the picture's widget while it is inside a window, else nullptr.
    VideoPicture* picture() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void learnFrameSize(const QSize& size);
    void place();
    bool loaded() const;
    void startIfWanted();

    std::filesystem::path folder_;
    std::unique_ptr<QAudioOutput> audio_;
    std::unique_ptr<QVideoSink> sink_;
    std::unique_ptr<QMediaPlayer> player_;  // last, so it goes first: it feeds the two above
    QPointer<VideoPicture> picture_;  // a child of the owner's widget; Qt may delete it with it
    QPointer<SceneWidget> owner_;
    QSize frameSize_;
    bool opened_ = false;
    bool failed_ = false;
    bool ended_ = false;
    bool pressed_ = false;
    bool wantPlaying_ = false;  // play() came before the file was read
};

}  // namespace kyrvo::qt

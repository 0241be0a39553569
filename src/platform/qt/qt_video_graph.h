#pragma once
// The video graph of the desktop: Qt Multimedia decodes the file into a QVideoSink, and a plain
// widget paints each frame with QPainter inside the owner's window, at the video's own size at
// the top left. A 320 x 240 picture needs no GL pipeline: a QVideoWidget (or QVideoFrame's own
// conversion) brings one up, on a software renderer several times the memory of the whole game.
// Loading is asynchronous, so the length and the position stay unknown until the player has
// read the file, and for good when it cannot; playing starts only once it has read it.

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QVideoFrame>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "core/video_graph.h"

class QAudioOutput;
class QMediaPlayer;
class QVideoSink;

namespace kyrvo::qt {

class SceneWidget;

// The frame in RGB for QPainter, converted on the CPU for the planar YUV the decoders hand out
// (I420, YV12) and taken as it is for 32-bit RGB; anything else goes through Qt's conversion.
// Reuses `into` when it has the right size and nobody else holds it.
QImage frameImage(const QVideoFrame& frame, QImage into = {});

// The picture of a playing video: the latest frame, converted when it is painted.
class VideoPicture : public QWidget {
    Q_OBJECT
public:
    explicit VideoPicture(QWidget* parent = nullptr);
    void setFrame(const QVideoFrame& frame);
    // Lets go of the frame and its picture at once.
    void clear();
    // The last frame as painted (for tests).
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVideoFrame frame_;
    QImage image_;
    bool fresh_ = false;
};

class QtVideoGraph : public QObject, public VideoGraph {
    Q_OBJECT
public:
    // Game paths are resolved against the program folder.
    explicit QtVideoGraph(std::filesystem::path programFolder);
    ~QtVideoGraph() override;

    bool renderFile(const std::string& path) override;
    bool setVolume(int volume) override;
    bool setBalance(int balance) override;
    bool setWindowStyle(int style) override;
    bool setTop(int top) override;
    bool setLeft(int left) override;
    bool setOwner(Window* owner) override;
    bool setRate(double rate) override;
    bool run() override;
    bool stop() override;
    std::optional<double> duration() override;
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
    int left_ = 0;
    int top_ = 0;
    bool rendered_ = false;
    bool failed_ = false;
    bool ended_ = false;
    bool pressed_ = false;
    bool wantPlaying_ = false;  // run() came before the file was read
};

// Hands the memory a finished video leaves behind back to the system; the C library keeps freed
// heap otherwise, and the menu would stay a video's size after the player has closed.
void releaseFreedMemory();

}  // namespace kyrvo::qt

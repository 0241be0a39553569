#pragma once
// The video graph of the desktop: Qt Multimedia plays the file, a QVideoWidget shows the
// picture inside the owner's window at the video's own size. Loading is asynchronous, so the
// length and the position stay unknown until the player has read the file, and for good when
// it cannot.

#include <QObject>
#include <QPointer>
#include <QSize>
#include <filesystem>
#include <memory>

#include "core/video_graph.h"

class QAudioOutput;
class QMediaPlayer;
class QVideoWidget;

namespace kyrvo::qt {

class SceneWidget;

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
    QVideoWidget* videoWidget() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void learnFrameSize(const QSize& size);
    void place();
    bool loaded() const;

    std::filesystem::path folder_;
    std::unique_ptr<QAudioOutput> audio_;
    std::unique_ptr<QMediaPlayer> player_;
    QPointer<QVideoWidget> video_;  // a child of the owner's widget; Qt may delete it with it
    QPointer<SceneWidget> owner_;
    QSize frameSize_;
    int left_ = 0;
    int top_ = 0;
    bool rendered_ = false;
    bool failed_ = false;
    bool ended_ = false;
    bool pressed_ = false;
};

}  // namespace kyrvo::qt

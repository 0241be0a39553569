#pragma once
// The video playback of the desktop: GStreamer plays the file (media_module.h), its sound to the
// chosen output, its picture inside the player window at the top left, at the video's display
// size over kVideoPixelsPerPoint times the window scale. On X11 the picture is a native window
// of its own that GStreamer's sink draws into; elsewhere the sink hands over RGB frames at
// their shown size and the picture paints them. Loading is asynchronous, so the length and the
// position stay unknown until GStreamer has read the file, and for good when it cannot.
//
// In a window, the main thread touches nothing of the media stack before the window is on
// screen: the player's waiting text answers the click at once, while the module is opened and
// GStreamer started on a thread of their own (seconds on a player's first start). Once both
// are done, the file is opened, and played if play() came meanwhile.

#include <QObject>
#include <QPointer>
#include <QString>
#include <filesystem>
#include <memory>

#include "core/video_playback.h"
#include "platform/gst/media_module.h"
#include "platform/qt/video_picture.h"

namespace kyrvo::qt {

class SceneWidget;

class QtVideoPlayback : public QObject, public VideoPlayback {
    Q_OBJECT
  public:
    // Game paths are resolved against the program folder.
    explicit QtVideoPlayback(std::filesystem::path programFolder);
    ~QtVideoPlayback() override;

    // A file of the program folder ("Files\32210_1.orxv"), once; false when there is none.
    bool open(const std::string& path);
    bool showIn(Window& window) override;
    bool play() override;
    bool stop() override;
    std::optional<double> length() override;
    std::optional<double> position() override;
    // Said once on stderr too, with the file and GStreamer's words.
    bool cannotPlay() override;

    // For tests: the picture's widget while it is inside a window, else nullptr.
    VideoPicture* picture() const;
    // For tests: whether GStreamer has been given the file.
    bool started() const { return stream_ != nullptr; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // GStreamer starts on the file once the picture has its window, or at the first question
    // asked without one.
    void start();
    // In a window: starts once the window has been painted and the media stack is there, and
    // plays if asked to meanwhile. Without one: starts now.
    void startWhenShown();
    void place();
    bool loaded() const;
    // Says why the stream failed, once.
    void sayWhenFailed();
    static void onChanged(void* self);
    static void onFrame(void* self, const std::uint8_t* pixels, int width, int height, int stride);

    std::filesystem::path folder_;
    QString file_;
    std::unique_ptr<media::Stream> stream_;
    QPointer<VideoPicture> picture_;  // a child of the owner's widget; Qt may delete it with it
    QPointer<SceneWidget> owner_;
    double pixelRatio_ = 1.0;  // the window's device pixels per point, for the frames
    bool opened_ = false;
    bool pressed_ = false;
    bool failureSaid_ = false;
    bool ownerPainted_ = false;  // the window has been on screen
    bool playWanted_ = false;    // play() came before the start
};

}  // namespace kyrvo::qt

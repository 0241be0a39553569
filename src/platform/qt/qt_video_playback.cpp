#include "platform/qt/qt_video_playback.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTimer>
#include <chrono>
#include <cmath>

#include "core/text.h"
#include "platform/qt/media_library.h"
#include "platform/qt/scene_window.h"
#include "platform/qt/sound_settings.h"
#include "platform/qt/video_memory.h"

namespace kyrvo::qt {

namespace {

// A window that is not on screen (a minimised one) holds its video back no longer than this.
constexpr std::chrono::milliseconds kLongestWaitForPaint{500};

}  // namespace

QtVideoPlayback::QtVideoPlayback(std::filesystem::path programFolder)
    : folder_(std::move(programFolder)) {}

QtVideoPlayback::~QtVideoPlayback() {
    // All of it goes now: the pipeline, its threads and its buffers, picture and sound at once.
    stream_.reset();
    if (owner_) owner_->removeEventFilter(this);
    if (picture_) {
        picture_->clear();
        picture_->hide();
        // We may be inside a handler of the window that holds the picture.
        picture_->setParent(nullptr);
        picture_->deleteLater();
    }
    handBackMemoryWhenGone(owner_.data());
}

VideoPicture* QtVideoPlayback::picture() const {
    return owner_ ? picture_.data() : nullptr;
}

bool QtVideoPlayback::open(const std::string& path) {
    const QString absolute =
        QDir::cleanPath(QDir(QString::fromStdString(folder_.string()))
                            .absoluteFilePath(QString::fromStdString(toPortablePath(path))));
    if (opened_ || !QFileInfo(absolute).isFile()) return false;
    picture_ = new VideoPicture;
    picture_->setObjectName(QStringLiteral("video"));
    picture_->installEventFilter(this);
    picture_->hide();
    file_ = absolute;
    opened_ = true;
    return true;
}

bool QtVideoPlayback::showIn(Window& window) {
    if (!opened_ || !picture_ || stream_) return false;
    auto* own = dynamic_cast<QtWindow*>(&window);
    SceneWidget* widget = own ? own->widget() : nullptr;
    if (!widget) return false;
    owner_ = widget;
    picture_->setParent(widget);
    // The window's first paint lets GStreamer have the file. Meanwhile the media stack starts
    // on a thread of its own, which the window does not wait for.
    widget->installEventFilter(this);
    widget->update();
    QTimer::singleShot(kLongestWaitForPaint, this, [this] {
        ownerPainted_ = true;
        startWhenShown();
    });
    if (!mediaSettled()) whenMediaSettled(this, [this](const media::Api*) { startWhenShown(); });
    return true;
}

void QtVideoPlayback::startWhenShown() {
    if (!opened_ || stream_) return;
    if (!owner_) {
        start();
        return;
    }
    if (!ownerPainted_ || !mediaSettled()) return;
    start();
    if (stream_ && playWanted_ && stream_->status() != media::Status::Failed) stream_->play();
}

void QtVideoPlayback::start() {
    if (!opened_ || stream_) return;
    const media::Api* api = mediaApi();
    if (!api) return;
    media::VideoOut out;
    pixelRatio_ = owner_ ? owner_->devicePixelRatioF() : qApp->devicePixelRatio();
    out.scale = pixelRatio_ / media::kVideoPixelsPerPoint;
    out.frame = &QtVideoPlayback::onFrame;
    if (owner_ && picture_ && QGuiApplication::platformName() == QLatin1String("xcb")) {
        // The picture's own native window, and only it: its siblings stay drawn by Qt.
        QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
        picture_->drawnBySink([this] {
            if (stream_) stream_->expose();
        });
        out.window = static_cast<std::uintptr_t>(picture_->winId());
    }
    stream_.reset(
        api->open(QFile::encodeName(file_).constData(), &out, &QtVideoPlayback::onChanged, this));
    // While the player opens the file.
    makeRoomForVideo();
    // The video's sound at the player's level, now and whenever it changes.
    const auto level = [this] {
        if (stream_) stream_->setVolume(SoundLevelsNow::instance().levels().gain(kVideoSound));
    };
    level();
    connect(&SoundLevelsNow::instance(), &SoundLevelsNow::changed, this, level);
    if (picture_ && picture_->isDrawnBySink() && !stream_->drawsIntoWindow()) {
        picture_->paintedByQt();
    }
    sayWhenFailed();
}

void QtVideoPlayback::sayWhenFailed() {
    if (failureSaid_ || !stream_ || stream_->status() != media::Status::Failed) return;
    failureSaid_ = true;
    sayCannotPlay(QFile::encodeName(file_).toStdString(), stream_->error());
}

bool QtVideoPlayback::cannotPlay() {
    start();
    if (!opened_) return false;
    // Without the media module (which said so when it was looked for) nothing plays.
    if (!stream_) return mediaApi() == nullptr;
    sayWhenFailed();
    return stream_->status() == media::Status::Failed;
}

// On a GStreamer thread; the stream, which calls, goes before this object does.
void QtVideoPlayback::onChanged(void* self) {
    auto* playback = static_cast<QtVideoPlayback*>(self);
    QMetaObject::invokeMethod(
        playback, [playback] { playback->place(); }, Qt::QueuedConnection);
}

void QtVideoPlayback::onFrame(void* self, const std::uint8_t* pixels, int width, int height,
                              int stride) {
    auto* playback = static_cast<QtVideoPlayback*>(self);
    QImage frame = QImage(pixels, width, height, stride, QImage::Format_RGB32).copy();
    frame.setDevicePixelRatio(playback->pixelRatio_);
    QMetaObject::invokeMethod(
        playback,
        [playback, frame = std::move(frame)] {
            if (playback->picture_) playback->picture_->setImage(frame);
        },
        Qt::QueuedConnection);
}

bool QtVideoPlayback::play() {
    if (owner_ && !stream_) {
        // Played as soon as it starts.
        playWanted_ = opened_;
        startWhenShown();
        return opened_;
    }
    start();
    if (!stream_ || stream_->status() == media::Status::Failed) return false;
    stream_->play();
    return true;
}

bool QtVideoPlayback::stop() {
    if (!stream_) {
        playWanted_ = false;
        return opened_;
    }
    stream_->stop();
    return true;
}

bool QtVideoPlayback::loaded() const {
    if (!stream_) return false;
    const media::Status s = stream_->status();
    return (s == media::Status::Ready || s == media::Status::Ended) && stream_->durationMs() > 0;
}

std::optional<double> QtVideoPlayback::length() {
    startWhenShown();
    if (!loaded()) return std::nullopt;
    return static_cast<double>(stream_->durationMs()) / 1000.0;
}

std::optional<double> QtVideoPlayback::position() {
    startWhenShown();
    if (!loaded()) return std::nullopt;
    // The game's count must rest on the last second once the file has ended.
    if (stream_->status() == media::Status::Ended) {
        return static_cast<double>(stream_->durationMs()) / 1000.0;
    }
    return static_cast<double>(stream_->positionMs()) / 1000.0;
}

void QtVideoPlayback::place() {
    sayWhenFailed();
    // Shown only once its size is known, so the window never flashes a wrong-sized box.
    if (!picture_ || !owner_ || !stream_) return;
    // A file that stops playing half way (a damaged file, a player that crashed) leaves no
    // frozen picture over the window's words that say so.
    if (stream_->status() == media::Status::Failed) {
        picture_->hide();
        return;
    }
    int width = 0, height = 0;
    stream_->shownSize(width, height);
    if (width <= 0 || height <= 0) return;
    const QRect at(0, 0, static_cast<int>(std::lround(width / pixelRatio_)),
                   static_cast<int>(std::lround(height / pixelRatio_)));
    if (picture_->geometry() != at) picture_->setGeometry(at);
    if (!picture_->isVisible()) picture_->show();
}

bool QtVideoPlayback::eventFilter(QObject* watched, QEvent* event) {
    if (watched == owner_.data() && event->type() == QEvent::Paint && !ownerPainted_) {
        ownerPainted_ = true;
        // Once this paint has reached the screen.
        QMetaObject::invokeMethod(
            this, [this] { startWhenShown(); }, Qt::QueuedConnection);
        return false;
    }
    if (watched != picture_.data()) return false;
    // The picture is part of the window: a click on it is a click on the window, not on a
    // label hidden underneath it.
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
            return true;
        case QEvent::MouseButtonRelease:
            if (pressed_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                owner_) {
                pressed_ = false;
                // Later, from the event loop: the click closes the player, which destroys us.
                QPointer<SceneWidget> owner = owner_;
                QMetaObject::invokeMethod(
                    owner.data(),
                    [owner] {
                        if (owner && owner->scene()) owner->scene()->clickWindow();
                    },
                    Qt::QueuedConnection);
            }
            return true;
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            return false;
    }
}

}  // namespace kyrvo::qt

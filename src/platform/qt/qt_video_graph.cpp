#include "platform/qt/qt_video_graph.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <QVideoSink>
#include <cmath>
#include <cstdint>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "core/text.h"
#include "platform/qt/scene_window.h"

namespace kyrvo::qt {

namespace {

// ITU-R BT.601 in studio range (16-235), what VP8 and the common H.264 files carry, in 8-bit
// fixed point. Table lookups instead of multiplications and clamping: a frame of the story
// videos then costs about a sixth of a millisecond.
struct YuvTables {
    static constexpr int kOffset = 384;  // the sums below never reach under -384 * 256
    int luma[256];
    std::uint32_t red[1024], green[1024], blue[1024];  // clamped, already in place
    YuvTables() {
        for (int i = 0; i < 256; ++i) luma[i] = 298 * (i - 16) + 128;
        for (int i = 0; i < 1024; ++i) {
            const int v = i - kOffset;
            const std::uint32_t c = static_cast<std::uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v);
            red[i] = 0xff000000u | c << 16;
            green[i] = c << 8;
            blue[i] = c;
        }
    }
};

void planarYuvToRgb32(const QVideoFrame& f, int uPlane, int vPlane, QImage& out) {
    static const YuvTables t;
    constexpr int bias = YuvTables::kOffset * 256;
    const int width = f.width();
    const int height = f.height();
    const uchar* const yBase = f.bits(0);
    const uchar* const uBase = f.bits(uPlane);
    const uchar* const vBase = f.bits(vPlane);
    const int yStride = f.bytesPerLine(0);
    const int uStride = f.bytesPerLine(uPlane);
    const int vStride = f.bytesPerLine(vPlane);
    for (int row = 0; row < height; ++row) {
        const uchar* y = yBase + row * yStride;
        const uchar* u = uBase + (row / 2) * uStride;
        const uchar* v = vBase + (row / 2) * vStride;
        auto* out32 = reinterpret_cast<std::uint32_t*>(out.scanLine(row));
        // Two neighbouring pixels share their chroma: it is worked out once for both.
        for (int x = 0; x < width; x += 2) {
            const int d = u[x / 2] - 128;
            const int e = v[x / 2] - 128;
            const int r = 409 * e + bias;
            const int g = -100 * d - 208 * e + bias;
            const int b = 516 * d + bias;
            for (int k = x; k < x + 2 && k < width; ++k) {
                const int c = t.luma[y[k]];
                out32[k] = t.red[(c + r) >> 8] | t.green[(c + g) >> 8] | t.blue[(c + b) >> 8];
            }
        }
    }
}

// The QImage format that has a frame's 32-bit RGB layout byte for byte, if there is one.
QImage::Format sameLayout(QVideoFrameFormat::PixelFormat format) {
    switch (format) {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        case QVideoFrameFormat::Format_BGRX8888: return QImage::Format_RGB32;
        case QVideoFrameFormat::Format_BGRA8888: return QImage::Format_ARGB32;
        case QVideoFrameFormat::Format_BGRA8888_Premultiplied:
            return QImage::Format_ARGB32_Premultiplied;
#endif
        case QVideoFrameFormat::Format_RGBX8888: return QImage::Format_RGBX8888;
        case QVideoFrameFormat::Format_RGBA8888: return QImage::Format_RGBA8888;
        default: return QImage::Format_Invalid;
    }
}

}  // namespace

QImage frameImage(const QVideoFrame& frame, QImage into) {
    if (!frame.isValid() || frame.size().isEmpty()) return {};
    const QVideoFrameFormat::PixelFormat format = frame.pixelFormat();
    const bool yuv = format == QVideoFrameFormat::Format_YUV420P ||
                     format == QVideoFrameFormat::Format_YV12;
    const QImage::Format rgb = sameLayout(format);
    // Qt's own conversion builds a GL pipeline when the platform offers one: only for formats
    // our decoders do not hand out.
    if (!yuv && rgb == QImage::Format_Invalid) return frame.toImage();

    QVideoFrame mapped = frame;
    if (!mapped.map(QVideoFrame::ReadOnly)) return {};
    QImage image;
    if (yuv) {
        if (into.size() == frame.size() && into.format() == QImage::Format_RGB32 &&
            into.isDetached()) {
            image = std::move(into);
        } else {
            image = QImage(frame.size(), QImage::Format_RGB32);
        }
        const bool i420 = format == QVideoFrameFormat::Format_YUV420P;
        planarYuvToRgb32(mapped, i420 ? 1 : 2, i420 ? 2 : 1, image);
    } else {
        // A copy: the frame's memory goes back to the decoder once unmapped.
        image = QImage(mapped.bits(0), mapped.width(), mapped.height(), mapped.bytesPerLine(0),
                       rgb)
                    .copy();
    }
    mapped.unmap();
    return image;
}

VideoPicture::VideoPicture(QWidget* parent) : QWidget(parent) {
    // Every pixel is the video's: nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void VideoPicture::setFrame(const QVideoFrame& frame) {
    frame_ = frame;
    fresh_ = true;
    update();
}

void VideoPicture::clear() {
    frame_ = QVideoFrame();
    image_ = QImage();
    fresh_ = false;
}

void VideoPicture::paintEvent(QPaintEvent*) {
    // Converted here rather than per frame: a frame that is never shown costs nothing.
    if (fresh_) {
        image_ = frameImage(frame_, std::move(image_));
        fresh_ = false;
    }
    QPainter p(this);
    if (image_.isNull()) {
        p.fillRect(rect(), Qt::black);
    } else if (image_.size() == size()) {
        p.drawImage(QPoint(0, 0), image_);
    } else {
        p.drawImage(rect(), image_);
    }
}

void releaseFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

QtVideoGraph::QtVideoGraph(std::filesystem::path programFolder)
    : folder_(std::move(programFolder)),
      audio_(std::make_unique<QAudioOutput>()),
      sink_(std::make_unique<QVideoSink>()),
      player_(std::make_unique<QMediaPlayer>()) {
    player_->setAudioOutput(audio_.get());
    // A missing decoder, an empty or a damaged file: the length stays unknown and the player
    // window keeps waiting, which is all the game asks.
    connect(player_.get(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error, const QString&) {
                if (error != QMediaPlayer::NoError) failed_ = true;
            });
    connect(player_.get(), &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::InvalidMedia) failed_ = true;
                if (status == QMediaPlayer::EndOfMedia) ended_ = true;
                if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia) {
                    learnFrameSize(
                        player_->metaData().value(QMediaMetaData::Resolution).toSize());
                    startIfWanted();
                }
            });
    connect(sink_.get(), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        learnFrameSize(frame.size());
        if (picture_) picture_->setFrame(frame);
    });
}

QtVideoGraph::~QtVideoGraph() {
    // All of it goes now: the pipeline, its threads and its buffers, not with the program.
    player_->stop();
    player_.reset();
    sink_.reset();
    audio_.reset();
    if (picture_) {
        picture_->clear();
        picture_->hide();
        // We may be inside a handler of the window that holds the picture.
        picture_->setParent(nullptr);
        picture_->deleteLater();
    }
    // Once the player window and the picture are gone too.
    QTimer::singleShot(500, QCoreApplication::instance(), &releaseFreedMemory);
}

VideoPicture* QtVideoGraph::picture() const { return owner_ ? picture_.data() : nullptr; }

bool QtVideoGraph::renderFile(const std::string& path) {
    const QString absolute = QDir::cleanPath(
        QDir(QString::fromStdString(folder_.string()))
            .absoluteFilePath(QString::fromStdString(toPortablePath(path))));
    if (rendered_ || !QFileInfo(absolute).isFile()) return false;
    picture_ = new VideoPicture;
    picture_->setObjectName(QStringLiteral("video"));
    picture_->installEventFilter(this);
    picture_->hide();
    player_->setVideoSink(sink_.get());
    player_->setSource(QUrl::fromLocalFile(absolute));
    rendered_ = true;
    return true;
}

bool QtVideoGraph::setVolume(int volume) {
    if (!rendered_ || volume > 0 || volume < -10000) return false;
    // The game speaks in hundredths of a decibel below full volume; 0 is full.
    audio_->setVolume(static_cast<float>(std::pow(10.0, volume / 2000.0)));
    return true;
}

bool QtVideoGraph::setBalance(int balance) {
    // Qt Multimedia does not pan; centred is what it always does.
    return rendered_ && balance == 0;
}

bool QtVideoGraph::setWindowStyle(int style) {
    // The picture is a plain child widget; it has no style of its own to drop.
    return rendered_ && style == 0;
}

bool QtVideoGraph::setTop(int top) {
    if (!rendered_) return false;
    top_ = top;
    place();
    return true;
}

bool QtVideoGraph::setLeft(int left) {
    if (!rendered_) return false;
    left_ = left;
    place();
    return true;
}

bool QtVideoGraph::setOwner(Window* owner) {
    if (!rendered_ || !picture_) return false;
    if (!owner) {
        owner_ = nullptr;
        picture_->hide();
        picture_->setParent(nullptr);
        return true;
    }
    auto* window = dynamic_cast<QtWindow*>(owner);
    SceneWidget* widget = window ? window->widget() : nullptr;
    if (!widget) return false;
    owner_ = widget;
    picture_->setParent(widget);
    place();
    return true;
}

bool QtVideoGraph::setRate(double rate) {
    if (!rendered_ || !(rate > 0)) return false;
    player_->setPlaybackRate(rate);
    return true;
}

bool QtVideoGraph::run() {
    if (!rendered_ || failed_) return false;
    ended_ = false;
    wantPlaying_ = true;
    startIfWanted();
    return true;
}

void QtVideoGraph::startIfWanted() {
    // The GStreamer backend may hang for good when asked to play a file it is still opening.
    const QMediaPlayer::MediaStatus status = player_->mediaStatus();
    const bool read = status == QMediaPlayer::LoadedMedia ||
                      status == QMediaPlayer::BufferedMedia ||
                      status == QMediaPlayer::BufferingMedia ||
                      status == QMediaPlayer::EndOfMedia;
    if (!wantPlaying_ || !read) return;
    wantPlaying_ = false;
    player_->play();
}

bool QtVideoGraph::stop() {
    if (!rendered_) return false;
    wantPlaying_ = false;
    player_->stop();
    return true;
}

bool QtVideoGraph::loaded() const {
    if (!rendered_ || failed_) return false;
    return player_->duration() > 0;
}

std::optional<double> QtVideoGraph::duration() {
    if (!loaded()) return std::nullopt;
    return static_cast<double>(player_->duration()) / 1000.0;
}

std::optional<double> QtVideoGraph::position() {
    if (!loaded()) return std::nullopt;
    // At the end some backends rewind; the game's count must rest on the last second.
    if (ended_) return static_cast<double>(player_->duration()) / 1000.0;
    return static_cast<double>(player_->position()) / 1000.0;
}

void QtVideoGraph::learnFrameSize(const QSize& size) {
    if (!size.isValid() || size.isEmpty() || size == frameSize_) return;
    frameSize_ = size;
    place();
}

void QtVideoGraph::place() {
    // Shown only once its size is known, so the window never flashes a wrong-sized box.
    if (!picture_ || !owner_ || frameSize_.isEmpty()) return;
    picture_->setGeometry(left_, top_, frameSize_.width(), frameSize_.height());
    picture_->show();
}

bool QtVideoGraph::eventFilter(QObject* watched, QEvent* event) {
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

#include "platform/qt/qt_video_graph.h"

#include <QAudioOutput>
#include <QDir>
#include <QFileInfo>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QUrl>
#include <QVideoSink>

#include "core/text.h"
#include "platform/qt/memory_after_video.h"
#include "platform/qt/scene_window.h"

namespace kyrvo::qt {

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
    handBackMemoryWhenGone(owner_.data());
}

VideoPicture* QtVideoGraph::picture() const { return owner_ ? picture_.data() : nullptr; }

bool QtVideoGraph::open(const std::string& path) {
    const QString absolute = QDir::cleanPath(
        QDir(QString::fromStdString(folder_.string()))
            .absoluteFilePath(QString::fromStdString(toPortablePath(path))));
    if (opened_ || !QFileInfo(absolute).isFile()) return false;
    picture_ = new VideoPicture;
    picture_->setObjectName(QStringLiteral("video"));
    picture_->installEventFilter(this);
    picture_->hide();
    player_->setVideoSink(sink_.get());
    player_->setSource(QUrl::fromLocalFile(absolute));
    opened_ = true;
    return true;
}

bool QtVideoGraph::showIn(Window& window) {
    if (!opened_ || !picture_) return false;
    auto* own = dynamic_cast<QtWindow*>(&window);
    SceneWidget* widget = own ? own->widget() : nullptr;
    if (!widget) return false;
    owner_ = widget;
    picture_->setParent(widget);
    place();
    return true;
}

bool QtVideoGraph::play() {
    if (!opened_ || failed_) return false;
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
    if (!opened_) return false;
    wantPlaying_ = false;
    player_->stop();
    return true;
}

bool QtVideoGraph::loaded() const {
    if (!opened_ || failed_) return false;
    return player_->duration() > 0;
}

std::optional<double> QtVideoGraph::length() {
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
    picture_->setGeometry(0, 0, frameSize_.width(), frameSize_.height());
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

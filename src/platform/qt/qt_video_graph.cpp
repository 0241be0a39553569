#include "platform/qt/qt_video_graph.h"

#include <QAudioOutput>
#include <QDir>
#include <QFileInfo>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>
#include <cmath>

#include "core/text.h"
#include "platform/qt/scene_window.h"

namespace kyrvo::qt {

QtVideoGraph::QtVideoGraph(std::filesystem::path programFolder)
    : folder_(std::move(programFolder)),
      audio_(std::make_unique<QAudioOutput>()),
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
                }
            });
}

QtVideoGraph::~QtVideoGraph() {
    player_->stop();
    player_->setVideoOutput(nullptr);
    if (video_) {
        video_->hide();
        // We may be inside a handler of the window that holds the picture.
        video_->setParent(nullptr);
        video_->deleteLater();
    }
}

QVideoWidget* QtVideoGraph::videoWidget() const { return owner_ ? video_.data() : nullptr; }

bool QtVideoGraph::renderFile(const std::string& path) {
    const QString absolute = QDir::cleanPath(
        QDir(QString::fromStdString(folder_.string()))
            .absoluteFilePath(QString::fromStdString(toPortablePath(path))));
    if (rendered_ || !QFileInfo(absolute).isFile()) return false;
    video_ = new QVideoWidget;
    video_->setFocusPolicy(Qt::NoFocus);
    video_->setAspectRatioMode(Qt::IgnoreAspectRatio);
    video_->installEventFilter(this);
    video_->hide();
    player_->setVideoOutput(video_.data());
    connect(video_->videoSink(), &QVideoSink::videoFrameChanged, this,
            [this](const QVideoFrame& frame) { learnFrameSize(frame.size()); });
    connect(video_.data(), &QObject::destroyed, this, [this] {
        // Taken down with its window before us: the player must not draw into it any more.
        player_->setVideoOutput(nullptr);
    });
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
    if (!rendered_ || !video_) return false;
    if (!owner) {
        owner_ = nullptr;
        video_->hide();
        video_->setParent(nullptr);
        return true;
    }
    auto* window = dynamic_cast<QtWindow*>(owner);
    SceneWidget* widget = window ? window->widget() : nullptr;
    if (!widget) return false;
    owner_ = widget;
    video_->setParent(widget);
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
    player_->play();
    return true;
}

bool QtVideoGraph::stop() {
    if (!rendered_) return false;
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
    if (!video_ || !owner_ || frameSize_.isEmpty()) return;
    video_->setGeometry(left_, top_, frameSize_.width(), frameSize_.height());
    video_->show();
}

bool QtVideoGraph::eventFilter(QObject* watched, QEvent* event) {
    if (watched != video_.data()) return false;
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

// The desktop video graph on a real file: a 2 s, 64 x 48 WebM under the game's own extension
// (tests/qt/data/tiny.orxv, 7 KB). It must report the length, play into the player window at
// the video's own size at the top left, count down to its last second and let go on closing.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QtTest/QtTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "core/game.h"
#include "core/text.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_video_graph.h"
#include "platform/qt/video_frame_image.h"
#include "platform/qt/scene_window.h"
#include "probe_scene.h"
#include "video/video_player.h"

namespace kyrvo {
namespace {

using qttest::pumpFor;
using qttest::pumpUntil;

QString tinyVideo() { return QFINDTESTDATA("data/tiny.orxv"); }

// The desktop platform with its program folder somewhere the test controls.
class FolderPlatform : public qt::QtPlatform {
public:
    explicit FolderPlatform(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::filesystem::path programFolder() override { return folder_; }
    // One separator whatever the machine's locale, so the texts below are exact.
    std::string decimalSeparator() override { return ","; }

private:
    std::filesystem::path folder_;
};

class QtVideo : public ::testing::Test {
protected:
    QtVideo() {
        EXPECT_TRUE(folder.isValid());
        QDir(folder.path()).mkpath(QStringLiteral("Files"));
        EXPECT_FALSE(tinyVideo().isEmpty()) << "tests/qt/data/tiny.orxv is missing";
        QFile::copy(tinyVideo(), folder.filePath(QStringLiteral("Files/32210_0.orxv")));
    }
    std::filesystem::path programFolder() const { return folder.path().toStdString(); }

    QTemporaryDir folder;
};

// A frame of `width` x 2 pixels whose left two columns are black and the rest pure red, in the
// planar YUV the decoders hand out (U and V planes swapped for YV12).
QVideoFrame blackThenRed(QVideoFrameFormat::PixelFormat format, int width) {
    QVideoFrame frame(QVideoFrameFormat(QSize(width, 2), format));
    EXPECT_TRUE(frame.map(QVideoFrame::WriteOnly));
    const bool yv12 = format == QVideoFrameFormat::Format_YV12;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < 2; ++y) frame.bits(0)[y * frame.bytesPerLine(0) + x] = x < 2 ? 16 : 81;
        const int u = x < 2 ? 128 : 90, v = x < 2 ? 128 : 240;
        frame.bits(yv12 ? 2 : 1)[x / 2] = static_cast<uchar>(u);
        frame.bits(yv12 ? 1 : 2)[x / 2] = static_cast<uchar>(v);
    }
    frame.unmap();
    return frame;
}

TEST(VideoFrames, PlanarYuvAndRgbFramesBecomeTheColoursTheyCarry) {
    for (const auto format : {QVideoFrameFormat::Format_YUV420P, QVideoFrameFormat::Format_YV12}) {
        for (int width : {4, 5}) {  // an odd width has a last column of its own
            const QImage image = qt::frameImage(blackThenRed(format, width));
            ASSERT_EQ(image.size(), QSize(width, 2)) << format << " " << width;
            for (int x = 0; x < width; ++x) {
                for (int y = 0; y < 2; ++y) {
                    EXPECT_EQ(image.pixel(x, y), x < 2 ? qRgb(0, 0, 0) : qRgb(255, 0, 0))
                        << format << " at " << x << "," << y;
                }
            }
        }
    }
    // Studio range: the brightest luma is white, not beyond it.
    QVideoFrame white(QVideoFrameFormat(QSize(2, 2), QVideoFrameFormat::Format_YUV420P));
    ASSERT_TRUE(white.map(QVideoFrame::WriteOnly));
    std::fill_n(white.bits(0), white.mappedBytes(0), uchar(235));
    std::fill_n(white.bits(1), white.mappedBytes(1), uchar(128));
    std::fill_n(white.bits(2), white.mappedBytes(2), uchar(128));
    white.unmap();
    EXPECT_EQ(qt::frameImage(white).pixel(1, 1), qRgb(255, 255, 255));

    QVideoFrame bgrx(QVideoFrameFormat(QSize(2, 1), QVideoFrameFormat::Format_BGRX8888));
    ASSERT_TRUE(bgrx.map(QVideoFrame::WriteOnly));
    const uchar bytes[] = {1, 2, 3, 0, 30, 20, 10, 0};
    std::copy(std::begin(bytes), std::end(bytes), bgrx.bits(0));
    bgrx.unmap();
    const QImage rgb = qt::frameImage(bgrx);
    EXPECT_EQ(rgb.pixel(0, 0) & 0xffffff, qRgb(3, 2, 1) & 0xffffff);
    EXPECT_EQ(rgb.pixel(1, 0) & 0xffffff, qRgb(10, 20, 30) & 0xffffff);

    EXPECT_TRUE(qt::frameImage(QVideoFrame()).isNull());
}

TEST_F(QtVideo, GraphReportsTheLengthOfAPlayableFileOnceItHasReadIt) {
    qt::QtVideoGraph graph(programFolder());
    ASSERT_TRUE(graph.open("Files\\32210_0.orxv"));
    ASSERT_TRUE(pumpUntil([&] { return graph.length().has_value(); }, 10000))
        << "the length never became known";
    EXPECT_NEAR(*graph.length(), 2.0, 0.1);
    ASSERT_TRUE(graph.position().has_value());
    EXPECT_NEAR(*graph.position(), 0.0, 0.05) << "nothing plays before play";
    EXPECT_TRUE(graph.play());
    ASSERT_TRUE(pumpUntil([&] { return graph.position().value_or(0) > 0.3; }, 10000))
        << "the position does not move while playing";
    EXPECT_TRUE(graph.stop());
}

TEST_F(QtVideo, MissingEmptyAndDamagedFilesNeverReportALength) {
    QFile empty(folder.filePath(QStringLiteral("Files/empty.orxv")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile damaged(folder.filePath(QStringLiteral("Files/damaged.orxv")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(4096, '\x5a'));
    damaged.close();

    qt::QtVideoGraph missing(programFolder());
    EXPECT_FALSE(missing.open("Files\\32210_9.orxv"));
    EXPECT_FALSE(missing.play());
    EXPECT_FALSE(missing.length().has_value());
    EXPECT_FALSE(missing.position().has_value());

    for (const char* name : {"Files\\empty.orxv", "Files\\damaged.orxv"}) {
        qt::QtVideoGraph graph(programFolder());
        graph.open(name);
        graph.play();
        pumpFor(1500);
        EXPECT_FALSE(graph.length().has_value()) << name;
        EXPECT_FALSE(graph.position().has_value()) << name;
    }
}

TEST_F(QtVideo, PlayerShowsThePictureTopLeftAtItsOwnSizeCountsDownAndLetsGoOnClosing) {
    FolderPlatform platform(programFolder());
    Game game(platform);
    game.state().menu.Playvideo = "Files\\32210_0.orxv";
    VideoPlayer& player = game.scene<VideoPlayer>();
    player.show();  // modeless here, so the test keeps the event loop
    qt::SceneWidget* window = qt::QtPlatform::widgetOf(player);
    ASSERT_NE(window, nullptr);

    QPointer<qt::VideoPicture> picture;
    ASSERT_TRUE(pumpUntil(
        [&] {
            picture = window->findChild<qt::VideoPicture*>();
            return picture && picture->isVisible();
        },
        10000))
        << "no picture inside the player window";
    EXPECT_EQ(picture->geometry(), QRect(0, 0, 64, 48));
    // Frames arrive and are painted at the video's size.
    ASSERT_TRUE(pumpUntil(
        [&] {
            picture->repaint();
            return !picture->image().isNull();
        },
        10000))
        << "no frame was painted";
    EXPECT_EQ(picture->image().size(), QSize(64, 48));

    auto shown = [&] {
        std::string t = player.text("Label1");
        for (char& c : t) {
            if (c == ',') c = '.';
        }
        return numericValue(t);
    };
    // The count starts near "2,5" and must come to rest between 0 and 1.
    ASSERT_TRUE(pumpUntil([&] { return player.text("Label1") != "Loading..."; }, 10000));
    EXPECT_GT(shown(), 1.0) << player.text("Label1");
    ASSERT_TRUE(pumpUntil([&] { return shown() < 1.0; }, 10000)) << player.text("Label1");
    pumpFor(1000);
    EXPECT_GT(shown(), 0.0);
    EXPECT_LT(shown(), 1.0);
    EXPECT_TRUE(player.isShown()) << "the player waits to be closed after the end";

    player.click("Command1");
    EXPECT_FALSE(player.isLoaded());
    // Nothing runs the event loop here, so the deletions Qt put off are carried out by hand.
    pumpUntil(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return picture.isNull();
        },
        2000);
    EXPECT_TRUE(picture.isNull()) << "the picture outlived the player";
}

}  // namespace
}  // namespace kyrvo

// The player's sound levels: kept in the settings file beside the full-screen choice, heard by
// a recording of what the game plays (half the level, half the amplitude; muted, silence; also
// for a file already playing), and set from the F2 window with the keyboard and the mouse.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDataStream>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest/QtTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <optional>
#include <vector>

#include "platform/qt/media_library.h"
#include "platform/qt/media_player.h"
#include "platform/qt/qt_video_playback.h"
#include "platform/qt/settings_window.h"
#include "platform/qt/sound_settings.h"
#include "platform/qt/stage.h"
#include "probe_scene.h"

namespace kyrvo::qttest {
namespace {

TEST(SoundSettings, KeptBesideTheFullScreenChoiceAndReadBackWithinRange) {
    QTemporaryDir dir;
    const QString file = dir.filePath("kyrvo.conf");
    // Nothing kept yet: everything at full, nothing muted.
    EXPECT_EQ(qt::readSoundLevels(file), SoundLevels{});
    {
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue("fullScreen", true);
    }
    const SoundLevels chosen{40, 75, 0, true};
    qt::keepSoundLevels(file, chosen);
    EXPECT_EQ(qt::readSoundLevels(file), chosen);
    EXPECT_TRUE(qt::Stage::fullScreenChosen(file)) << "the full-screen choice was lost";

    // A file edited by hand: a level out of range is brought back into it, one that is no
    // number is full.
    {
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue("sound/music", 250);
        settings.setValue("sound/speech", -3);
        settings.setValue("sound/effects", "loud");
    }
    const SoundLevels read = qt::readSoundLevels(file);
    EXPECT_EQ(read.music, 100);
    EXPECT_EQ(read.speech, 0);
    EXPECT_EQ(read.effects, 100);
    // No file, nothing kept and nothing read.
    qt::keepSoundLevels({}, chosen);
    EXPECT_EQ(qt::readSoundLevels({}), SoundLevels{});
}

constexpr int kRate = 44100;
constexpr int kToneAmplitude = 16000;

// A mono 16-bit WAV file: a 440 Hz tone of `seconds` at kToneAmplitude.
QByteArray tone(double seconds) {
    const int samples = static_cast<int>(kRate * seconds);
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(kRate) << quint32(kRate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (int i = 0; i < samples; ++i) {
        out << qint16(
            std::lround(kToneAmplitude * std::sin(2 * std::numbers::pi * 440 * i / kRate)));
    }
    return data;
}

// The samples of a recording: 16-bit mono samples, no header.
std::vector<int> samplesOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    std::vector<int> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        qint16 v;
        std::memcpy(&v, bytes.constData() + 2 * i, 2);
        samples[i] = v;
    }
    return samples;
}

int peak(const std::vector<int>& samples, std::size_t from, std::size_t to) {
    int p = 0;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i)
        p = std::max(p, std::abs(samples[i]));
    return p;
}

// Plays through the sink KYRVO_AUDIO_SINK describes, which each stream reads as it opens: the
// test's process is started with it (ctest's sound_levels_heard), so the game's own output
// choice is "custom", and each case records into a file of its own.
class Heard : public ::testing::Test {
  protected:
    void SetUp() override {
        const media::Api* api = qt::mediaApi();
        ASSERT_NE(api, nullptr) << "the media module did not load";
        if (std::strcmp(api->audioOutput(), "custom") != 0) {
            GTEST_SKIP() << "not started with KYRVO_AUDIO_SINK (ctest runs it so)";
        }
        QDir(folder.path()).mkdir("Files");
        for (const char* name : {"speech.wav", "music.wav"}) {
            QFile f(folder.filePath(QStringLiteral("Files/") + name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(tone(1.0));
        }
    }
    void TearDown() override { qt::SoundLevelsNow::instance().set({}); }

    // Records into a new file from the next stream on; `inTime` plays at the clock's pace.
    QString recordInto(const char* name, bool inTime) {
        const QString path = folder.filePath(name);
        const QByteArray sink =
            "audioconvert ! audio/x-raw,format=S16LE,channels=1 ! filesink location=\"" +
            QFile::encodeName(path) + "\"" + (inTime ? " sync=true" : "");
        setenv("KYRVO_AUDIO_SINK", sink.constData(), 1);
        return path;
    }
    // The kind the game's table would give each file.
    static SoundKind kindOf(std::string_view gamePath) {
        return gamePath.ends_with("music.wav") ? SoundKind::Music : SoundKind::Speech;
    }
    bool playedOut(const char* gamePath) {
        const QString file = media.resolve(QString::fromLatin1(gamePath));
        return pumpUntil([&] { return !media.track(file).held; }, 10000);
    }

    QTemporaryDir folder;
    qt::MediaPlayer media{folder.path()};
};

TEST_F(Heard, HalfTheLevelIsHalfTheAmplitudeAndMutedIsSilence) {
    struct Case {
        const char* what;
        SoundLevels levels;
        const char* file;
        double heard;  // the recording's peak over the file's
    };
    const Case cases[] = {
        {"full", {}, "Files\\speech.wav", 1.0},
        {"speech at half", {100, 50, 100, false}, "Files\\speech.wav", 0.5},
        {"music at half, a spoken file", {50, 100, 100, false}, "Files\\speech.wav", 1.0},
        {"music at a quarter", {25, 100, 100, false}, "Files\\music.wav", 0.25},
        {"muted", {100, 100, 100, true}, "Files\\speech.wav", 0.0},
        {"speech at nought", {100, 0, 100, false}, "Files\\speech.wav", 0.0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qt::SoundLevelsNow::instance().set(c.levels);
        const QString recording = recordInto(qPrintable(QString("case%1.raw").arg(n++)), false);
        ASSERT_TRUE(media.play(c.file, kindOf(c.file)));
        ASSERT_TRUE(playedOut(c.file));
        const std::vector<int> samples = samplesOf(recording);
        ASSERT_GT(samples.size(), kRate / 2u) << "nothing recorded";
        const int p = peak(samples, 0, samples.size());
        std::printf("  %-30s peak %5d of %d\n", c.what, p, kToneAmplitude);
        EXPECT_NEAR(p / double(kToneAmplitude), c.heard, 0.03) << "peak " << p;
    }
}

// A story video's sound is heard at the speech level.
TEST_F(Heard, AVideosSoundFollowsTheSpeechLevel) {
    ASSERT_TRUE(QFile::copy(QFINDTESTDATA("data/tiny.orxv"), folder.filePath("Files/v.orxv")));
    const auto peakAt = [&](const SoundLevels& levels, const char* name) {
        qt::SoundLevelsNow::instance().set(levels);
        const QString recording = recordInto(name, false);
        {
            qt::QtVideoPlayback playback(folder.path().toStdString());
            EXPECT_TRUE(playback.open("Files\\v.orxv"));
            EXPECT_TRUE(playback.play());
            EXPECT_TRUE(pumpUntil(
                [&] {
                    return playback.length() && playback.position() &&
                           *playback.position() >= *playback.length();
                },
                10000));
        }
        const std::vector<int> samples = samplesOf(recording);
        return peak(samples, 0, samples.size());
    };
    const int full = peakAt({}, "video-full.raw");
    ASSERT_GT(full, 1000) << "the video's sound was not recorded";
    const int half = peakAt({100, 50, 100, false}, "video-half.raw");
    const int musicHalf = peakAt({50, 100, 100, false}, "video-music-half.raw");
    const int muted = peakAt({100, 100, 100, true}, "video-muted.raw");
    std::printf("  video: full %d, speech at half %d, music at half %d, muted %d\n", full, half,
                musicHalf, muted);
    EXPECT_NEAR(half / double(full), 0.5, 0.03);
    EXPECT_NEAR(musicHalf / double(full), 1.0, 0.03);
    EXPECT_EQ(muted, 0);
}

TEST_F(Heard, ALevelChangedWhileAFilePlaysIsHeardAtOnce) {
    const QString recording = recordInto("live.raw", true);
    ASSERT_TRUE(media.play("Files\\speech.wav", SoundKind::Speech));
    const QString file = media.resolve("Files\\speech.wav");
    // The recording keeps the clock's pace but answers no position: some 0.4 s in, by the clock.
    ASSERT_TRUE(pumpUntil([&] { return media.track(file).status == media::Status::Ready; }, 10000));
    pumpFor(400);
    ASSERT_TRUE(media.track(file).held) << "played out at once: the recording kept no pace";
    qt::SoundLevelsNow::instance().set({100, 50, 100, false});
    ASSERT_TRUE(playedOut("Files\\speech.wav"));
    const std::vector<int> samples = samplesOf(recording);
    ASSERT_GT(samples.size(), kRate * 9u / 10u) << "nothing recorded";
    const int before = peak(samples, 0, kRate / 4);
    const int after = peak(samples, samples.size() - kRate / 4, samples.size());
    std::printf("  before %d, after %d\n", before, after);
    EXPECT_NEAR(before / double(kToneAmplitude), 1.0, 0.03);
    EXPECT_NEAR(after / double(kToneAmplitude), 0.5, 0.03);
}

// The sound server started for the test (mixer_names_the_game.sh) lists the game's stream by
// the game's name and icon, as a game.
TEST(Mixer, ListsTheStreamAsTheGame) {
    if (qEnvironmentVariableIsEmpty("KYRVO_TEST_PULSE")) {
        GTEST_SKIP() << "needs the sound server mixer_names_the_game.sh starts";
    }
    const media::Api* api = qt::mediaApi();
    ASSERT_NE(api, nullptr) << "the media module did not load";
    ASSERT_STREQ(api->audioOutput(), "pulsesink");
    QTemporaryDir folder;
    QDir(folder.path()).mkdir("Files");
    {
        QFile f(folder.filePath("Files/tone.wav"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tone(5.0));
    }
    qt::MediaPlayer media(folder.path());
    ASSERT_TRUE(media.play("Files\\tone.wav", SoundKind::Speech));
    const QString file = media.resolve("Files\\tone.wav");
    ASSERT_TRUE(pumpUntil([&] { return media.track(file).position > 200; }, 10000));
    QProcess pactl;
    pactl.start("pactl", {"list", "sink-inputs"});
    ASSERT_TRUE(pactl.waitForFinished(10000));
    const QString listed = QString::fromUtf8(pactl.readAllStandardOutput());
    std::printf("%s", qPrintable(listed));
    for (const char* property :
         {"application.name = \"Kyrvo\"", "application.icon_name = \"example.orx.Kyrvo\"",
          "media.role = \"game\""}) {
        EXPECT_TRUE(listed.contains(QLatin1String(property))) << property;
    }
    media.stopAll();
}

TEST(SettingsWindow, KeysAndClicksSetTheLevelsAndEscapeCloses) {
    std::optional<SoundLevels> set;
    std::optional<bool> full;
    qt::SettingsWindow::Hooks hooks;
    hooks.setLevels = [&](const SoundLevels& l) { set = l; };
    hooks.setFullScreen = [&](bool on) { full = on; };
    QPointer<qt::SettingsWindow> window =
        new qt::SettingsWindow({80, 60, 40, false}, false, hooks, nullptr);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // It shows the levels it was given, and showing them sets nothing.
    EXPECT_EQ(window->slider(SoundKind::Music)->value(), 80);
    EXPECT_EQ(window->slider(SoundKind::Effects)->value(), 40);
    EXPECT_FALSE(set);

    window->slider(SoundKind::Speech)->setFocus();
    QTest::keyClick(window->slider(SoundKind::Speech), Qt::Key_Left);
    ASSERT_TRUE(set);
    EXPECT_EQ(*set, (SoundLevels{80, 55, 40, false}));
    // On the box, at the switch's left end: the layout stretches it wider than its words.
    const auto clickOn = [](QCheckBox* box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    };
    clickOn(window->muteSwitch());
    EXPECT_EQ(*set, (SoundLevels{80, 55, 40, true}));
    clickOn(window->fullScreenSwitch());
    EXPECT_EQ(full, true);

    // M while the window is up: the switch follows, and setting it again is no new choice.
    set.reset();
    window->showLevels({80, 55, 40, false});
    EXPECT_FALSE(window->muteSwitch()->isChecked());
    EXPECT_FALSE(set);

    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(pumpUntil([&] { return window.isNull(); }, 2000)) << "Escape left it open";
}

TEST(SettingsWindow, WithoutAStageTheFullScreenChoiceIsNotOffered) {
    qt::SettingsWindow window({}, false, {[](const SoundLevels&) {}, {}}, nullptr);
    EXPECT_FALSE(window.fullScreenSwitch()->isEnabled());
}

}  // namespace
}  // namespace kyrvo::qttest

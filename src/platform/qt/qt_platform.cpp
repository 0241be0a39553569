#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QLocale>
#include <QUrl>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "core/scene.h"
#include "platform/qt/click_prompt.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/qt_video_playback.h"
#include "platform/qt/scene_window.h"
#include "platform/qt/settings_window.h"
#include "platform/qt/sound_settings.h"
#include "platform/qt/stage.h"
#include "platform/qt/subtitle_band.h"

namespace kyrvo::qt {

namespace {
const char* environment(const char* name) {
    return std::getenv(name);
}
}  // namespace

QtPlatform::QtPlatform()
    : program_(findGameFolder(QCoreApplication::applicationDirPath().toStdString())),
      dataFolder_(program_, playersDataFolder(environment, accountHome)),
      store_([this] { return dataFolder_.get(); }, files::Flush::ToDisk),
      sound_(QString::fromStdString(program_.folder.string())) {}

void QtPlatform::keepSettingsIn(const QString& settingsFile) {
    settingsFile_ = settingsFile;
    soundLevels_ = readSoundLevels(settingsFile_);
    SoundLevelsNow::instance().set(soundLevels_);
}

void QtPlatform::showSettings(Scene&) {
    if (settings_) {
        settings_->raise();
        settings_->activateWindow();
        return;
    }
    SettingsWindow::Hooks hooks;
    hooks.setLevels = [this](const SoundLevels& levels) { setSoundLevels(levels); };
    if (stage_) {
        hooks.setFullScreen = [stage = stage_](bool full) {
            if (stage && stage->isFullScreen() != full) stage->toggleFullScreen();
        };
    }
    auto* window = new SettingsWindow(soundLevels_, stage_ && stage_->isFullScreen(),
                                      std::move(hooks), dialogParent());
    // M while the window is up shows in it.
    QObject::connect(&SoundLevelsNow::instance(), &SoundLevelsNow::changed, window,
                     [window] { window->showLevels(SoundLevelsNow::instance().levels()); });
    // Closed, the keyboard goes back to the window the player works in.
    QObject::connect(window, &QDialog::finished, window, [this] { activateLatest(); });
    settings_ = window;
    window->show();
    window->activateWindow();
}

void QtPlatform::setSoundLevels(const SoundLevels& levels) {
    Platform::setSoundLevels(levels);
    SoundLevelsNow::instance().set(levels);
    keepSoundLevels(settingsFile_, levels);
}

QtPlatform::~QtPlatform() = default;

std::unique_ptr<Window> QtPlatform::createWindow(Scene& scene) {
    return std::make_unique<QtWindow>(scene, *this);
}

SceneWidget* QtPlatform::widgetOf(const Scene& scene) {
    auto* window = dynamic_cast<QtWindow*>(scene.window());
    return window ? window->widget() : nullptr;
}

void QtPlatform::runModal(Scene& scene) {
    if (!scene.isShown()) return;
    QEventLoop loop;
    modal_.push_back({&scene, &loop});
    loop.exec(QEventLoop::DialogExec);
    std::erase_if(modal_, [&](const ModalWait& w) { return w.loop == &loop; });
    activateLatest();
}

void QtPlatform::windowShown(SceneWidget* widget) {
    std::erase_if(shown_, [&](const QPointer<SceneWidget>& w) { return !w || w == widget; });
    shown_.emplace_back(widget);
}

SceneWidget* QtPlatform::latestWindow() const {
    // The location the player looks at, rather than the small inventory beside it: a box
    // centred over the inventory would cover the very things it talks about.
    SceneWidget* tool = nullptr;
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
        SceneWidget* w = *it;
        if (!w || !w->scene() || !w->isVisible()) continue;
        if (w->scene()->design().kind != WindowKind::Tool) return w;
        if (!tool) tool = w;
    }
    return tool;
}

void QtPlatform::activateLatest(bool keepInRing) {
    // Without this the window behind a closed box stays inactive until clicked: no keys, and
    // no tooltips on some desktops.
    SceneWidget* w = latestWindow();
    if (!w) return;
    if (w->window() != QApplication::activeWindow()) w->activateWindow();
    // Right after a box, the window behind it may not be active again yet: what has the
    // keyboard is then the one that will have it once it is.
    QWidget* focus = QApplication::focusWidget();
    if (!focus) focus = w->window()->focusWidget();
    if (w == focus || w->isAncestorOf(focus)) return;
    // A box answered over the inventory's button gives the keyboard back to that button, so
    // that Tab goes on from where it was.
    if (keepInRing && focus && focus->isVisible()) {
        for (Scene* scene : ringWindows(nullptr)) {
            SceneWidget* ring = widgetOf(*scene);
            if (ring && (ring == focus || ring->isAncestorOf(focus))) return;
        }
    }
    // In the stage the window is part of one: the keyboard goes to it.
    w->setFocus(Qt::ActiveWindowFocusReason);
}

std::vector<Scene*> QtPlatform::ringWindows(const SceneWidget* current) const {
    const auto takesInput = [](const SceneWidget* w) {
        return w && w->scene() && w->isVisible() && w->scene()->isShown();
    };
    // The latest modal window shown takes every key.
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
        if (takesInput(*it) && (*it)->scene()->isModal()) return {(*it)->scene()};
    }
    const SceneWidget* main = latestWindow();
    if (takesInput(current) && current->scene()->design().kind != WindowKind::Tool) main = current;
    std::vector<Scene*> ring;
    if (takesInput(main) && main->scene()->design().kind != WindowKind::Tool) {
        ring.push_back(main->scene());
    }
    for (const QPointer<SceneWidget>& w : shown_) {
        if (takesInput(w) && w->scene()->design().kind == WindowKind::Tool) {
            ring.push_back(w->scene());
        }
    }
    return ring;
}

void QtPlatform::windowGone() {
    if (stage_) stage_->restack();
    for (const ModalWait& w : modal_) {
        if (!w.scene->isShown()) w.loop->quit();
    }
}

QWidget* QtPlatform::dialogParent() const {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // A modal scene in a window of its own: the box belongs to the scene, and goes with it.
        auto* window = qobject_cast<DesktopWindow*>(modal);
        QWidget* scene = window ? window->shown() : nullptr;
        return scene ? scene : modal;
    }
    // While a location is still loading (its first-visit video and words come before it is
    // shown) only the inventory may be up: the box then goes to the middle of the screen, where
    // the location will appear, not over the inventory.
    SceneWidget* latest = latestWindow();
    QWidget* screen = stage_ ? stage_->screen() : nullptr;
    if (!latest || latest->scene()->design().kind == WindowKind::Tool) return screen;
    return latest;
}

Answer QtPlatform::messageBox(const MessageBox& box) {
    const Answer answer = showMessageBox(box, dialogParent());
    activateLatest();
    return answer;
}

std::string QtPlatform::inputBox(const std::string& prompt, const std::string& title) {
    std::string typed = showInputBox(prompt, title, dialogParent());
    activateLatest();
    return typed;
}

void QtPlatform::subtitle(Scene& scene, const std::string& words, int ms) {
    SceneWidget* window = widgetOf(scene);
    if (!window) return;
    if (words.empty()) {
        if (SubtitleBand* band = SubtitleBand::find(*window)) band->takeDown();
        return;
    }
    SubtitleBand::of(*window).showWords(QString::fromStdString(words), ms);
}

void QtPlatform::line(Scene& scene, const std::string& words, int ms) {
    SceneWidget* window = widgetOf(scene);
    if (!window || words.empty()) return;
    SubtitleBand::of(*window).showWords(QString::fromStdString(words), ms,
                                        SubtitleBand::Voice::Game, scene.waitingForClick());
}

void QtPlatform::waitForClick(Scene& scene, bool waiting) {
    if (SceneWidget* window = widgetOf(scene)) {
        ClickPrompt::set(*window, waiting, kClickPromptDelayMs);
    }
}

void QtPlatform::play(Sound sound) {
    sound_.play(soundFile(sound), soundKind(sound));
}

void QtPlatform::stop(Sound sound) {
    sound_.stop(soundFile(sound));
}

std::unique_ptr<VideoPlayback> QtPlatform::createVideoPlayback(Video video) {
    auto playback = std::make_unique<QtVideoPlayback>(programFolder());
    playback->open(videoFile(video));
    return playback;
}

void QtPlatform::openUrl(const std::string& address) {
    if (QDesktopServices::openUrl(QUrl(QString::fromStdString(address)))) return;
    // Without a browser the button would seem dead: the player gets the address instead.
    showAddressBox(address, dialogParent());
    activateLatest();
}

void QtPlatform::quit() {
    // At once: no unload handler, no window closing one by one; only the sound must not stutter
    // on while the process goes.
    sound_.stopAll();
    std::fflush(nullptr);
    std::_Exit(0);
}

DateTime QtPlatform::now() {
    // The menu asks ten times a second. QDateTime re-reads the time zone file on every call;
    // the C library's reentrant conversion reads it once.
    const auto t = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count() % 1000;
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,       local.tm_hour,
            local.tm_min,         local.tm_sec,     static_cast<int>(ms)};
}

namespace {
// A machine set to no language at all (the C locale of a bare system) gets the game's home
// conventions rather than "13 Dec 2026" and a decimal point in a Czech sentence.
bool hasNoLanguage() {
    static const bool none = QLocale::system().language() == QLocale::C;
    return none;
}
}  // namespace

std::string QtPlatform::shortDate(const DateTime& when) {
    if (!datedText_.empty() && when.year == datedDay_.year && when.month == datedDay_.month &&
        when.day == datedDay_.day) {
        return datedText_;
    }
    const QDate date(when.year, when.month, when.day);
    datedText_ = (hasNoLanguage() ? date.toString(QStringLiteral("d.M.yyyy"))
                                  : QLocale::system().toString(date, QLocale::ShortFormat))
                     .toStdString();
    datedDay_ = when;
    return datedText_;
}

std::string QtPlatform::decimalSeparator() {
    if (hasNoLanguage()) return ",";
    return QLocale::system().decimalPoint().toStdString();
}

std::filesystem::path QtPlatform::programFolder() {
    return program_.folder;
}

bool QtPlatform::programFileExists(std::string_view gamePath) {
    return files::FolderStore([this] { return programFolder(); }, files::Flush::No)
        .exists(gamePath);
}

std::filesystem::path QtPlatform::dataFolder() {
    return dataFolder_.get();
}

}  // namespace kyrvo::qt

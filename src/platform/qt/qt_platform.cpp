#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QLocale>
#include <QUrl>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <cstdlib>

#include "core/scene.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/qt_video_graph.h"
#include "platform/qt/scene_window.h"

namespace kyrvo::qt {

QtPlatform::QtPlatform()
    : sound_(QCoreApplication::applicationDirPath()),
      // Asked for on every existence test; Qt would read the executable's link each time.
      programFolder_(QCoreApplication::applicationDirPath().toStdString()) {}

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

void QtPlatform::activateLatest() {
    // Without this the window behind a closed box stays inactive until clicked: no keys, and
    // no tooltips on some desktops.
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
        SceneWidget* w = *it;
        if (w && w->scene() && w->isVisible()) {
            w->activateWindow();
            return;
        }
    }
}

void QtPlatform::windowGone() {
    for (const ModalWait& w : modal_) {
        if (!w.scene->isShown()) w.loop->quit();
    }
}

QWidget* QtPlatform::dialogParent() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    // Without a window manager nothing is active; the newest visible scene window will do.
    QWidget* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && qobject_cast<SceneWidget*>(w)) found = w;
    }
    return found;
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

int QtPlatform::media(const std::string& command) { return sound_.command(command); }

std::unique_ptr<VideoGraph> QtPlatform::createVideoGraph() {
    return std::make_unique<QtVideoGraph>(programFolder());
}

void QtPlatform::openUrl(const std::string& address) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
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
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        t.time_since_epoch()).count() % 1000;
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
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
    const QDate date(when.year, when.month, when.day);
    if (hasNoLanguage()) return date.toString(QStringLiteral("d.M.yyyy")).toStdString();
    return QLocale::system().toString(date, QLocale::ShortFormat).toStdString();
}

std::string QtPlatform::decimalSeparator() {
    if (hasNoLanguage()) return ",";
    return QLocale::system().decimalPoint().toStdString();
}

std::filesystem::path QtPlatform::programFolder() { return programFolder_; }

}  // namespace kyrvo::qt

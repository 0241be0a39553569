// Kyrvo on the desktop: the game's scenes in the stage (or on windows of their own), starting in
// the main menu.

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QStyleFactory>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/display.h"
#include "app/fonts_ahead.h"
#include "app/locale_folder.h"
#include "core/game.h"
#include "core/translate.h"
#include "platform/qt/data_folder.h"
#include "platform/qt/media_warm_up.h"
#include "platform/qt/pictures.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/scene_window.h"
#include "platform/qt/stage.h"
#include "platform/qt/window_scale.h"
#include "shell/start.h"

namespace {

const char* environment(const char* name) {
    return std::getenv(name);
}

// No display to show the game on: one line in the player's language, and exit code 1.
[[noreturn]] void sayNoDisplay(kyrvo::app::Language language) {
    using namespace kyrvo;
    setLanguage(language == app::Language::Czech ? "cs" : "en",
                app::localeFolder(qt::findGameFolder(qt::executableFolder()).folder));
    std::fputs(app::noDisplayLine().c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

// While Qt starts, its messages are held back: a display that is named but cannot be reached
// (an X server gone, a Wayland socket removed) makes Qt's platform plugin say so, then that it
// could not be loaded, and then abort the program, blaming the installation. That is said as the
// missing display it is, in one line; any other failure to start ends with Qt's own words and
// exit code 1 instead of an abort. A start that succeeds passes on what was held back.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};
kyrvo::app::Language startingLanguage = kyrvo::app::Language::English;
std::vector<HeldMessage> heldBack;
bool displayRefused = false;
QtMessageHandler qtHandler = nullptr;

void passOn(const HeldMessage& m) {
    const QMessageLogContext context(m.file, m.line, m.function, m.category);
    qtHandler(m.type, context, m.text);
}

void whileStarting(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("could not connect to display")) ||
        message.contains(QLatin1String("Failed to create wl_display"))) {
        displayRefused = true;
    }
    if (type == QtFatalMsg) {
        if (displayRefused) sayNoDisplay(startingLanguage);
        for (const HeldMessage& m : heldBack) passOn(m);
        passOn({QtCriticalMsg, context.file, context.line, context.function, context.category,
                message});
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldBack.push_back(
        {type, context.file, context.line, context.function, context.category, message});
}
// Long enough for the menu to be painted first on a slow machine; short enough that the warm-up
// is well on its way before a player's first click.
constexpr std::chrono::milliseconds kWarmUpAfterStart{300};

}  // namespace

int main(int argc, char** argv) {
    using namespace kyrvo;
    // The game's own short-lived helper (media_warm_up.h), never a player's command line.
    if (argc == 2 && std::string_view(argv[1]) == qt::kWarmUpOption) {
        return qt::runMediaWarmUp(argc, argv);
    }
    const app::Language language = app::messageLanguage(environment);
    const app::CommandLine line =
        app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), language);
    if (!line.error.empty()) {
        std::fprintf(stderr, "%s\n%s", line.error.c_str(), app::errorHint(language).c_str());
        return 2;
    }
    const app::Language played = line.language.value_or(language);
    if (line.help) {
        std::fputs(app::helpText(played).c_str(), stdout);
        return 0;
    }
    if (line.version) {
        std::fputs(app::versionText(played).c_str(), stdout);
        return 0;
    }

    if (!app::displayFound(environment)) sayNoDisplay(played);

    // The stage is one window and runs on any desktop. The separate windows must be placed, and
    // a Wayland desktop places windows itself: they go through the desktop's X server if it has
    // one.
    if (line.windows && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
        if (x11) qputenv("QT_QPA_PLATFORM", "xcb");
        std::fputs(app::windowsOnWaylandNote(played, x11).c_str(), stderr);
    }
    const QString settings = qt::Stage::settingsFile();
    const bool fullScreen =
        !line.windows && (line.fullScreen || qt::Stage::fullScreenChosen(settings));
    const qt::Shape shape = line.windows ? qt::Shape::Windows
                            : fullScreen ? qt::Shape::FullStage
                                         : qt::Shape::Stage;
    // A video drawn into a widget's own native window must not make every window of the
    // stage native too: native windows stack over the plain ones, the modal veil included.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    // Qt sees no arguments: every one of them was the game's own.
    int qtArgc = 1;
    std::optional<double> scale = line.scale;
    startingLanguage = played;
    // Fontconfig gets ready while Qt connects to the display; Qt asks it for fonts only later.
    app::FontsAhead fonts;
    qtHandler = qInstallMessageHandler(whileStarting);
    const std::unique_ptr<QApplication> app = qt::startApplication(qtArgc, argv, &scale, shape);
    fonts.wait();
    qInstallMessageHandler(qtHandler);
    for (const HeldMessage& m : heldBack) passOn(m);
    heldBack.clear();
    if (line.scale && scale && *scale < *line.scale) {
        std::fputs(app::scaleTooLargeNote(played, qt::scaleText(*scale)).c_str(), stderr);
    }
    qt::restoreScaleEnvironment();
    QApplication::setApplicationName(QString::fromUtf8(kGameTitle.data(), kGameTitle.size()));
    // Lets a Wayland desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.orx.Kyrvo"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Scenes come and go all the time; the game ends only through its own quit.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(qt::gameFont(Font{}));
    const QPixmap icon = qt::picture("icon/kyrvo", QSize(64, 64));
    if (!icon.isNull()) QApplication::setWindowIcon(QIcon(icon));

    qt::QtPlatform platform;
    // The sound levels the player chose last time, before the first sound.
    platform.keepSettingsIn(settings);
    // After Qt has set the locale from the environment: gettext reads it.
    const std::string locales = app::localeFolder(platform.programFolder());
    setLanguage(played == app::Language::Czech ? "cs" : "en", locales);
    if (played == app::Language::English && !app::hasCatalogue(locales, "en")) {
        // gettext would give the Czech words back without a word of why.
        std::fprintf(stderr, "kyrvo: no English translation in %s: the game speaks Czech\n",
                     locales.c_str());
    }
    std::unique_ptr<qt::Stage> stage;
    if (!line.windows) {
        stage = std::make_unique<qt::Stage>(settings, scale.value_or(1.0));
        stage->showAs(fullScreen);
        platform.useStage(stage.get());
        // Like closing any program's window: the game ends, unsaved progress with it.
        QObject::connect(stage.get(), &qt::Stage::closeRequested, [&platform] { platform.quit(); });
    }
    // The game names its sound and video files relative to the program's folder.
    QDir::setCurrent(QString::fromStdString(platform.programFolder().string()));
    Game game(platform);
    startGame(game);
    // The menu is up: GStreamer may build its cache meanwhile, in a process of its own.
    QTimer::singleShot(kWarmUpAfterStart, [] { qt::warmUpMediaIfNeeded(); });
    return app->exec();
}

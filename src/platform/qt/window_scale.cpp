#include "platform/qt/window_scale.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace kyrvo::qt {

namespace {

constexpr char kScaleVariable[] = "QT_SCALE_FACTOR";

// The desktop the windows were laid out for: a location window centred on it, the inventory
// just above it at (100, 52).
constexpr double kLayoutWidth = 1024;
constexpr double kLayoutHeight = 768;

// QT_SCALE_FACTOR as the player started us, if they set it.
std::optional<QByteArray>& playersValue() {
    static std::optional<QByteArray> value;
    return value;
}

void keepPlayersValue() {
    playersValue() = qEnvironmentVariableIsSet(kScaleVariable)
                         ? std::optional<QByteArray>(qgetenv(kScaleVariable))
                         : std::nullopt;
}

double playersFactor() {
    const auto& value = playersValue();
    if (!value) return 1.0;
    bool ok = false;
    const double f = value->toDouble(&ok);
    return ok && f > 0 ? f : 1.0;
}

}  // namespace

double defaultScale(const ScreenInfo& screen) {
    if (screen.availableWidth <= 0 || screen.availableHeight <= 0) return 1.0;
    const double fits =
        std::min(screen.availableWidth / kLayoutWidth, screen.availableHeight / kLayoutHeight);
    double want = 0.8 * fits;
    // Projectors and some televisions report physical sizes that make no sense; such a screen
    // is judged by its size alone.
    if (screen.dotsPerInch >= 50 && screen.dotsPerInch <= 600) {
        want = std::max(want, screen.dotsPerInch / 96.0);
    }
    const double quarters = std::floor(std::min(want, fits) * 4.0) / 4.0;
    return std::clamp(quarters, 1.0, 4.0);
}

double stageScale(const ScreenInfo& screen) {
    // Room for a title bar of a usual desktop.
    constexpr double kTitleBar = 40;
    if (screen.availableWidth <= 0 || screen.availableHeight <= kTitleBar) return 1.0;
    const double fits = std::min(screen.availableWidth / kLayoutWidth,
                                 (screen.availableHeight - kTitleBar) / kLayoutHeight);
    // Never below 1: Qt's widgets draw wrongly at fewer device pixels than logical ones (buttons
    // and labels vanish), so a screen smaller than the stage gets a stage larger than it.
    return std::clamp(std::floor(fits * 16.0) / 16.0, 1.0, 4.0);
}

std::optional<ScreenInfo> primaryScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return std::nullopt;
    ScreenInfo info;
    const QRect area = screen->availableGeometry();
    info.availableWidth = area.width();
    info.availableHeight = area.height();
    const double millimetres = screen->physicalSize().width();
    if (millimetres > 0) info.dotsPerInch = screen->geometry().width() * 25.4 / millimetres;
    return info;
}

void chooseWindowScale(double scale) {
    keepPlayersValue();
    qputenv(kScaleVariable, QByteArray::fromStdString(scaleText(playersFactor() * scale)));
}

std::unique_ptr<QApplication> startApplication(int& argc, char** argv, std::optional<double>* scale,
                                               Shape shape) {
    if (*scale && shape == Shape::Windows) {
        chooseWindowScale(**scale);
        return std::make_unique<QApplication>(argc, argv);
    }
    keepPlayersValue();
    // Measured with the player's factor in force, so ours comes on top of it.
    auto app = std::make_unique<QApplication>(argc, argv);
    const auto screen = primaryScreen();
    double chosen = *scale ? **scale : 1.0;
    if (screen) {
        if (!*scale)
            chosen = shape == Shape::FullStage ? stageScale(*screen) : defaultScale(*screen);
        if (shape != Shape::Windows) chosen = std::min(chosen, stageScale(*screen));
    }
    *scale = chosen;
    if (chosen == 1.0) return app;
    app.reset();
    chooseWindowScale(chosen);
    return std::make_unique<QApplication>(argc, argv);
}

void restoreScaleEnvironment() {
    if (const auto& value = playersValue()) {
        qputenv(kScaleVariable, *value);
    } else {
        qunsetenv(kScaleVariable);
    }
}

std::string scaleText(double scale) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, scale);
    return error == std::errc() ? std::string(buffer, end) : std::string("1");
}

}  // namespace kyrvo::qt

#include "platform/qt/stage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QPainter>
#include <QSettings>
#include <QShortcut>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "core/program_name.h"
#include "core/scene.h"
#include "platform/qt/data_folder.h"
#include "platform/qt/screen_zoom.h"

namespace kyrvo::qt {

namespace {

const char kModalProperty[] = "kyrvoModal";
const char kFullScreenKey[] = "fullScreen";

// A quiet dark backdrop: the desk the windows lie on, never a colour of the game's own.
const QColor kBackdrop(24, 26, 30);

// Eats the input meant for the windows behind a modal one. It paints nothing: what lies
// behind it stays visible, as windows behind a modal window always do.
class Veil : public QWidget {
  public:
    explicit Veil(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("modalVeil"));
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

  protected:
    void paintEvent(QPaintEvent*) override {}
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void wheelEvent(QWheelEvent*) override {}
};

}  // namespace

Stage::Stage(QString settingsFile, double startScale)
    : QWidget(nullptr),
      settingsFile_(std::move(settingsFile)),
      screen_(new QWidget(this)),
      veil_(nullptr),
      startScale_(startScale),
      scale_(startScale),
      normalScale_(startScale) {
    setObjectName(QStringLiteral("stage"));
    setWindowRole(objectName());
    setWindowTitle(QString::fromUtf8(kGameTitle.data(), kGameTitle.size()));
    setAttribute(Qt::WA_OpaquePaintEvent);
    screen_->setObjectName(QStringLiteral("stageScreen"));
    screen_->setFixedSize(kScreenWidth, kScreenHeight);
    // The screen is the backdrop too: only the game's windows stand out on it.
    screen_->setAutoFillBackground(true);
    QPalette palette = screen_->palette();
    palette.setColor(QPalette::Window, kBackdrop);
    screen_->setPalette(palette);
    veil_ = new Veil(screen_);
    veil_->setGeometry(screen_->rect());
    zoom_ = std::make_unique<ScreenZoom>(*this);
    // Qt's widgets cannot draw at fewer device pixels than logical ones: the stage zooms no
    // smaller than that, unless it started there.
    const double atOneToOne = std::ceil(startScale / devicePixelRatioF() * 16.0 - 1e-6) / 16.0;
    smallest_ = std::min(startScale, std::max(kMinScale, atOneToOne));
    zoomTo(scale_);
    resize(kScreenWidth, kScreenHeight);
    fit_.setSingleShot(true);
    fit_.setInterval(kFitDelayMs);
    connect(&fit_, &QTimer::timeout, this, &Stage::fitScale);

    // A key of the desktop, not of the game: no scene ever sees it.
    auto* f11 = new QShortcut(QKeySequence(Qt::Key_F11), this);
    f11->setContext(Qt::WindowShortcut);
    f11->setObjectName(QStringLiteral("fullScreenKey"));
    connect(f11, &QShortcut::activated, this, &Stage::toggleFullScreen);
}

Stage::~Stage() = default;

QRect Stage::screenRect() const {
    return screen_->geometry();
}

double Stage::fittingScale() const {
    const QSizeF size = zoom_->exactSize();
    const double fits =
        std::min(size.width() / kScreenWidth, size.height() / kScreenHeight) * scale_;
    // A stage made to fit a scale exactly must not come out a step smaller.
    return std::clamp(std::floor(fits * 16.0 + 1e-6) / 16.0, smallest_, kMaxScale);
}

void Stage::fitScale() {
    if (!isVisible()) return;
    // A box or another window of the game's own keeps its size until it is gone, and so does
    // a picture drawn into its own window at its device pixels (a video playing).
    const auto waits = [this](const QWidget* w) {
        return w->isVisible() && (w->isWindow() ? w != this && w->windowType() != Qt::ToolTip
                                                : w->testAttribute(Qt::WA_PaintOnScreen));
    };
    const QWidgetList inside = findChildren<QWidget*>();
    const QWidgetList windows = QApplication::topLevelWidgets();
    if (std::any_of(inside.begin(), inside.end(), waits) ||
        std::any_of(windows.begin(), windows.end(), waits)) {
        fit_.start();
        return;
    }
    const double fitting = fittingScale();
    if (fitting == scale_) return;
    QToolTip::hideText();
    zoomTo(fitting);
}

void Stage::zoomTo(double scale) {
    if (scale != scale_) {
        if (zoom_->set(scale / startScale_)) scale_ = scale;
    }
    // Never smaller than the screen at the smallest scale.
    setMinimumSize(std::ceil(kScreenWidth * smallest_ / scale_ - 1e-6),
                   std::ceil(kScreenHeight * smallest_ / scale_ - 1e-6));
    placeScreen();
}

void Stage::placeScreen() {
    const QSize size = screen_->size();
    const qreal ratio = devicePixelRatioF();
    // On whole device pixels, so the windows' edges stay sharp at a scale like 1.25.
    const auto whole = [ratio](int middle) {
        for (int at = middle; at > middle - 16; --at) {
            const qreal device = at * ratio;
            if (std::abs(device - std::round(device)) < 1e-6) return at;
        }
        return middle;
    };
    screen_->move(whole((width() - size.width()) / 2), whole((height() - size.height()) / 2));
}

void Stage::resizeEvent(QResizeEvent* event) {
    placeScreen();
    fit_.start();
    QWidget::resizeEvent(event);
}

void Stage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kBackdrop);
}

void Stage::closeEvent(QCloseEvent* event) {
    // Hidden, the stage would leave the game running with nothing on screen.
    event->ignore();
    emit closeRequested();
}

QString Stage::settingsFile() {
    // Found as the data folder is: without HOME, Qt would take the root folder for the home.
    const auto get = [](const char* name) -> const char* { return std::getenv(name); };
    const std::filesystem::path folder = playersConfigFolder(get, accountHome);
    return QString::fromStdString((folder / (std::string(kProgramName) + ".conf")).string());
}

bool Stage::fullScreenChosen(const QString& settingsFile) {
    if (settingsFile.isEmpty()) return false;
    const QSettings settings(settingsFile, QSettings::IniFormat);
    return settings.value(kFullScreenKey, false).toBool();
}

void Stage::remember(bool fullScreen) {
    if (settingsFile_.isEmpty()) return;
    QSettings settings(settingsFile_, QSettings::IniFormat);
    settings.setValue(kFullScreenKey, fullScreen);
}

void Stage::showAs(bool fullScreen) {
    if (fullScreen) {
        showFullScreen();
    } else {
        show();
    }
    activateWindow();
}

void Stage::toggleFullScreen() {
    const bool full = !isFullScreen();
    if (full) {
        normalScale_ = scale_;
        normalGeometry_ = geometry();
        showFullScreen();
    } else {
        // The size and place kept for the window are in the game's pixels of the scale it had
        // then: back at that scale, they are the size and place it had on the desktop. A window
        // manager that keeps none (a game started in full screen) gets the size the stage
        // starts at.
        showNormal();
        zoomTo(normalScale_);
        if (normalGeometry_.isValid()) {
            setGeometry(normalGeometry_);
        } else {
            resize(kScreenWidth, kScreenHeight);
        }
    }
    remember(full);
}

void Stage::setModal(QWidget& window, bool modal) {
    window.setProperty(kModalProperty, modal);
}

QWidget* Stage::modalWindow() const {
    // The screen's children stand in their stacking order, the front one last.
    const QObjectList& children = screen_->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto* w = qobject_cast<QWidget*>(*it);
        if (w && w != veil_ && w->isVisible() && w->property(kModalProperty).toBool()) return w;
    }
    return nullptr;
}

void Stage::restack() {
    QWidget* modal = modalWindow();
    if (!modal) {
        veil_->hide();
        return;
    }
    // As with a modal window on the desktop, the windows behind it take no input; one shown
    // after it from inside its wait goes behind it too.
    veil_->raise();
    modal->raise();
    veil_->show();
}

}  // namespace kyrvo::qt

// kyrvo-shot FORM OUT.png [--hotspots] [--overlay] [--show CONTROL]... [--hide CONTROL]...
//           [--stage [--with FORM]...]
// Renders one window offscreen as it looks once its design is built and its load handler ran;
// with --hotspots every clickable control is outlined and named (hidden ones dashed), so
// pictures can be checked against the places the game clicks; with --overlay it shows what a
// player holding Space sees, after --show and --hide have set the controls the story would. With
// --stage the whole stage is taken instead, with the window shown in it over the windows named by
// --with.

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QStyleFactory>
#include <cstdio>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/hotspot_guide.h"
#include "core/translate.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/scene_window.h"
#include "platform/qt/stage.h"
#include "shell/scene_directory.h"

namespace {

using namespace kyrvo;

// A platform that never waits for anyone: the shot is taken without a player.
class ShotPlatform : public qt::QtPlatform {
  public:
    void runModal(Scene&) override {}
    Answer messageBox(const MessageBox& box) override {
        std::fprintf(stderr, "kyrvo-shot: box \"%s\" \"%s\" answered by default\n",
                     box.title.c_str(), box.text.c_str());
        return box.defaultButton;
    }
    std::string inputBox(const std::string&, const std::string&) override { return {}; }
    void play(Sound) override {}
    void stop(Sound) override {}
    void openUrl(const std::string&) override {}
};

void drawHotspots(QPixmap& pixmap, const Scene& scene) {
    QPainter p(&pixmap);
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    const QFontMetrics metrics(font);
    for (const Control& c : scene.controls()) {
        if (!c.isClickable()) continue;
        const QRect r = qt::SceneWidget::pixelRect(c.rect);
        const QColor colour = !c.visible  ? QColor(0, 200, 255)
                              : c.enabled ? QColor(255, 230, 0)
                                          : QColor(255, 120, 0);
        QPen pen(colour);
        pen.setWidth(1);
        pen.setStyle(c.visible ? Qt::SolidLine : Qt::DashLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        const QString name = QString::fromStdString(c.name());
        const QRect label(r.topLeft() + QPoint(1, 1),
                          QSize(metrics.horizontalAdvance(name) + 4, metrics.height()));
        p.fillRect(label, QColor(0, 0, 0, 170));
        p.drawText(label, Qt::AlignCenter, name);
    }
}

int usage() {
    std::fprintf(stderr,
                 "usage: kyrvo-shot FORM OUT.png [--hotspots] [--overlay] [--show CONTROL]... "
                 "[--hide CONTROL]... [--stage [--with FORM]...] [--lang en]\nforms:");
    for (const auto& form : allForms()) std::fprintf(stderr, " %s", form.c_str());
    std::fprintf(stderr, "\n");
    return 2;
}

int shootStage(Game& game, qt::Stage& stage, const std::vector<std::string>& behind,
               const std::string& form, const std::string& out) {
    std::vector<std::string> forms = behind;
    forms.push_back(form);
    for (const std::string& name : forms) {
        Scene* scene = sceneByForm(game, name);
        if (!scene) {
            std::fprintf(stderr, "kyrvo-shot: no window %s\n", name.c_str());
            return usage();
        }
        scene->show();
    }
    QCoreApplication::processEvents();
    if (!stage.grab().save(QString::fromStdString(out))) {
        std::fprintf(stderr, "kyrvo-shot: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(qt::gameFont(Font{}));
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    std::string form, out;
    bool hotspots = false, onStage = false, overlay = false;
    std::vector<std::string> behind, shown, hidden;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--hotspots") {
            hotspots = true;
        } else if (arg == "--overlay") {
            overlay = true;
        } else if (arg == "--show" && i + 1 < argc) {
            shown.push_back(argv[++i]);
        } else if (arg == "--hide" && i + 1 < argc) {
            hidden.push_back(argv[++i]);
        } else if (arg == "--stage") {
            onStage = true;
        } else if (arg == "--with" && i + 1 < argc) {
            behind.push_back(argv[++i]);
        } else if (arg == "--lang" && i + 1 < argc) {
            // Czech unless asked: the reviews compare against the game's own words.
            setLanguage(argv[++i],
                        (QCoreApplication::applicationDirPath() + "/locale").toStdString());
        } else if (form.empty()) {
            form = arg;
        } else if (out.empty()) {
            out = arg;
        } else {
            return usage();
        }
    }
    if (form.empty() || out.empty()) return usage();

    ShotPlatform platform;
    qt::Stage stage;
    if (onStage) {
        platform.useStage(&stage);
        stage.showAs(false);
    }
    Game game(platform, sceneByForm);
    if (onStage) return shootStage(game, stage, behind, form, out);
    Scene* scene = sceneByForm(game, form);
    if (!scene) {
        std::fprintf(stderr, "kyrvo-shot: no window %s\n", form.c_str());
        return usage();
    }
    scene->ensureLoaded();
    qt::SceneWidget* widget = qt::QtPlatform::widgetOf(*scene);
    if (!widget) {
        std::fprintf(stderr, "kyrvo-shot: %s closed itself while loading\n", form.c_str());
        return 1;
    }
    for (const std::string& name : shown) scene->setVisible(name, true);
    for (const std::string& name : hidden) scene->setVisible(name, false);
    if (overlay) showHotspots(*scene, true);
    widget->ensurePolished();
    QPixmap pixmap = widget->grab();
    if (hotspots) drawHotspots(pixmap, *scene);
    if (!pixmap.save(QString::fromStdString(out))) {
        std::fprintf(stderr, "kyrvo-shot: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

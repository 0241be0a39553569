// kyrvo-monkey --seconds N --seed S: the real windows, offscreen, played by a monkey. It clicks,
// double-clicks and presses keys at random places of the window in front, and answers boxes at
// random, until the time is up. When the game is quit, a new run starts with the next seed; when
// a run dies, the seed that replays it is printed. The runs start in turn from the program's
// start and from games saved along the story (story_saves.h), loaded as Load and Continue would:
// at random the monkey rarely gets past the mine, and the story's later windows would go untried.
// The seed fixes every choice of the monkey; the game's timers run on real time, so a replay makes
// the same choices but not always at the same moments of the game.

#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/game.h"
#include "menu/main_menu.h"
#include "persistence/save_record.h"
#include "platform/qt/desktop_window.h"
#include "platform/qt/null_video_playback.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_video_playback.h"
#include "platform/qt/scene_window.h"
#include "shell/scene_directory.h"
#include "shell/start.h"
#include "story_saves.h"
#include "support/runner.h"

namespace {

using namespace kyrvo;

constexpr int kQuitExit = 3;  // the game was quit from its menu: the monkey starts it anew

struct Figures {
    long clicks = 0, doubleClicks = 0, keys = 0, boxes = 0, inputs = 0, urls = 0;
    std::set<std::string> windows;
    double seconds = 0;

    void write(const std::string& file) const {
        std::ofstream out(file);
        out << clicks << " " << doubleClicks << " " << keys << " " << boxes << " " << inputs << " "
            << urls << " " << seconds << "\n";
        for (const auto& w : windows) out << w << "\n";
    }
    bool read(const std::string& file) {
        std::ifstream in(file);
        if (!(in >> clicks >> doubleClicks >> keys >> boxes >> inputs >> urls >> seconds))
            return false;
        for (std::string w; in >> w;) windows.insert(w);
        return true;
    }
    void add(const Figures& f) {
        clicks += f.clicks;
        doubleClicks += f.doubleClicks;
        keys += f.keys;
        boxes += f.boxes;
        inputs += f.inputs;
        urls += f.urls;
        seconds += f.seconds;
        windows.insert(f.windows.begin(), f.windows.end());
    }
};

// The desktop platform in a folder of its own, with every sound and video present but empty:
// nothing is played unless asked for, no browser opens, and quitting ends only this run.
class MonkeyPlatform : public qt::QtPlatform {
  public:
    MonkeyPlatform(std::filesystem::path folder, bool media, Figures& figures,
                   std::string statsFile, QElapsedTimer& clock)
        : folder_(std::move(folder)),
          media_(media),
          figures_(figures),
          statsFile_(std::move(statsFile)),
          clock_(clock) {}
    std::filesystem::path programFolder() override { return folder_; }
    std::filesystem::path dataFolder() override { return folder_; }
    void play(Sound sound) override {
        if (media_) QtPlatform::play(sound);
    }
    void stop(Sound sound) override {
        if (media_) QtPlatform::stop(sound);
    }
    std::unique_ptr<VideoPlayback> createVideoPlayback(Video video) override {
        if (media_) return QtPlatform::createVideoPlayback(video);
        return std::make_unique<qt::NullVideoPlayback>();
    }
    void openUrl(const std::string&) override { ++figures_.urls; }
    [[noreturn]] void quit() override {
        figures_.seconds = clock_.elapsed() / 1000.0;
        figures_.write(statsFile_);
        std::fflush(nullptr);
        std::_Exit(kQuitExit);
    }

  private:
    std::filesystem::path folder_;
    bool media_;
    Figures& figures_;
    std::string statsFile_;
    QElapsedTimer& clock_;
};

class Monkey {
  public:
    Monkey(unsigned long long seed, double seconds, Figures& figures, std::string statsFile,
           QElapsedTimer& clock)
        : random_(seed),
          seconds_(seconds),
          figures_(figures),
          statsFile_(std::move(statsFile)),
          clock_(clock) {}

    void start() {
        // A person's pace and faster: a few to some tens of milliseconds between two events.
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] { act(); });
        schedule();
    }

  private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }

    void schedule() { timer_.start(1 + pick(30)); }

    void act() {
        if (clock_.elapsed() >= seconds_ * 1000) {
            figures_.seconds = clock_.elapsed() / 1000.0;
            figures_.write(statsFile_);
            std::fflush(nullptr);
            std::_Exit(0);
        }
        // The next event is planned first: the one sent now may open a box whose own event
        // loop must keep the monkey going.
        schedule();
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            answer(*box);
        } else if (auto* in = qobject_cast<QInputDialog*>(modal)) {
            type(*in);
        } else if (auto* scene = sceneIn(modal)) {
            play(*scene);
        } else if (qt::SceneWidget* front = inFront()) {
            play(*front);
        }
    }

    // The scene a window of the desktop shows.
    static qt::SceneWidget* sceneIn(QWidget* window) {
        auto* desktop = qobject_cast<qt::DesktopWindow*>(window);
        return desktop ? qobject_cast<qt::SceneWidget*>(desktop->shown()) : nullptr;
    }

    qt::SceneWidget* inFront() {
        std::vector<qt::SceneWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            qt::SceneWidget* s = sceneIn(w);
            if (s && s->isVisible() && s->scene()) shown.push_back(s);
        }
        if (shown.empty()) return nullptr;
        qt::SceneWidget* active = sceneIn(QApplication::activeWindow());
        // Mostly the window in front; now and then another one the player can reach, the
        // inventory beside the location above all.
        if (active && active->isVisible() && active->scene() && !chance(0.3)) return active;
        return shown[pick(static_cast<int>(shown.size()))];
    }

    void answer(QMessageBox& box) {
        ++figures_.boxes;
        const auto buttons = box.buttons();
        if (!buttons.isEmpty() && !chance(0.2)) {
            buttons[pick(static_cast<int>(buttons.size()))]->click();
        } else {
            QTest::keyClick(&box, chance(0.5) ? Qt::Key_Escape : Qt::Key_Return);
        }
    }

    void type(QInputDialog& dialog) {
        ++figures_.inputs;
        static const char* kTexts[] = {"555 753 159",
                                       "468920175",
                                       "123",
                                       "",
                                       "555753159",
                                       "abc",
                                       "-1",
                                       "1e40",
                                       "999999999999999999999",
                                       " 4 6 8 9 2 0 1 7 5"};
        dialog.setTextValue(QString::fromUtf8(kTexts[pick(static_cast<int>(std::size(kTexts)))]));
        if (chance(0.8)) {
            dialog.accept();
        } else {
            dialog.reject();
        }
    }

    void play(qt::SceneWidget& w) {
        figures_.windows.insert(w.objectName().toStdString());
        QPoint at(pick(std::max(1, w.width())), pick(std::max(1, w.height())));
        // Half the time the click goes where something can be clicked, or the player would
        // rarely get past the first room.
        if (w.scene() && chance(0.5)) {
            // Half of those go to a way out or a place on the map, as a player looks around
            // before trying everything: the later windows are several doors deep.
            const bool onlyWays = chance(0.5);
            std::vector<QRect> spots;
            for (const Control& c : w.scene()->controls()) {
                if (c.visible && c.enabled && c.isClickable() &&
                    (!onlyWays || c.cursor == CursorKind::Go))
                    spots.push_back(qt::SceneWidget::pixelRect(c.rect));
            }
            if (!spots.empty()) {
                const QRect r = spots[pick(static_cast<int>(spots.size()))].intersected(w.rect());
                if (!r.isEmpty())
                    at = QPoint(r.left() + pick(r.width()), r.top() + pick(r.height()));
            }
        }
        QWidget* target = w.childAt(at);
        if (!target) target = &w;
        const QPoint local = target->mapFrom(&w, at);
        const int what = pick(100);
        if (what < 80) {
            ++figures_.clicks;
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, local);
        } else if (what < 90) {
            ++figures_.doubleClicks;
            QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, local);
        } else {
            ++figures_.keys;
            static const Qt::Key kKeys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space,
                                            Qt::Key_Tab,    Qt::Key_A,      Qt::Key_5,
                                            Qt::Key_F4,     Qt::Key_Left,   Qt::Key_F1};
            QTest::keyClick(&w, kKeys[pick(static_cast<int>(std::size(kKeys)))]);
        }
    }

    std::mt19937_64 random_;
    double seconds_;
    Figures& figures_;
    std::string statsFile_;
    QElapsedTimer& clock_;
    QTimer timer_;
};

// Where a run starts: 0 at the program's start, n at the n-th story save.
// Places deeper than a save can hold, since Continue always lands on the map: from the last
// story save, the way into house No. 259 (no box on it), and what is different there.
struct Opening {
    const char* where;
    bool pipeWhole;    // the gunman still waits upstairs
    bool wellStocked;  // three beers and a lit cigarette, so that a random fight may be won
    std::vector<std::pair<const char*, const char*>> clicks;
    // Clicked a moment after the monkey has begun (it opens the fight, a modal window), if the
    // window is still there.
    std::pair<const char*, const char*> last{nullptr, nullptr};
};

const std::vector<Opening>& openings() {
    static const std::vector<Opening> list{
        {"in the hallway of No. 259, the pipe whole",
         true,
         false,
         {{"Form5", "Label4"}, {"Form14", "Image3"}}},
        {"at the boss with the knife in hand",
         false,
         true,
         {{"Form5", "Label4"},
          {"Form14", "Image3"},
          {"Form12", "Image1"},
          {"Form16", "Image5"},
          {"Form4", "Check8"}},
         {"Form17", "Image3"}},
    };
    return list;
}

constexpr int kSaves = static_cast<int>(explore::kStorySaves.size());
const int kStarts = 1 + kSaves + static_cast<int>(openings().size());
// The order the runs take their starts in: the later places more often, since their windows lie
// several doors deep and a run often wanders back to the menu before it gets there; the fight
// most often, since a random player rarely wins it.
constexpr int kStartOrder[] = {0, 7, 1, 7, 2, 6, 3, 7, 4, 6, 5, 7};

// The run's folder. A run from a story save finds it in slot 1 and the next two saves in slots 2
// and 3, so that the monkey's own loading leads into the story too.
std::filesystem::path makeFolder(int start) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kyrvo-monkey-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder");
    const std::filesystem::path folder = pattern;
    testing::Runner::writeAssetFiles(folder);
    if (start > 0) {
        // An opening starts from the last save.
        const int first = std::min(start, kSaves);
        for (int slot = 1; slot <= 3; ++slot) {
            const auto& save =
                explore::kStorySaves[(first - 1 + slot - 1) % explore::kStorySaves.size()];
            std::ofstream(folder / ("save" + std::to_string(slot) + ".saw"), std::ios::binary)
                << save.record;
        }
    }
    return folder;
}

// What Load 1 and then Continue do, without the boxes between: the monkey starts in the game.
void continueFromSlot1(Game& game, const std::filesystem::path& folder) {
    std::ifstream in(folder / "save1.saw", std::ios::binary);
    std::string record;
    std::getline(in, record);
    if (!applyRecord(record, game.state())) throw std::runtime_error("a story save was refused");
    MainMenu& menu = game.scene<MainMenu>();
    menu.setEnabled("Command19", true);
    menu.click("Command19");
}

// The offscreen platform says so each time a window is raised or sized: no news to anyone.
void quietOffscreen(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
    const QByteArray text = message.toLocal8Bit();
    std::fprintf(stderr, "%s%s\n", type >= QtCriticalMsg ? "kyrvo-monkey: Qt: " : "",
                 text.constData());
}

// One run of the game under the monkey, in this process.
int child(unsigned long long seed, double seconds, const std::string& statsFile, bool media,
          const std::filesystem::path& folder, int start) {
    qInstallMessageHandler(quietOffscreen);
    int argc = 1;
    char name[] = "kyrvo-monkey";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(qt::gameFont(Font{}));
    Figures figures;
    QElapsedTimer clock;
    clock.start();
    MonkeyPlatform platform(folder, media, figures, statsFile, clock);
    Game game(platform);
    Monkey monkey(seed, seconds, figures, statsFile, clock);
    startGame(game);
    if (start > 0) continueFromSlot1(game, folder);
    if (start > kSaves) {
        const Opening& opening = openings()[static_cast<std::size_t>(start - kSaves - 1)];
        game.state().cellar.pipeCut = !opening.pipeWhole;
        if (opening.wellStocked) {
            game.state().pub.beersHeld = 3;
            game.state().inventory.holdsLitCigarette = true;
        }
        // The story video upstairs would wait for a click before the monkey runs.
        game.state().menu.revelationReached = true;
        for (const auto& [form, control] : opening.clicks) sceneByForm(game, form)->click(control);
        if (opening.last.first) {
            QTimer::singleShot(60, [&game, opening] {
                Scene* scene = sceneByForm(game, opening.last.first);
                if (scene->isShown()) scene->click(opening.last.second);
            });
        }
    }
    monkey.start();
    return app.exec();
}

unsigned long long nextSeed(unsigned long long s) {
    return s * 6364136223846793005ull + 1442695040888963407ull;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 60;
    unsigned long long seed = 1;
    bool isChild = false, media = false;
    int start = 0;
    std::string statsFile, folder;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seconds" && i + 1 < argc) {
            seconds = std::stod(argv[++i]);
        } else if (a == "--seed" && i + 1 < argc) {
            seed = std::stoull(argv[++i]);
        } else if (a == "--start" && i + 1 < argc) {
            start = std::stoi(argv[++i]) % kStarts;
        } else if (a == "--media") {
            media = true;
        } else if (a == "--child" && i + 2 < argc) {
            isChild = true;
            statsFile = argv[++i];
            folder = argv[++i];
        } else {
            std::fprintf(
                stderr,
                "usage: kyrvo-monkey [--seconds N] [--seed S] [--start K] [--media]\n"
                "  --start  begin with the K-th place (0 the program's start, 1 to %d the\n"
                "           games saved along the story, then in house No. 259 with the\n"
                "           pipe whole and at the boss); the runs after take them in turn\n"
                "  --media  play sounds and videos through the desktop's media stack\n",
                kSaves);
            return 2;
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (isChild) {
        // Qt wants a private runtime folder; the run's own folder is one.
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
            qputenv("XDG_RUNTIME_DIR", folder.c_str());
        return child(seed, seconds, statsFile, media, folder, start);
    }

    // The supervisor: one child process per run of the game, so that quitting the game starts
    // the next run and a run that dies is reported with its seed.
    Figures total;
    int runs = 0;
    double left = seconds;
    const std::string statsFile2 = (std::filesystem::temp_directory_path() /
                                    ("kyrvo-monkey-" + std::to_string(getpid()) + ".stats"))
                                       .string();
    while (left > 0.05) {
        ++runs;
        std::filesystem::remove(statsFile2);
        // Every run in a program folder of its own: a fresh game, no saves from the last run.
        const int runStart = runs == 1 ? start : kStartOrder[(runs - 1) % std::size(kStartOrder)];
        const std::filesystem::path runFolder = makeFolder(runStart);
        const pid_t pid = fork();
        if (pid == 0) {
            const std::string s = std::to_string(seed), t = std::to_string(left);
            std::vector<std::string> args{
                "kyrvo-monkey",           "--seed",  s,          "--seconds",       t, "--start",
                std::to_string(runStart), "--child", statsFile2, runFolder.string()};
            if (media) args.push_back("--media");
            std::vector<char*> cargs;
            for (auto& x : args) cargs.push_back(x.data());
            cargs.push_back(nullptr);
            execv("/proc/self/exe", cargs.data());
            std::_Exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        std::error_code ec;
        std::filesystem::remove_all(runFolder, ec);
        Figures run;
        const bool told = run.read(statsFile2);
        total.add(run);
        left -= told ? run.seconds : left;
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) break;
        if (WIFEXITED(status) && WEXITSTATUS(status) == kQuitExit) {
            seed = nextSeed(seed);
            continue;
        }
        const std::string how = WIFSIGNALED(status)
                                    ? "signal " + std::to_string(WTERMSIG(status))
                                    : "exit code " + std::to_string(WEXITSTATUS(status));
        std::printf(
            "kyrvo-monkey: run %d failed (%s). Replay it with: kyrvo-monkey --seed %llu --start %d "
            "--seconds %.0f\n",
            runs, how.c_str(), seed, runStart, std::ceil(left));
        return 1;
    }
    std::string windows, missed;
    for (const auto& w : total.windows) windows += (windows.empty() ? "" : " ") + w;
    for (const std::string& form : allForms()) {
        if (!total.windows.count(form)) missed += " " + form;
    }
    std::printf(
        "kyrvo-monkey: %.1f s in %d run%s, %ld clicks, %ld double clicks, %ld keys, %ld boxes "
        "answered, %ld input boxes, %ld web pages; %zu of %zu windows visited: %s; not "
        "visited:%s\n",
        total.seconds, runs, runs == 1 ? "" : "s", total.clicks, total.doubleClicks, total.keys,
        total.boxes, total.inputs, total.urls, total.windows.size(), allForms().size(),
        windows.c_str(), missed.empty() ? " none" : missed.c_str());
    std::filesystem::remove(statsFile2);
    return 0;
}

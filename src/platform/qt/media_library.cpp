#include "platform/qt/media_library.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/media_warm_up.h"

namespace kyrvo::qt {

namespace {

// Where the module lies: beside the executable (a build, or a game unpacked in one folder), and
// where an install puts it, relative to the executable. Never a path from outside.
QStringList moduleCandidates() {
    const QString name = QStringLiteral("kyrvo-media.so");
    if (!QCoreApplication::instance()) return {};
    const QDir here(QCoreApplication::applicationDirPath());
    return {here.filePath(name),
            QDir::cleanPath(here.filePath(QStringLiteral(KYRVO_INSTALLED_MODULES "/") + name))};
}

const media::Api* load() {
    // What went wrong with the first module that is there (in an install there is mostly none
    // beside the executable), else with the last place looked at. dlerror() names the file.
    std::string fault, last;
    const QStringList candidates = moduleCandidates();
    for (const QString& path : candidates) {
        const std::string file = QFile::encodeName(path).toStdString();
        void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        std::string why;
        if (!module) {
            const char* error = dlerror();
            why = error ? error : file + ": cannot be opened";
        } else {
            using Entry = const media::Api* (*)();
            auto entry = reinterpret_cast<Entry>(dlsym(module, "kyrvo_media_api"));
            const media::Api* api = entry ? entry() : nullptr;
            // GStreamer registers types and threads for the rest of the process: the module
            // stays.
            if (api && api->version == media::kApiVersion) return api;
            why = file + ": " +
                  (api ? "version " + std::to_string(api->version) + " of the media module, not " +
                             std::to_string(media::kApiVersion)
                       : std::string("not the game's media module"));
        }
        if (fault.empty() && QFileInfo::exists(path)) fault = why;
        last = why;
    }
    if (fault.empty()) fault = last.empty() ? "no media module (kyrvo-media.so)" : last;
    std::fprintf(stderr, "kyrvo: no sound and no videos: %s\n", fault.c_str());
    std::fflush(stderr);
    return nullptr;
}

// Long enough for a slow machine's first registry; a warm-up that hangs holds nothing longer.
constexpr std::chrono::seconds kLongestWarmUp{20};

std::atomic<bool> settled{false};

}  // namespace

void sayCannotPlay(const std::string& file, const std::string& cause) {
    static std::mutex lock;
    static std::set<std::string> said;
    const std::lock_guard<std::mutex> hold(lock);
    if (!said.insert(file).second) return;
    std::fprintf(stderr, "kyrvo: %s: cannot be played: %s\n", file.c_str(),
                 cause.empty() ? "unknown error" : cause.c_str());
    std::fflush(stderr);
}

const media::Api* mediaApi() {
    static const media::Api* api = nullptr;
    static std::once_flag once;
    std::call_once(once, [] {
        // GStreamer would build the same registry a second time beside the warm-up process.
        waitForMediaWarmUp(kLongestWarmUp);
        api = load();
        if (api) api->start();
        settled = true;
    });
    return api;
}

bool mediaSettled() {
    return settled;
}

void whenMediaSettled(QObject* context, std::function<void(const media::Api*)> ready) {
    struct Waiting {
        QPointer<QObject> context;
        std::function<void(const media::Api*)> ready;
    };
    // Touched on the main thread only.
    static std::vector<Waiting> waiting;
    static QPointer<QThread> loader;
    auto answer = [] {
        const media::Api* api = mediaApi();
        for (Waiting& w : std::exchange(waiting, {})) {
            if (w.context) w.ready(api);
        }
    };
    waiting.push_back({context, std::move(ready)});
    if (mediaSettled()) {
        QMetaObject::invokeMethod(qApp, answer, Qt::QueuedConnection);
        return;
    }
    if (loader) return;
    loader = QThread::create([answer] {
        mediaApi();
        QMetaObject::invokeMethod(qApp, answer, Qt::QueuedConnection);
    });
    loader->setObjectName(QStringLiteral("media start"));
    QObject::connect(loader, &QThread::finished, loader, &QObject::deleteLater);
    // GStreamer must not be half started while the program ends.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, loader, [] {
        if (loader) loader->wait();
    });
    loader->start();
}

}  // namespace kyrvo::qt

#include "platform/qt/media_library.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/player/module_loader.h"
#include "platform/player/remote_media.h"
#include "platform/qt/media_warm_up.h"

namespace kyrvo::qt {

namespace {

// Where the module and the media player lie: beside the executable (a build, or a game unpacked
// in one folder), and where an install puts them, relative to the executable. Never a path from
// outside.
std::vector<std::string> candidates(const char* name) {
    if (!QCoreApplication::instance()) return {};
    const QDir here(QCoreApplication::applicationDirPath());
    const QString file = QString::fromLatin1(name);
    std::vector<std::string> places;
    for (const QString& path :
         {here.filePath(file),
          QDir::cleanPath(here.filePath(QStringLiteral(KYRVO_INSTALLED_MODULES "/") + file))}) {
        places.push_back(QFile::encodeName(path).toStdString());
    }
    return places;
}

void sayNoMedia(const std::string& fault) {
    std::fprintf(stderr, "kyrvo: no sound and no videos: %s\n", fault.c_str());
    std::fflush(stderr);
}

// The module opened in this process, GStreamer started.
const media::Api* inThisProcess() {
    std::string fault;
    const media::Api* api = player::loadMediaModule(candidates("kyrvo-media.so"), fault);
    if (!api) {
        sayNoMedia(fault);
        return nullptr;
    }
    api->start();
    return api;
}

// The media player process, where there is one to start; else the module in this process.
// KYRVO_MEDIA_IN_PROCESS=1 plays here all the same (to measure one against the other).
const media::Api* load() {
    const char* here = std::getenv("KYRVO_MEDIA_IN_PROCESS");
    if (!(here && std::string_view(here) == "1")) {
        for (const std::string& program : candidates("kyrvo-media-player")) {
            if (access(program.c_str(), X_OK) != 0) continue;
            std::string fault;
            const media::Api* api = player::remoteMediaApi(program, fault);
            if (!api) sayNoMedia(fault);
            return api;
        }
    }
    return mediaApiInThisProcess();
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
        settled = true;
    });
    return api;
}

const media::Api* mediaApiInThisProcess() {
    static const media::Api* api = inThisProcess();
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

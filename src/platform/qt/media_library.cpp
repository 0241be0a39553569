#include "platform/qt/media_library.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <mutex>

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
    for (const QString& path : moduleCandidates()) {
        void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) continue;
        using Entry = const media::Api* (*)();
        auto entry = reinterpret_cast<Entry>(dlsym(module, "kyrvo_media_api"));
        const media::Api* api = entry ? entry() : nullptr;
        // GStreamer registers types and threads for the rest of the process: the module stays.
        if (api && api->version == media::kApiVersion) return api;
    }
    return nullptr;
}

}  // namespace

const media::Api* mediaApi() {
    static const media::Api* api = nullptr;
    static std::once_flag once;
    std::call_once(once, [] { api = load(); });
    return api;
}

}  // namespace kyrvo::qt

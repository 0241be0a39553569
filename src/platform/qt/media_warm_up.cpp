#include "platform/qt/media_warm_up.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "platform/gst/plugin_set.h"
#include "platform/qt/media_library.h"

namespace kyrvo::qt {

namespace {

namespace fs = std::filesystem;

bool set(const char* value) {
    return value && *value;
}

// Whether the warm-up process runs. Never destroyed: the thread that waits for the process may
// still be waiting while the game exits.
struct WarmUp {
    std::mutex lock;
    std::condition_variable ended;
    bool running = false;
};

WarmUp& warmUp() {
    static auto* w = new WarmUp;
    return *w;
}

}  // namespace

bool mediaRegistryExists(const Environment& environment) {
    std::error_code error;
    for (const char* name : {"GST_REGISTRY_1_0", "GST_REGISTRY"}) {
        if (const char* file = environment(name); set(file)) return fs::exists(file, error);
    }
    if (const auto place = media::gamePluginPlace(environment)) {
        return fs::exists(place->registry, error);
    }
    // The user chose GStreamer's plugins: its registry is where GStreamer keeps it by default.
    const std::optional<std::string> cache = media::userCacheFolder(environment);
    if (!cache) return true;
    const fs::path folder = fs::path(*cache) / "gstreamer-1.0";
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with("registry.") && name.ends_with(".bin")) return true;
    }
    return false;
}

bool warmUpMediaIfNeeded() {
    static bool tried = false;
    if (tried) return false;
    tried = true;
    if (mediaRegistryExists([](const char* name) { return std::getenv(name); })) return false;

    // The kernel's name for the running executable: the program cannot come from anywhere else.
    static constexpr const char* kSelf = "/proc/self/exe";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (int fd = 0; fd <= 2; ++fd) {
        posix_spawn_file_actions_addopen(&files, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    }
    // Nothing of ours but the three above (the X connection, the sound thread's pipes).
    posix_spawn_file_actions_addclosefrom_np(&files, 3);
    char* const argv[] = {const_cast<char*>("kyrvo"), const_cast<char*>(kWarmUpOption), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, kSelf, &files, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed) return false;

    WarmUp& w = warmUp();
    {
        std::lock_guard<std::mutex> hold(w.lock);
        w.running = true;
    }
    std::thread([pid, &w] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        std::lock_guard<std::mutex> hold(w.lock);
        w.running = false;
        w.ended.notify_all();
    }).detach();
    return true;
}

void waitForMediaWarmUp(std::chrono::milliseconds limit) {
    WarmUp& w = warmUp();
    std::unique_lock<std::mutex> hold(w.lock);
    w.ended.wait_for(hold, limit, [&w] { return !w.running; });
}

int runMediaWarmUp(int argc, char** argv) {
    // Only to find the module beside the executable, as the game does.
    QCoreApplication app(argc, argv);
    return mediaApiInThisProcess() ? 0 : 1;
}

}  // namespace kyrvo::qt

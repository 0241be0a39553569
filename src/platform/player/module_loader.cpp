/*
 * Tries each path in turn with dlopen and returns the Api from the first that exports
 * kyrvo_media_api at the expected version; otherwise it reports the first failure from a file that
 * exists, else the last failure. ownFolder reads the executable's folder from /proc/self/exe.
 */
#include "platform/player/module_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace kyrvo::player {

const media::Api* loadMediaModule(const std::vector<std::string>& places, std::string& fault) {
    std::string first, last;
    for (const std::string& file : places) {
        // RTLD_NOW resolves every symbol here, so a module missing a dependency fails at open
        // rather than at a later call.
        void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        std::string why;
        if (!module) {
            const char* error = dlerror();
            why = error ? error : file + ": cannot be opened";
        } else {
            using Entry = const media::Api* (*)();
            auto entry = reinterpret_cast<Entry>(dlsym(module, "kyrvo_media_api"));
            const media::Api* api = entry ? entry() : nullptr;
            if (api && api->version == media::kApiVersion) return api;
            why = file + ": " +
                  (api ? "version " + std::to_string(api->version) + " of the media module, not " +
                             std::to_string(media::kApiVersion)
                       : std::string("not the game's media module"));
        }
        std::error_code ignored;
        // An existing file's failure says more than a missing path; with places {a, b}, where only
        // b exists, b's reason wins.
        if (first.empty() && std::filesystem::exists(file, ignored)) first = why;
        last = why;
    }
    // An empty `places` leaves both strings empty and yields the default text.
    fault = !first.empty() ? first : !last.empty() ? last : "no media module (kyrvo-media.so)";
    return nullptr;
}

std::string ownFolder() {
    std::error_code failed;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
    // When the link cannot be read, the result is an empty string.
    return failed ? std::string() : self.parent_path().string();
}

}  // namespace kyrvo::player

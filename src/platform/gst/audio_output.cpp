#include "audio_output.h"

#include <glob.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace kyrvo::media {

namespace {

enum class Output { Server, Alsa, Silence, Custom };

// As the menu entry names the game and its icon (packaging/example.orx.Kyrvo.desktop).
constexpr const char* kApplicationName = "Kyrvo";
constexpr const char* kIconName = "example.orx.Kyrvo";

bool hasElement(const char* factory) {
    GstElementFactory* f = gst_element_factory_find(factory);
    if (!f) return false;
    gst_object_unref(f);
    return true;
}

// Whether something listens on the sound server's socket. A connect on a local socket answers
// at once; the server's own client library would wait and print its failure.
bool serverAnswers() {
    std::string path;
    if (const char* server = std::getenv("PULSE_SERVER"); server && *server) {
        if (std::strncmp(server, "unix:", 5) != 0) return true;  // a remote server: trust it
        path = server + 5;
    } else if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        path = std::string(runtime) + "/pulse/native";
    } else {
        return false;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return false;
    const bool ok = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    close(s);
    return ok;
}

bool hasPlaybackDevice() {
    glob_t found{};
    const bool any = glob("/dev/snd/pcmC*D*p", 0, nullptr, &found) == 0 && found.gl_pathc > 0;
    globfree(&found);
    return any;
}

Output choose() {
    if (const char* custom = std::getenv("KYRVO_AUDIO_SINK"); custom && *custom) {
        return Output::Custom;
    }
    if (hasElement("pulsesink") && serverAnswers()) return Output::Server;
    if (hasElement("alsasink") && hasPlaybackDevice()) return Output::Alsa;
    return Output::Silence;
}

GstElement* silence() {
    GstElement* sink = gst_element_factory_make("fakesink", nullptr);
    if (sink) g_object_set(sink, "sync", TRUE, nullptr);
    return sink;
}

// The sound server's stream, named as the game: the desktop's mixer lists it by the game's name
// and icon, and a server that treats a game's sound in a way of its own sees its role.
GstElement* serverSink() {
    GstElement* sink = gst_element_factory_make("pulsesink", nullptr);
    if (!sink) return silence();
    GstStructure* properties = gst_structure_new(
        "properties", "application.name", G_TYPE_STRING, kApplicationName, "application.icon_name",
        G_TYPE_STRING, kIconName, "media.role", G_TYPE_STRING, "game", nullptr);
    g_object_set(sink, "client-name", kApplicationName, "stream-properties", properties, nullptr);
    gst_structure_free(properties);
    return sink;
}

Output chosen() {
    static Output output;
    static std::once_flag once;
    std::call_once(once, [] { output = choose(); });
    return output;
}

}  // namespace

const char* audioOutputName() {
    switch (chosen()) {
        case Output::Server:
            return "pulsesink";
        case Output::Alsa:
            return "alsasink";
        case Output::Custom:
            return "custom";
        case Output::Silence:
            break;
    }
    return "fakesink";
}

GstElement* makeAudioSink() {
    switch (chosen()) {
        case Output::Server:
            return serverSink();
        case Output::Alsa:
            return gst_element_factory_make("alsasink", nullptr);
        case Output::Custom: {
            GError* error = nullptr;
            GstElement* bin =
                gst_parse_bin_from_description(std::getenv("KYRVO_AUDIO_SINK"), TRUE, &error);
            if (error) {
                // Said once: every stream would fail the same way. The game's plugins are few
                // (plugin_set.h); GST_PLUGIN_SYSTEM_PATH gives it all of the system's.
                static std::once_flag said;
                std::call_once(said, [error, bin] {
                    std::fprintf(stderr, "kyrvo: KYRVO_AUDIO_SINK: %s%s\n", error->message,
                                 bin ? "" : "; the sound goes nowhere");
                    std::fflush(stderr);
                });
                g_error_free(error);
            }
            if (bin) return bin;
            return silence();
        }
        case Output::Silence:
            break;
    }
    return silence();
}

}  // namespace kyrvo::media

#include "platform/qt/media_stack.h"

#include <mutex>

#ifdef KYRVO_WITH_GSTREAMER
#include <dlfcn.h>
#include <gst/gst.h>

#include <cstring>
#endif

namespace kyrvo::qt {

#ifdef KYRVO_WITH_GSTREAMER
namespace {

// GStreamer is opened when the first media object is about to load it anyway: linked to the
// program, it would cost the main menu its start-up pages before any sound plays. Only these
// calls are used, so no GLib or GStreamer macro that calls a function appears below.
struct GstCalls {
    gboolean (*initCheck)(int*, char***, GError**);
    GList* (*deviceProviders)(GstRank);
    void (*setRank)(GstPluginFeature*, guint);
    void (*freeFeatures)(GList*);
    GType (*binType)();
    GType (*elementType)();
    GstElementFactory* (*factoryOf)(GstElement*);
    gchar* (*nameOf)(GstObject*);
    gpointer (*classRef)(GType);
    guint (*signalLookup)(const gchar*, GType);
    gulong (*addEmissionHook)(guint, GQuark, GSignalEmissionHook, gpointer, GDestroyNotify);
    gpointer (*objectOf)(const GValue*);
    gboolean (*isA)(GTypeInstance*, GType);
    void (*setProperties)(gpointer, const gchar*, ...);
    void (*freeText)(gpointer);
};

GstCalls gst;

bool same(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

template <typename F>
bool find(void* library, F& call, const char* name) {
    call = reinterpret_cast<F>(dlsym(library, name));
    return call != nullptr;
}

bool openGStreamer() {
    void* lib = dlopen("libgstreamer-1.0.so.0", RTLD_NOW | RTLD_GLOBAL);
    if (!lib) return false;
    // The library's own dependencies (GLib, GObject) answer for it as well.
    return find(lib, gst.initCheck, "gst_init_check") &&
           find(lib, gst.deviceProviders, "gst_device_provider_factory_list_get_device_providers") &&
           find(lib, gst.setRank, "gst_plugin_feature_set_rank") &&
           find(lib, gst.freeFeatures, "gst_plugin_feature_list_free") &&
           find(lib, gst.binType, "gst_bin_get_type") &&
           find(lib, gst.elementType, "gst_element_get_type") &&
           find(lib, gst.factoryOf, "gst_element_get_factory") &&
           find(lib, gst.nameOf, "gst_object_get_name") &&
           find(lib, gst.classRef, "g_type_class_ref") &&
           find(lib, gst.signalLookup, "g_signal_lookup") &&
           find(lib, gst.addEmissionHook, "g_signal_add_emission_hook") &&
           find(lib, gst.objectOf, "g_value_get_object") &&
           find(lib, gst.isA, "g_type_check_instance_is_a") &&
           find(lib, gst.setProperties, "g_object_set") && find(lib, gst.freeText, "g_free");
}

// GStreamer's queue holds up to a second by default: at 25 frames of 320 x 240 that is some
// 3 MB of pictures decoded ahead. Five frames (a fifth of a second) still cover a late decode.
constexpr guint kVideoFramesAhead = 5;

// Qt Multimedia builds its video output with a queue named so, in front of its sink.
gboolean limitVideoQueue(GSignalInvocationHint*, guint count, const GValue* params, gpointer) {
    if (count < 2) return TRUE;
    auto* child = static_cast<GTypeInstance*>(gst.objectOf(&params[1]));
    if (!child || !gst.isA(child, gst.elementType())) return TRUE;
    auto* element = reinterpret_cast<GstElement*>(child);
    GstElementFactory* factory = gst.factoryOf(element);
    if (!factory || !same(GST_OBJECT_NAME(factory), "queue")) return TRUE;
    gchar* name = gst.nameOf(GST_OBJECT_CAST(element));
    if (same(name, "videoQueue")) {
        gst.setProperties(element, "max-size-buffers", kVideoFramesAhead, "max-size-bytes", 0u,
                          "max-size-time", guint64{0}, nullptr);
    }
    gst.freeText(name);
    return TRUE;  // stays hooked for the next video
}

void trimGStreamer() {
    if (!openGStreamer() || !gst.initCheck(nullptr, nullptr, nullptr)) return;
    // Qt lists every device at its first media object, which loads each device plugin of the
    // system and starts its watch. The game never offers a choice of device.
    GList* providers = gst.deviceProviders(GST_RANK_NONE);
    for (GList* p = providers; p; p = p->next) {
        gst.setRank(static_cast<GstPluginFeature*>(p->data), GST_RANK_NONE);
    }
    gst.freeFeatures(providers);

    gst.classRef(gst.binType());  // its signals are known once its class is
    const guint added = gst.signalLookup("element-added", gst.binType());
    if (added) gst.addEmissionHook(added, 0, limitVideoQueue, nullptr, nullptr);
}

}  // namespace
#endif

void prepareMediaStack() {
#ifdef KYRVO_WITH_GSTREAMER
    static std::once_flag once;
    std::call_once(once, trimGStreamer);
#endif
}

}  // namespace kyrvo::qt

// A file played by GStreamer's playbin. Its sound goes to the output audio_output.h chooses; a
// video's picture is scaled on GStreamer's threads to its shown size and either drawn by an X11
// sink straight into the game's window or handed over as RGB frames.

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>
#include <gst/video/videooverlay.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <string>

#include "platform/gst/audio_output.h"
#include "platform/gst/media_module.h"
#include "platform/gst/plugin_set.h"

namespace kyrvo::media {

namespace {

// playbin's flags (GstPlayFlags): the streams to play, with no extra filters. Colour balance,
// deinterlacing and subtitles would only add elements and threads to the story videos.
constexpr guint kPlayVideo = 0x1, kPlayAudio = 0x2, kNativeVideo = 0x40;

std::atomic<int> livePipelines{0};

void pipelineGone(gpointer, GObject*) {
    --livePipelines;
}

void setUp() {
    static std::once_flag once;
    std::call_once(once, [] {
        useGamePlugins(KYRVO_GST_PLUGINS_DIR);
        // A crash while GStreamer loads a plugin stays a crash, said as one: GStreamer's own
        // trap would end the process with status 255 and a message of its own on stdout.
        gst_segtrap_set_enabled(FALSE);
        gst_init(nullptr, nullptr);
        // Debian ranks mpg123's MP3 decoder level with FFmpeg's, and the tie goes to FFmpeg by
        // name: its libraries would pull in some thirty MB of others with the first spoken line.
        if (GstPluginFeature* mp3 =
                gst_registry_lookup_feature(gst_registry_get(), "mpg123audiodec")) {
            gst_plugin_feature_set_rank(mp3, GST_RANK_PRIMARY + 1);
            gst_object_unref(mp3);
        }
    });
}

class PlaybinStream final : public Stream {
  public:
    PlaybinStream(const char* path, const VideoOut* video, Changed changed, void* context)
        : changed_(changed), context_(context) {
        setUp();
        if (video) video_ = *video;
        playbin_ = gst_element_factory_make("playbin", nullptr);
        if (!playbin_) {
            fail("GStreamer has no playbin element (gstreamer1.0-plugins-base)");
            return;
        }
        gst_object_ref_sink(playbin_);
        ++livePipelines;
        g_object_weak_ref(G_OBJECT(playbin_), &pipelineGone, nullptr);
        gchar* uri = gst_filename_to_uri(path, nullptr);
        g_object_set(playbin_, "uri", uri, "audio-sink", makeSoundSink(), "flags",
                     video ? (kPlayVideo | kPlayAudio | kNativeVideo) : kPlayAudio, nullptr);
        g_free(uri);
        // A sound that carries a picture shows none: no video sink is looked for (one of them
        // would open a screen of its own).
        g_object_set(playbin_, "video-sink",
                     video ? makeVideoSink() : gst_element_factory_make("fakesink", nullptr),
                     nullptr);
        GstBus* bus = gst_element_get_bus(playbin_);
        gst_bus_set_sync_handler(bus, &PlaybinStream::onMessage, this, nullptr);
        gst_object_unref(bus);
        if (gst_element_set_state(playbin_, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE) {
            // The bus has usually told why already; this is for when it has not.
            fail("GStreamer cannot start the file");
        }
    }

    ~PlaybinStream() override {
        if (!playbin_) return;
        closing_ = true;
        // Joins every streaming thread: no frame and no message comes after this.
        gst_element_set_state(playbin_, GST_STATE_NULL);
        GstBus* bus = gst_element_get_bus(playbin_);
        gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
        gst_bus_set_flushing(bus, TRUE);
        gst_object_unref(bus);
        if (sink_) gst_object_unref(sink_);
        if (filter_) gst_object_unref(filter_);
        if (volume_) gst_object_unref(volume_);
        gst_object_unref(playbin_);
    }

    void play() override {
        if (!playbin_ || status_ == Status::Failed) return;
        if (status_ != Status::Opening) {
            gst_element_seek_simple(playbin_, GST_FORMAT_TIME,
                                    GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE), 0);
            status_ = Status::Ready;
        }
        playing_ = true;
        gst_element_set_state(playbin_, GST_STATE_PLAYING);
    }

    void stop() override {
        if (!playbin_ || status_ == Status::Failed) return;
        playing_ = false;
        gst_element_set_state(playbin_, GST_STATE_PAUSED);
        if (status_ != Status::Opening) {
            gst_element_seek_simple(playbin_, GST_FORMAT_TIME, GST_SEEK_FLAG_FLUSH, 0);
            status_ = Status::Ready;
        }
    }

    Status status() const override { return status_; }
    bool playing() const override { return playing_ && status_ != Status::Failed; }

    std::int64_t durationMs() const override {
        if (duration_ < 0 && (status_ == Status::Ready || status_ == Status::Ended)) {
            gint64 ns = -1;
            if (gst_element_query_duration(playbin_, GST_FORMAT_TIME, &ns) && ns > 0) {
                duration_ = ns / GST_MSECOND;
            }
        }
        return duration_;
    }

    std::int64_t positionMs() const override {
        if (status_ == Status::Opening || status_ == Status::Failed) return -1;
        gint64 ns = -1;
        if (!gst_element_query_position(playbin_, GST_FORMAT_TIME, &ns) || ns < 0) return 0;
        return ns / GST_MSECOND;
    }

    void shownSize(int& width, int& height) const override {
        std::lock_guard lock(sizeLock_);
        width = shownWidth_;
        height = shownHeight_;
    }

    bool drawsIntoWindow() const override { return overlay_; }

    void expose() override {
        if (overlay_ && sink_) gst_video_overlay_expose(GST_VIDEO_OVERLAY(sink_));
    }

    std::string error() const override {
        if (status_ != Status::Failed) return {};
        const std::lock_guard<std::mutex> hold(errorLock_);
        return error_;
    }

    void setVolume(double gain) override {
        if (volume_) g_object_set(volume_, "volume", std::clamp(gain, 0.0, 1.0), nullptr);
    }

  private:
    // volume ! the output's sink: a volume of the game's own, so the player's level is heard the
    // same on every output and the mixer's slider for the stream stays the desktop's. It sits
    // right before the sink, after playbin's queue: a change is heard within the sink's own
    // buffer, not after the second or so the queue holds.
    GstElement* makeSoundSink() {
        GstElement* sink = makeAudioSink();
        GstElement* volume = gst_element_factory_make("volume", nullptr);
        if (!sink || !volume) {
            if (volume) gst_object_unref(gst_object_ref_sink(volume));
            return sink;
        }
        GstElement* bin = gst_bin_new("sound");
        gst_bin_add_many(GST_BIN(bin), volume, sink, nullptr);
        gst_element_link(volume, sink);
        GstPad* in = gst_element_get_static_pad(volume, "sink");
        gst_element_add_pad(bin, gst_ghost_pad_new("sink", in));
        gst_object_unref(in);
        volume_ = GST_ELEMENT(gst_object_ref(volume));
        return bin;
    }

    // videoscale ! videoconvert ! capsfilter ! (ximagesink | appsink): the frame is scaled to
    // its shown size before the conversion, so a picture shown smaller than its file is
    // converted at the smaller size. The shown size is set once the first frame's size is known.
    GstElement* makeVideoSink() {
        GstElement* bin = gst_bin_new("picture");
        GstElement* scale = gst_element_factory_make("videoscale", nullptr);
        GstElement* convert = gst_element_factory_make("videoconvert", nullptr);
        filter_ = gst_element_factory_make("capsfilter", nullptr);
        if (video_.window) sink_ = gst_element_factory_make("ximagesink", nullptr);
        overlay_ = sink_ != nullptr;
        if (!sink_) sink_ = gst_element_factory_make("appsink", nullptr);
        if (!scale || !convert || !filter_ || !sink_) {
            for (GstElement* e : {scale, convert}) {
                if (e) gst_object_unref(gst_object_ref_sink(e));
            }
            gst_object_unref(gst_object_ref_sink(bin));
            if (filter_) gst_object_unref(gst_object_ref_sink(filter_));
            if (sink_) gst_object_unref(gst_object_ref_sink(sink_));
            filter_ = sink_ = nullptr;
            return gst_element_factory_make("fakesink", nullptr);
        }
        gst_object_ref(filter_);
        gst_object_ref(sink_);
        gst_bin_add_many(GST_BIN(bin), scale, convert, filter_, sink_, nullptr);
        gst_element_link_many(scale, convert, filter_, sink_, nullptr);
        if (overlay_) {
            // The game paints around the picture and tells the sink when to draw again; the
            // window's clicks stay the game's.
            gst_video_overlay_set_window_handle(GST_VIDEO_OVERLAY(sink_), video_.window);
            gst_video_overlay_handle_events(GST_VIDEO_OVERLAY(sink_), FALSE);
            g_object_set(sink_, "force-aspect-ratio", FALSE, nullptr);
        } else {
            GstCaps* rgb = gst_caps_from_string("video/x-raw,format=BGRx");
            g_object_set(filter_, "caps", rgb, nullptr);
            gst_caps_unref(rgb);
            g_object_set(sink_, "max-buffers", 2u, "drop", TRUE, nullptr);
            GstAppSinkCallbacks callbacks{};
            callbacks.new_sample = &PlaybinStream::onSample;
            gst_app_sink_set_callbacks(GST_APP_SINK(sink_), &callbacks, this, nullptr);
        }
        GstPad* in = gst_element_get_static_pad(scale, "sink");
        gst_element_add_pad(bin, gst_ghost_pad_new("sink", in));
        gst_pad_add_probe(in, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, &PlaybinStream::onEvent, this,
                          nullptr);
        gst_object_unref(in);
        return bin;
    }

    // The frame's size arrives before its first frame: the filter then asks for the shown size.
    static GstPadProbeReturn onEvent(GstPad*, GstPadProbeInfo* info, gpointer self) {
        GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
        if (GST_EVENT_TYPE(event) != GST_EVENT_CAPS) return GST_PAD_PROBE_OK;
        GstCaps* caps = nullptr;
        gst_event_parse_caps(event, &caps);
        GstVideoInfo frame;
        if (caps && gst_video_info_from_caps(&frame, caps)) {
            static_cast<PlaybinStream*>(self)->learnFrameSize(frame);
        }
        return GST_PAD_PROBE_OK;
    }

    void learnFrameSize(const GstVideoInfo& frame) {
        // The display size: the frame's width stretched by its pixels' aspect.
        double width = GST_VIDEO_INFO_WIDTH(&frame);
        if (GST_VIDEO_INFO_PAR_N(&frame) > 0 && GST_VIDEO_INFO_PAR_D(&frame) > 0) {
            width = width * GST_VIDEO_INFO_PAR_N(&frame) / GST_VIDEO_INFO_PAR_D(&frame);
        }
        const int w = std::max(1, static_cast<int>(std::lround(width * video_.scale)));
        const int h = std::max(
            1, static_cast<int>(std::lround(GST_VIDEO_INFO_HEIGHT(&frame) * video_.scale)));
        {
            std::lock_guard lock(sizeLock_);
            if (w == shownWidth_ && h == shownHeight_) return;
            shownWidth_ = w;
            shownHeight_ = h;
        }
        GstCaps* caps =
            overlay_
                ? gst_caps_new_simple("video/x-raw", "width", G_TYPE_INT, w, "height", G_TYPE_INT,
                                      h, "pixel-aspect-ratio", GST_TYPE_FRACTION, 1, 1, nullptr)
                : gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "BGRx", "width",
                                      G_TYPE_INT, w, "height", G_TYPE_INT, h, "pixel-aspect-ratio",
                                      GST_TYPE_FRACTION, 1, 1, nullptr);
        g_object_set(filter_, "caps", caps, nullptr);
        gst_caps_unref(caps);
        if (overlay_) {
            gst_video_overlay_set_render_rectangle(GST_VIDEO_OVERLAY(sink_), 0, 0, w, h);
        }
        tell();
    }

    static GstFlowReturn onSample(GstAppSink* sink, gpointer self) {
        auto* stream = static_cast<PlaybinStream*>(self);
        GstSample* sample = gst_app_sink_pull_sample(sink);
        if (!sample) return GST_FLOW_OK;
        GstVideoInfo info;
        GstVideoFrame frame;
        if (!stream->closing_ && stream->video_.frame &&
            gst_video_info_from_caps(&info, gst_sample_get_caps(sample)) &&
            gst_video_frame_map(&frame, &info, gst_sample_get_buffer(sample), GST_MAP_READ)) {
            stream->video_.frame(
                stream->context_,
                static_cast<const std::uint8_t*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0)),
                GST_VIDEO_FRAME_WIDTH(&frame), GST_VIDEO_FRAME_HEIGHT(&frame),
                GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0));
            gst_video_frame_unmap(&frame);
        }
        gst_sample_unref(sample);
        return GST_FLOW_OK;
    }

    static GstBusSyncReply onMessage(GstBus*, GstMessage* message, gpointer self) {
        auto* stream = static_cast<PlaybinStream*>(self);
        switch (GST_MESSAGE_TYPE(message)) {
            case GST_MESSAGE_ASYNC_DONE:
                if (stream->status_ == Status::Opening) stream->setStatus(Status::Ready);
                break;
            case GST_MESSAGE_EOS:
                stream->setStatus(Status::Ended);
                break;
            case GST_MESSAGE_ERROR: {
                GError* error = nullptr;
                gst_message_parse_error(message, &error, nullptr);
                stream->fail(error && error->message ? error->message : "GStreamer error");
                if (error) g_error_free(error);
                stream->tell();
                break;
            }
            default:
                break;
        }
        // A dropped message is the handler's to let go; it holds its source, and with it the
        // whole pipeline.
        gst_message_unref(message);
        return GST_BUS_DROP;
    }

    void setStatus(Status s) {
        status_ = s;
        tell();
    }

    // The first cause is kept: later errors are mostly its echoes.
    void fail(const std::string& why) {
        {
            const std::lock_guard<std::mutex> hold(errorLock_);
            if (error_.empty()) error_ = why;
        }
        status_ = Status::Failed;
    }

    void tell() {
        if (!closing_ && changed_) changed_(context_);
    }

    GstElement* playbin_ = nullptr;
    GstElement* filter_ = nullptr;  // held: the shown size is set on it
    GstElement* sink_ = nullptr;    // held: the overlay is told of exposes
    GstElement* volume_ = nullptr;  // held: the player's level is set on it
    VideoOut video_;
    Changed changed_;
    void* context_;
    bool overlay_ = false;
    std::atomic<Status> status_{Status::Opening};
    std::atomic<bool> playing_{false};
    std::atomic<bool> closing_{false};
    mutable std::int64_t duration_ = -1;
    mutable std::mutex sizeLock_;
    mutable std::mutex errorLock_;
    std::string error_;
    int shownWidth_ = 0, shownHeight_ = 0;
};

Stream* open(const char* path, const VideoOut* video, Changed changed, void* context) {
    return new PlaybinStream(path, video, changed, context);
}

const char* audioOutput() {
    setUp();
    return audioOutputName();
}

int countLivePipelines() {
    return livePipelines;
}

const Api kApi{kApiVersion, &setUp, &open, &audioOutput, &countLivePipelines};

}  // namespace

}  // namespace kyrvo::media

extern "C" __attribute__((visibility("default"))) const kyrvo::media::Api* kyrvo_media_api() {
    return &kyrvo::media::kApi;
}

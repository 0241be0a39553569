#include "platform/qt/silent_audio.h"

#include <QByteArray>
#include <QtGlobal>

namespace kyrvo::qt {

namespace {

// Adds "feature:rank" to GStreamer's rank overrides, unless the player has ranked it himself.
void rankUnlessSet(const char* feature, const char* rank) {
    QByteArray ranks = qgetenv("GST_PLUGIN_FEATURE_RANK");
    if (ranks.contains(feature)) return;
    if (!ranks.isEmpty()) ranks += ',';
    ranks += QByteArray(feature) + ':' + rank;
    qputenv("GST_PLUGIN_FEATURE_RANK", ranks);
}

}  // namespace

void allowSilentPlayback() {
    // MARGINAL is the lowest rank the automatic sink still considers: every real sink ranks
    // above it and is tried first.
    rankUnlessSet("fakeaudiosink", "MARGINAL");
}

void preferLightDecoders() {
    // Debian ranks mpg123's MP3 decoder level with FFmpeg's, and the tie goes to FFmpeg by name:
    // its libraries pull in some thirty MB of others (speech voices, an SVG renderer) with the
    // first spoken line.
    rankUnlessSet("mpg123audiodec", "PRIMARY");
}

}  // namespace kyrvo::qt

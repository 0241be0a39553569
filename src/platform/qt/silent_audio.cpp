#include "platform/qt/silent_audio.h"

#include <QByteArray>
#include <QtGlobal>

namespace kyrvo::qt {

void allowSilentPlayback() {
    QByteArray ranks = qgetenv("GST_PLUGIN_FEATURE_RANK");
    if (ranks.contains("fakeaudiosink")) return;  // the player said otherwise
    if (!ranks.isEmpty()) ranks += ',';
    // MARGINAL is the lowest rank the automatic sink still considers: every real sink ranks
    // above it and is tried first.
    ranks += "fakeaudiosink:MARGINAL";
    qputenv("GST_PLUGIN_FEATURE_RANK", ranks);
}

}  // namespace kyrvo::qt

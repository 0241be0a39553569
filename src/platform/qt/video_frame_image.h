#pragma once
// A decoded video frame as a picture QPainter draws without any help: a 320 x 240 frame needs
// no GL pipeline, and Qt's own conversion brings one up where the platform offers it, on a
// software renderer several times the memory of the whole game.

#include <QImage>
#include <QVideoFrame>

namespace kyrvo::qt {

// The frame in RGB, converted on the CPU for the planar YUV the decoders hand out (I420, YV12)
// and taken as it is for 32-bit RGB; anything else goes through Qt's conversion. Reuses `into`
// when it has the right size and nobody else holds it.
QImage frameImage(const QVideoFrame& frame, QImage into = {});

}  // namespace kyrvo::qt

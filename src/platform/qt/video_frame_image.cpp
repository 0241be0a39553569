#include "platform/qt/video_frame_image.h"

#include "platform/qt/yuv_to_rgb.h"

namespace kyrvo::qt {

namespace {

// The QImage format that has a frame's 32-bit RGB layout byte for byte, if there is one.
QImage::Format sameLayout(QVideoFrameFormat::PixelFormat format) {
    switch (format) {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        case QVideoFrameFormat::Format_BGRX8888: return QImage::Format_RGB32;
        case QVideoFrameFormat::Format_BGRA8888: return QImage::Format_ARGB32;
        case QVideoFrameFormat::Format_BGRA8888_Premultiplied:
            return QImage::Format_ARGB32_Premultiplied;
#endif
        case QVideoFrameFormat::Format_RGBX8888: return QImage::Format_RGBX8888;
        case QVideoFrameFormat::Format_RGBA8888: return QImage::Format_RGBA8888;
        default: return QImage::Format_Invalid;
    }
}

void planarYuvToRgb32(const QVideoFrame& f, int uPlane, int vPlane, QImage& out) {
    const YuvPlanes planes{f.bits(0),         f.bits(uPlane),         f.bits(vPlane),
                           f.bytesPerLine(0), f.bytesPerLine(uPlane), f.bytesPerLine(vPlane)};
    YuvToRgb::shared().convert(planes, f.width(), f.height(), out.bits(), out.bytesPerLine());
}

}  // namespace

QImage frameImage(const QVideoFrame& frame, QImage into) {
    if (!frame.isValid() || frame.size().isEmpty()) return {};
    const QVideoFrameFormat::PixelFormat format = frame.pixelFormat();
    const bool yuv = format == QVideoFrameFormat::Format_YUV420P ||
                     format == QVideoFrameFormat::Format_YV12;
    const QImage::Format rgb = sameLayout(format);
    // Qt's own conversion builds a GL pipeline when the platform offers one: only for formats
    // our decoders do not hand out.
    if (!yuv && rgb == QImage::Format_Invalid) return frame.toImage();

    QVideoFrame mapped = frame;
    if (!mapped.map(QVideoFrame::ReadOnly)) return {};
    QImage image;
    if (yuv) {
        if (into.size() == frame.size() && into.format() == QImage::Format_RGB32 &&
            into.isDetached()) {
            image = std::move(into);
        } else {
            image = QImage(frame.size(), QImage::Format_RGB32);
        }
        const bool i420 = format == QVideoFrameFormat::Format_YUV420P;
        planarYuvToRgb32(mapped, i420 ? 1 : 2, i420 ? 2 : 1, image);
    } else {
        // A copy: the frame's memory goes back to the decoder once unmapped.
        image = QImage(mapped.bits(0), mapped.width(), mapped.height(), mapped.bytesPerLine(0),
                       rgb)
                    .copy();
    }
    mapped.unmap();
    return image;
}

}  // namespace kyrvo::qt

#include "platform/qt/scene_painter.h"

#include <QPainter>
#include <QTextOption>
#include <algorithm>

#include "platform/qt/control_widgets.h"
#include "platform/qt/game_text.h"
#include "platform/qt/pictures.h"
#include "platform/qt/scene_geometry.h"

namespace kyrvo::qt {

namespace {

QColor qcolor(const Color& c) {
    return QColor(c.r, c.g, c.b);
}

}  // namespace

ScenePainter::ScenePainter(std::size_t controls)
    : pictures_(controls), labelFonts_(controls), labelTexts_(controls) {}

const QPixmap& ScenePainter::hold(HeldPicture& held, const std::string& id, QSize size, qreal dpr,
                                  const QColor* under) {
    if (held.id != id || held.pixmap.deviceIndependentSize() != QSizeF(size) ||
        held.pixmap.devicePixelRatio() != dpr) {
        held.id = id;
        held.pixmap = under ? pictureOn(*under, id, size, dpr) : picture(id, size, dpr);
    }
    return held.pixmap;
}

void ScenePainter::letPicturesGo() {
    background_ = {};
    std::fill(pictures_.begin(), pictures_.end(), HeldPicture{});
}

void ScenePainter::paint(QPainter& p, const Scene& scene, const QRegion& region, QSize size) {
    const SceneDesign& d = scene.design();
    const QColor back = qcolor(d.backColor);
    const qreal dpr = p.device()->devicePixelRatioF();
    const QPixmap& background = hold(background_, d.background, size, dpr, &back);
    // The painter is clipped to the region being repainted. The background lies on the
    // window's colour already; where there is none, the colour alone.
    if (background.isNull()) {
        p.fillRect(region.boundingRect(), back);
    } else {
        p.drawPixmap(QPoint(0, 0), background);
    }

    const auto& controls = scene.controls();
    for (std::size_t i = controls.size(); i-- > 0;) {
        const Control& c = controls[i];
        if (!c.visible || isWidgetKind(c.kind()) || c.kind() == ControlKind::Timer) continue;
        if (!region.intersects(paintedRect(c))) continue;
        paintControl(p, c, i);
    }
}

void ScenePainter::paintControl(QPainter& p, const Control& c, std::size_t i) {
    switch (c.kind()) {
        case ControlKind::Picture: {
            if (c.picture.empty()) return;
            const QRect r = pixelRect(c.rect);
            const qreal dpr = p.device()->devicePixelRatioF();
            const QPixmap& pix = hold(pictures_[i], c.picture, r.size(), dpr);
            if (!pix.isNull()) {
                p.drawPixmap(r.topLeft(), pix);
            } else {
                // Until its picture exists the hotspot shows where it is.
                p.setPen(QColor(128, 128, 128));
                p.setBrush(Qt::NoBrush);
                p.drawRect(r.adjusted(0, 0, -1, -1));
            }
            return;
        }
        case ControlKind::Label:
            paintLabel(p, c, i);
            return;
        case ControlKind::Line: {
            QPen pen(qcolor(c.design->color));
            pen.setWidth(std::max(1, c.design->lineWidth));
            p.setPen(pen);
            p.drawLine(
                QPoint(toPixels(c.rect.left), toPixels(c.rect.top)),
                QPoint(toPixels(c.rect.left + c.rect.width), toPixels(c.rect.top + c.rect.height)));
            return;
        }
        default:
            return;  // areas are invisible, the rest are widgets or have no view
    }
}

void ScenePainter::paintLabel(QPainter& p, const Control& c, std::size_t i) {
    const ControlDesign& d = *c.design;
    const QRect r = pixelRect(c.rect);
    p.save();
    p.setClipRect(r);
    if (d.opaque) p.fillRect(r, qcolor(d.backColor));
    std::optional<QFont>& font = labelFonts_[i];
    if (!font) font = gameFont(d.font);
    p.setFont(*font);
    p.setPen(qcolor(d.color));
    const QTextOption option = labelTextOption(d.align);
    const QString text = displayText(c.text);
    // QStaticText draws the underline of centred text from the left edge.
    if (text.contains(QLatin1Char('\n')) || font->underline()) {
        p.drawText(r, Qt::AlignTop | Qt::TextWordWrap | option.alignment(), text);
    } else {
        // Laid out once and kept while the text and the width stay: a title that moves ten
        // times a second is not shaped anew each time.
        LabelText& laid = labelTexts_[i];
        if (laid.text != text || laid.width != r.width()) {
            laid.text = text;
            laid.width = r.width();
            laid.layout = QStaticText(text);
            laid.layout.setTextFormat(Qt::PlainText);
            laid.layout.setTextWidth(r.width());
            laid.layout.setTextOption(option);
        }
        p.drawStaticText(r.topLeft(), laid.layout);
    }
    p.restore();
}

}  // namespace kyrvo::qt

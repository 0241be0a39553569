#pragma once
// What the window draws over a scene for the player's eyes only, never for the mouse: the
// hotspots outlined while Space is held, each with the pointer it shows and its name, and the
// mark beside a place that is new on the map.

#include <QFont>
#include <QRect>
#include <QString>
#include <vector>

class QPainter;
class QSize;

namespace kyrvo {
class Scene;
struct Control;
}  // namespace kyrvo

namespace kyrvo::qt {

// Where the overlay puts each outlined hotspot's pointer picture and name, in pixels of the
// window.
struct OverlayLayout {
    struct Icon {
        const Control* control;
        QRect box;
    };
    struct Name {
        QString text;
        QRect box;
    };
    std::vector<Icon> icons;
    std::vector<Name> names;
};

// The layout while Space is held (empty otherwise): each icon on its hotspot, each name beside
// its icon, clear of every icon, of the other names and of `taken`, inside the window.
OverlayLayout layOutHotspots(const Scene& scene, QSize window, std::vector<QRect> taken = {});
// The font the names are written in.
QFont hotspotNameFont();

void paintHotspotOverlay(QPainter& painter, const Scene& scene, QSize windowSize);

}  // namespace kyrvo::qt

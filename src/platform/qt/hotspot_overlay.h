#pragma once
// What the window draws over a scene for the player's eyes only, never for the mouse: the
// hotspots outlined while Space is held, each with the pointer it shows and its name, and the
// mark beside a place that is new on the map.

class QPainter;
class QSize;

namespace kyrvo {
class Scene;
}

namespace kyrvo::qt {

void paintHotspotOverlay(QPainter& painter, const Scene& scene, QSize windowSize);

}  // namespace kyrvo::qt

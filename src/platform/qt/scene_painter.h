#pragma once
// Paints a scene as its window shows it: the background, then the pictures, labels and lines
// bottom first, so the first control of the design ends up on top. What it makes for a paint
// stays for the next: the menu paints its moving title ten times a second, and building a font,
// shaping a text or rendering a picture each time was a good part of what that cost.

#include <QFont>
#include <QPixmap>
#include <QRegion>
#include <QStaticText>
#include <optional>
#include <string>
#include <vector>

#include "core/scene.h"

class QPainter;

namespace kyrvo::qt {

class ScenePainter {
  public:
    explicit ScenePainter(std::size_t controls);
    // Paints what lies inside `region` of a window of `size`.
    void paint(QPainter& painter, const Scene& scene, const QRegion& region, QSize size);
    // Drops the pictures held for the next paint; a later paint takes them again from the
    // shared cache, or renders them anew.
    void letPicturesGo();

  private:
    // The pictures a window shows stay with it while it is open (the sewer's wall is painted
    // every frame); the shared cache only spares the rendering when a window opens again.
    struct HeldPicture {
        std::string id;
        QPixmap pixmap;
    };
    // The picture as `held` has it, rendered anew when the picture or its size has changed;
    // laid on `under` where one is given (the background, on the window's own colour).
    static const QPixmap& hold(HeldPicture& held, const std::string& id, QSize size, qreal dpr,
                               const QColor* under = nullptr);
    void paintControl(QPainter& painter, const Control& control, std::size_t index);
    void paintLabel(QPainter& painter, const Control& control, std::size_t index);

    struct LabelText {
        QString text;
        int width = -1;
        QStaticText layout;
    };
    HeldPicture background_;
    std::vector<HeldPicture> pictures_;             // per control, from its first paint
    std::vector<std::optional<QFont>> labelFonts_;  // per control, from a label's first paint
    std::vector<LabelText> labelTexts_;             // per control; the last one-line text painted
};

}  // namespace kyrvo::qt

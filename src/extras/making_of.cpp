#include "extras/making_of.h"

#include "core/hotspots.h"

namespace kyrvo {

namespace {

// Every slide starts hidden; the load handler and the slide timer show one at a time.
ControlDesign slide(std::string name, Rect rect) {
    return hidden(picture("form23", std::move(name), rect));
}

}  // namespace

const SceneDesign& MakingOf::designTable() {
    static const SceneDesign design{
        .form = "Form23",
        .caption = "Form23",
        .width = 639,
        .height = 480,
        .backColor = {0, 0, 0},
        .controls = {
            slide("Image1", Rect{1080, 240, 4410, 5235}),
            slide("Image2", Rect{720, 240, 7125, 5700}),
            slide("Image3", Rect{600, 840, 7680, 5760}),
            slide("Image4", Rect{1440, 720, 5835, 5400}),
            slide("Image5", Rect{1800, 360, 7680, 5760}),
            slide("Image6", Rect{840, 2520, 3810, 2820}),
            slide("Image7", Rect{4080, 480, 4050, 4560}),
            slide("Image8", Rect{240, 480, 5955, 5400}),
            slide("Image9", Rect{360, 6360, 7680, 450}),
            slide("Image10", Rect{2280, 2880, 5970, 1335}),
            slide("Image11", Rect{2160, 1680, 5640, 3375}),
            // The captions run up to some 500 pixels, far wider than the "..." the label was
            // placed for at 4680 (the middle of the window): the box spans the window and
            // centres each caption there.
            {.name = "Label1", .kind = ControlKind::Label, .rect = Rect{0, 6840, 9585, 240},
             .text = "...", .font = {.pointSize = 9.75, .bold = true}, .color = {255, 0, 0},
             .align = Align::Center},
            {.name = "Timer1", .kind = ControlKind::Timer, .interval = 5000},
        }};
    return design;
}

}  // namespace kyrvo

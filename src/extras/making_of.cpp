#include "making_of.h"

#include <array>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/hotspots.h"
#include "core/maker.h"
#include "core/translate.h"
#include "story/sounds.h"

namespace kyrvo {

namespace {

// The slides in design order, one picture each, hidden until the show puts it up.
struct Slide {
    std::string_view picture;
    Rect rect;
};
constexpr std::array<Slide, 11> kSlides{{
    {"Image1", Rect{1080, 240, 4410, 5235}},
    {"Image2", Rect{720, 240, 7125, 5700}},
    {"Image3", Rect{600, 840, 7680, 5760}},
    {"Image4", Rect{1440, 720, 5835, 5400}},
    {"Image5", Rect{1800, 360, 7680, 5760}},
    {"Image6", Rect{840, 2520, 3810, 2820}},
    {"Image7", Rect{4080, 480, 4050, 4560}},
    {"Image8", Rect{240, 480, 5955, 5400}},
    {"Image9", Rect{360, 6360, 7680, 450}},
    {"Image10", Rect{2280, 2880, 5970, 1335}},
    {"Image11", Rect{2160, 1680, 5640, 3375}},
}};
// The logo card opens the show and closes it.
constexpr std::string_view kLogoCard = kSlides.back().picture;
constexpr std::string_view kCaption = "Label1";
constexpr std::string_view kSlideTimer = "Timer1";

constexpr std::string_view kOpeningCaption =
    N_("ORX Software uvádí : TheKyrvoGame, jak to šlo aneb 2 týdny programování... ");

// Slides 1 to 10: the picture of the same number and its caption.
constexpr std::array<std::string_view, 10> kCaptions{
    N_("Tak takle to vždycky začíná...scénář :)"),
    N_("Znáte tenhle mobil? Leží ve vašem domě na stole..."),
    N_("Tak takhle se tvoří 3D obrázky"),
    N_("Složka s obrázkama (cca 10 MB)"),
    N_("Programování...není to sranda (celý zdroják obsahuje asi (určitě) 70 475 znaků)"),
    N_("Samostatné okno na ukládání hry (plná verze)"),
    N_("Jedna z prvních pokročilých verzí (beta 0)"),
    N_("Složka s videama (cca 74 MB)"),
    N_("Moje lišta :)"),
    N_("Všichni jsme pracovali na 100%"),
};

std::string closingCaption() {
    return fill(tr(N_("Více informací, podpora a další programy a hry na %1")), {kMakerWebSite});
}

// Every slide starts hidden; the load handler and the slide timer show one at a time.
ControlDesign slide(const Slide& s) {
    return hidden(picture("form23", std::string(s.picture), s.rect));
}

std::vector<ControlDesign> slideShowControls() {
    std::vector<ControlDesign> out;
    for (const Slide& s : kSlides) out.push_back(slide(s));
    // The captions run up to some 500 pixels, far wider than the "..." the label was placed
    // for at 4680 (the middle of the window): the box spans the window and centres each
    // caption there.
    out.push_back({.name = std::string(kCaption),
                   .kind = ControlKind::Label,
                   .rect = Rect{0, 6840, 9585, 240},
                   .text = "...",
                   .font = {.pointSize = 9.75, .bold = true},
                   .color = {255, 0, 0},
                   .align = Align::Center});
    out.push_back({.name = std::string(kSlideTimer), .kind = ControlKind::Timer, .interval = 5000});
    return out;
}

}  // namespace

const SceneDesign& MakingOf::designTable() {
    static const SceneDesign design{.form = "Form23",
                                    .caption = std::string(kGameTitle),
                                    .width = 639,
                                    .height = 480,
                                    .backColor = {0, 0, 0},
                                    .controls = slideShowControls()};
    return design;
}

void MakingOf::onLoad() {
    sound().play(Sound::Lounge);
    showSlide(kLogoCard, std::string(kOpeningCaption));
    counter_ = 0;
}

void MakingOf::onUnload() {
    sound().stop(Sound::Lounge);
}

void MakingOf::onTick(std::string_view) {
    for (const Slide& s : kSlides) setVisible(s.picture, false);
    ++counter_;
    if (counter_ == kClosingTick) {
        // Nothing may touch a control after this: that would load the window again.
        close();
        return;
    }
    if (counter_ >= 1 && counter_ <= kCaptions.size()) {
        showSlide(kSlides[counter_ - 1].picture, std::string(kCaptions[counter_ - 1]));
    } else if (counter_ == 11 || counter_ == 12) {
        showSlide(kLogoCard, closingCaption());
    }
}

void MakingOf::onWindowClick() {
    platform().openUrl(std::string(kMakerWebSite));
    close();
}

void MakingOf::showSlide(std::string_view picture, std::string caption) {
    setVisible(picture, true);
    setText(kCaption, std::move(caption));
}

}  // namespace kyrvo

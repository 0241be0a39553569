#include "credits.h"

#include <string>
#include <string_view>

#include "core/game.h"
#include "core/maker.h"
#include "core/program_name.h"
#include "core/translate.h"
#include "core/version.h"
#include "story/phone.h"
#include "story/sounds.h"

namespace kyrvo {

namespace {

constexpr std::string_view kLogo = "Image1";
constexpr std::string_view kOthers = "Label16";  // "A další... :)", the easter egg
constexpr std::string_view kAddress = "Label18";
constexpr std::string_view kVersionLine = "Label19";
constexpr std::string_view kScroll = "Timer1";

// The file the build makes of the game; the information box names it as it lies on disk.
constexpr std::string_view kProgramFile = kProgramName;

enum class Line { Heading, Name, Footer };

// The night sky beside the paper. The yellow footer lines come to rest half over the paper,
// where they could not be read without a strip of the sky behind them.
constexpr Color kNight{20, 27, 48};

// A credits line at its place for scroll position 0; the scroll moves only its top.
ControlDesign credit(std::string_view name, std::string text, int left, int width, int offset,
                     Line kind) {
    const Color color = kind == Line::Heading  ? Color{255, 0, 0}
                        : kind == Line::Footer ? Color{255, 255, 0}
                                               : Color{0, 0, 0};
    return {.name = std::string(name),
            .kind = ControlKind::Label,
            .rect = Rect{left, Credits::kScrollStart + offset, width, 240},
            .text = std::move(text),
            .font = {.pointSize = 9.75, .bold = true},
            .color = color,
            .backColor = kNight,
            .opaque = kind == Line::Footer,
            .align = kind == Line::Footer ? Align::Center : Align::Left};
}

// The address as a reader types it; the whole of it would not fit the narrow footer line.
std::string shownAddress() {
    std::string_view site = kMakerWebSite;
    if (const auto scheme = site.find("://"); scheme != std::string_view::npos) {
        site.remove_prefix(scheme + 3);
    }
    return std::string(site);
}

}  // namespace

const SceneDesign& Credits::designTable() {
    using enum Line;
    static const SceneDesign design{
        .form = "Form0",
        .caption = std::string(kGameTitle),
        .width = 387,
        .height = 441,
        .background = "form0/background",
        .controls = {
            credit("Label1", N_("Scénář"), 120, 750, 0, Heading),
            credit("Label2", "Aron Vesk", 480, 1365, 240, Name),
            credit("Label3", N_("Programování"), 120, 1485, 720, Heading),
            credit("Label4", "Aron Vesk", 480, 1365, 960, Name),
            // The two headings on graphics have room across the paper for longer words.
            credit("Label5", N_("Grafika"), 120, 1500, 1320, Heading),
            credit("Label6", "Aron Vesk", 480, 1365, 1560, Name),
            credit("Label7", N_("Grafika postav"), 120, 2400, 1920, Heading),
            credit("Label8", "Ilja Trnov", 480, 1260, 2160, Name),
            credit("Label9", N_("Dabing"), 120, 765, 2520, Heading),
            credit("Label10", "Ota Vesk", 480, 1260, 2760, Name),
            credit("Label11", N_("Betatesting"), 120, 1215, 3120, Heading),
            credit("Label12", "Eda Mrkvan", 480, 1500, 3360, Name),
            credit("Label13", N_("Speciální poděkování"), 120, 2280, 3960, Heading),
            credit("Label14", "Vera Hlin", 480, 1965, 4200, Name),
            credit("Label15", "Nela Brusk", 480, 1755, 4440, Name),
            credit(kOthers, N_("A další... :)"), 480, 1110, 4680, Name),
            credit("Label17", std::string(kCopyright), 1245, 3375, 5280, Footer),
            credit(kAddress, shownAddress(), 2085, 1710, 5640, Footer),
            credit(kVersionLine, "v1.1.      Id.:32211", 2070, 1785, 6000, Footer),
            // The logo stays put while the lines scroll past it.
            {.name = std::string(kLogo),
             .kind = ControlKind::Picture,
             .rect = Rect{3240, 720, 2400, 1440},
             .tooltip = N_("Mrknout se na ORXko"),
             .cursor = CursorKind::Look,
             .picture = "form0/Image1"},
            {.name = std::string(kScroll), .kind = ControlKind::Timer, .interval = 10},
        }};
    return design;
}

void Credits::onLoad() {
    sound().play(Sound::Lounge);
    // Every showing scrolls the whole list from the bottom; the design puts the lines there.
    position_ = 0;
}

void Credits::onUnload() {
    sound().stop(Sound::Lounge);
}

void Credits::onTick(std::string_view) {
    position_ -= kScrollStep;
    for (const auto& line : design().controls) {
        if (line.kind == ControlKind::Label) setTop(line.name, line.rect.top + position_);
    }
    if (scrollFinished()) setEnabled(kScroll, false);
}

void Credits::onClick(std::string_view c) {
    handle<Credits>(c, {{kLogo, &Credits::openMakerSite},
                        {kAddress, &Credits::openMakerSite},
                        {kOthers, &Credits::tellTheHiddenNumber},
                        {kVersionLine, &Credits::showApplicationInformation}});
}

void Credits::openMakerSite() {
    platform().openUrl(std::string(kMakerWebSite));
}

void Credits::tellTheHiddenNumber() {
    message(std::string(phone::kHiddenNumber), "Egg :-)");
}

void Credits::onWindowClick() {
    // The names are the point of the window: nobody leaves before they have all gone by.
    if (scrollFinished()) close();
}

void Credits::showApplicationInformation() {
    const std::string file = (platform().programFolder() / kProgramFile).string();
    message(fill(tr(N_("Informace o aplikaci:\r\n"
                       "\r\n"
                       "Název: %1\r\n"
                       "Titulek: %2\r\n"
                       "Verze: %3\r\n"
                       "Soubor: %4\r\n"
                       "Autor: %5\r\n"
                       "Copyright: %6")),
                 {kProductName, kGameTitle, kVersionNumber, file, kCompanyName, kCopyright}));
}

}  // namespace kyrvo

#include "video_player.h"

#include <cmath>
#include <optional>

#include "core/game.h"
#include "core/maker.h"
#include "core/text.h"
#include "core/translate.h"
#include "core/video_playback.h"

namespace kyrvo {

namespace {

using K = ControlKind;

constexpr Color kWhite{255, 255, 255};
constexpr Color kLightBlue{128, 192, 255};
constexpr Color kLightGrey{192, 192, 192};
constexpr Color kRed{255, 0, 0};

ControlDesign label(std::string name, Rect rect, std::string text, Color color, Font font = {},
                    Align align = Align::Left, bool visible = true) {
    return {.name = std::move(name),
            .kind = K::Label,
            .rect = rect,
            .text = std::move(text),
            .font = std::move(font),
            .color = color,
            .align = align,
            .visible = visible};
}

constexpr const char* kTitle = "Label2";
constexpr const char* kMaker = "Label3";
constexpr const char* kSite = "Label4";
constexpr const char* kHelp = "Label7";
constexpr const char* kTimeLeft = "Label1";
constexpr const char* kCloseButton = "Command1";
constexpr const char* kTick = "Timer1";

// The waiting text, which says so instead when the file cannot be played.
constexpr const char* kWaiting = "Label5";
constexpr const char* kWaitingText = N_("PROSÍM ČEKEJTE NAHRÁVÁM KLIP...");
constexpr const char* kCannotPlay = N_("TENTO KLIP NELZE PŘEHRÁT");

// The loading animation: one label, four pictures, shown at phases 1, 2, 3 and 4.
constexpr const char* kSpinnerLabel = "Label6";
constexpr const char* kSpinner1 = "|  -    |";
constexpr const char* kSpinner2 = "/   -   \\";
constexpr const char* kSpinner3 = "-    -  -";
constexpr const char* kSpinner4 = "\\   -   /";

// Ten animation cycles of 800 ms: by then a file that plays has long shown its length.
constexpr int kCyclesBeforeHelp = 10;

std::string site() {
    return std::string(kMakerWebSite);
}

// The design keeps the Czech words, whatever language built it first; the load puts them in
// the player's language.
constexpr const char* kMakerLine =
    N_("Přehrávač i videa vytvořila firma %1. Všechna práva vyhrazena.");
constexpr const char* kSiteLine = N_("Jděte na %1");

std::string makerLine(bool translated = false) {
    return fill(translated ? tr(kMakerLine) : kMakerLine, {kCompanyName});
}
std::string siteLine(bool translated = false) {
    return fill(translated ? tr(kSiteLine) : kSiteLine, {site()});
}

}  // namespace

const SceneDesign& VideoPlayer::designTable() {
    static const SceneDesign design{
        .form = "Form2",
        .caption = std::string(kGameTitle),
        .width = 4920 / kTwipsPerPixel,
        .height = 4515 / kTwipsPerPixel,
        .backColor = {0, 0, 0},
        .controls = {
            label(kTitle, Rect{120, 120, 4680, 300}, N_("Přehrávač souborů ORXV"), kWhite,
                  {.pointSize = 12, .bold = true}, Align::Center),
            label(kMaker, Rect{120, 480, 4680, 420}, makerLine(), kWhite, {}, Align::Center),
            label(kSite, Rect{120, 960, 4680, 240}, siteLine(), kLightBlue, {.underline = true},
                  Align::Center),
            label(kWaiting, Rect{0, 1560, 4920, 300}, kWaitingText, kWhite, {.bold = true},
                  Align::Center),
            label(kSpinnerLabel, Rect{660, 1980, 3600, 720}, kSpinner4, kRed,
                  {.family = "Courier New", .pointSize = 24, .bold = true}, Align::Center),
            label(kHelp, Rect{120, 3780, 2700, 240}, N_("...Nápověda (klikni)..."), kWhite, {},
                  Align::Left, false),
            label(kTimeLeft, Rect{120, 4140, 3000, 255}, N_("Loading..."), kLightGrey),
            {.name = kCloseButton,
             .kind = K::Button,
             .rect = Rect{4080, 4080, 720, 345},
             .text = "=X=",
             .tooltip = N_("Zavře přehrávač videa")},
            {.name = kTick, .kind = K::Timer, .interval = 100},
        }};
    return design;
}

VideoPlayer::VideoPlayer(Game& game) : Scene(game, designTable()) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::onLoad() {
    setText(kMaker, makerLine(true));
    setText(kSite, siteLine(true));
    setVisible(kHelp, false);
    cycles_ = 0;
    // Told by the story which video to play; put back by F9 among the windows of an earlier
    // moment, the one the restored state names.
    loadVideo(chosen_ ? chosen_ : videos::named(state().menu.videoToPlay));
    if (playback_) playback_->play();
}

void VideoPlayer::onUnload() {
    // Whoever closes the player (its own button, or a sequence that closes every window), the
    // sound and the picture must not outlive it.
    releasePlayback();
    chosen_.reset();
}

void VideoPlayer::loadVideo(std::optional<Video> video) {
    releasePlayback();  // nothing of a previous file may keep playing
    if (cannotPlay_) {  // a new file may play
        cannotPlay_ = false;
        setText(kWaiting, kWaitingText);
        setVisible(kSpinnerLabel, true);
        setWaitingForClick(false);
    }
    if (!video) return;
    playback_ = platform().createVideoPlayback(*video);
    if (!playback_) return;
    // Each step stands alone: a file without sound still shows its picture, and so on.
    if (Window* own = window()) playback_->showIn(*own);
}

void VideoPlayer::closePlayer() {
    // Closing runs the unload handler, which stops and releases the playback while the window
    // is still there to take the picture out of.
    close();
}

void VideoPlayer::releasePlayback() {
    if (!playback_) return;
    playback_->stop();
    playback_.reset();  // takes the picture out of the window, which is still there
}

void VideoPlayer::onTick(std::string_view) {
    if (cannotPlay_) return;
    if (playback_ && playback_->cannotPlay()) {
        showCannotPlay();
        return;
    }
    animate();
    if (cycles_ == kCyclesBeforeHelp) setVisible(kHelp, true);
    showRemainingTime();
}

void VideoPlayer::showCannotPlay() {
    // Nothing more will come: the player says so and, like a video that has ended, waits for
    // the click that closes it.
    cannotPlay_ = true;
    setText(kWaiting, kCannotPlay);
    setVisible(kSpinnerLabel, false);
    setWaitingForClick(true);
}

void VideoPlayer::animate() {
    phase_ += 0.5f;
    if (phase_ == 1.0f) {
        setText(kSpinnerLabel, kSpinner1);
    } else if (phase_ == 2.0f) {
        setText(kSpinnerLabel, kSpinner2);
    } else if (phase_ == 3.0f) {
        setText(kSpinnerLabel, kSpinner3);
    } else if (phase_ >= 4.0f) {
        setText(kSpinnerLabel, kSpinner4);
        phase_ = 0;
        cycles_ = static_cast<std::uint8_t>((cycles_ + 1) % 128);
    }
}

void VideoPlayer::showRemainingTime() {
    if (!playback_) return;
    const std::optional<double> length = playback_->length();
    const std::optional<double> position = playback_->position();
    if (!length || !position || !std::isfinite(*length) || !std::isfinite(*position)) return;
    // Half a second added, so the count reads like a clock that ticks down to its last second.
    const double remaining = roundHalfEven(roundHalfEven(*length) - *position, 1) + 0.5;
    setText(kTimeLeft, numberText(static_cast<float>(remaining), platform().decimalSeparator()));
    // The last picture stays until the player clicks; nothing else tells that it is over.
    if (*position >= *length) setWaitingForClick(true);
}

void VideoPlayer::onClick(std::string_view c) {
    handle<VideoPlayer>(c, {{kCloseButton, &VideoPlayer::closePlayer},
                            {kTimeLeft, &VideoPlayer::showLength},
                            {kHelp, &VideoPlayer::showHelp},
                            {kSite, &VideoPlayer::openSite}});
}

void VideoPlayer::openSite() {
    platform().openUrl(site());
}

void VideoPlayer::onWindowClick() {
    closePlayer();
}

void VideoPlayer::onKey(Key key) {
    // Players expect to skip a video with Escape.
    if (key == Key::Escape) closePlayer();
}

void VideoPlayer::showLength() {
    // Without a length there is nothing true to say; the waiting text already says it.
    const std::optional<double> length = playback_ ? playback_->length() : std::nullopt;
    if (!length || !std::isfinite(*length)) return;
    message(counted("Celková délka videosouboru je %1 sekund",
                    static_cast<long>(roundHalfEven(*length))),
            N_("Délka videosouboru"), Buttons::Ok, Icon::Information);
}

void VideoPlayer::showHelp() {
    message(
        fill(tr(N_("Načítání na starších počítačích a hlavně z pomalejších mechanik CD-ROM může "
                   "trvat déle\r\n"
                   "Pokud trvá načítání opravdu dlouho je možné, že nebyl videosoubor nalezen, "
                   "nebo že je poškozen.\r\n"
                   "Zkontrolujte zda je ve složce >Files< 6 souboru s koncovkou ORXV.\r\n"
                   "Pokud potíže přetrvají stáhněte si z int. strany %1 novou inastalaci hry")),
             {site()}),
        N_("Nápověda - přehrávač videí"), Buttons::Ok, Icon::Information);
}

}  // namespace kyrvo

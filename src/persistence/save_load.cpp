#include "save_load.h"

#include <errno.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/translate.h"
#include "core/files.h"
#include "core/game.h"
#include "core/hotspots.h"
#include "persistence/save_record.h"
#include "story/progress.h"
#include "story/save_files.h"

namespace kyrvo {

namespace {

constexpr Color kWhite{255, 255, 255};
constexpr int kWindowWidth = 4815;  // twips
constexpr int kSlotTops[3] = {480, 1080, 1680};
constexpr int kRows[3] = {660, 1260, 1860};

// Both kinds of button stay disabled until the opening steps have looked at the game and the
// slot files.
ControlDesign slotButton(std::string name, int left, int slot, std::string text) {
    return {.name = std::move(name), .kind = ControlKind::Button,
            .rect = Rect{left, kSlotTops[slot - 1], 1095, 375}, .text = std::move(text),
            .enabled = false};
}

ControlDesign slotPicture(std::string name, int slot, std::string tooltip) {
    return hidden(picture("form22", std::move(name), Rect{2220, kSlotTops[slot - 1], 360, 360},
                          CursorKind::Normal, std::move(tooltip)));
}

ControlDesign emptySlot(std::string name, int slot) {
    return slotPicture(std::move(name), slot, N_("Prázdný slot"));
}

ControlDesign occupiedSlot(std::string name, int slot) {
    return slotPicture(std::move(name), slot, N_("Na této pozici je už hra uložena"));
}

// A white line from x1 to x2 along a slot's row.
ControlDesign joint(std::string name, int slot, int x1, int x2) {
    return {.name = std::move(name), .kind = ControlKind::Line,
            .rect = Rect{x1, kRows[slot - 1], x2 - x1, 0}, .color = kWhite};
}

ControlDesign label(std::string name, Rect rect, std::string text) {
    return {.name = std::move(name), .kind = ControlKind::Label, .rect = rect,
            .text = std::move(text), .color = kWhite};
}

// The save record is kept in text fields right of the window's edge, where the player never
// sees them.
ControlDesign recordField(int n) {
    return {.name = "Text" + std::to_string(n), .kind = ControlKind::TextField,
            .rect = Rect{kWindowWidth + 240, 120 + (n - 1) * 240, 1215, 285}};
}

std::vector<ControlDesign> designControls() {
    // Save buttons end at 1215 and Load buttons start at 3600; slot pictures span 2220 to 2580.
    std::vector<ControlDesign> c{
        label("Label1", Rect{120, 120, 735, 195}, N_("Uložit :")),
        label("Label2", Rect{3600, 120, 735, 195}, N_("Načíst :")),
        slotButton("Command1", 120, 1, "Save 1"),
        slotButton("Command2", 120, 2, "Save 2"),
        slotButton("Command3", 120, 3, "Save 3"),
        emptySlot("Image1", 1),
        emptySlot("Image2", 2),
        emptySlot("Image3", 3),
        occupiedSlot("Image4", 1),
        occupiedSlot("Image5", 2),
        occupiedSlot("Image6", 3),
        slotButton("Command4", 3600, 1, "Load 1"),
        slotButton("Command5", 3600, 2, "Load 2"),
        slotButton("Command6", 3600, 3, "Load 3"),
        joint("Line1", 1, 1215, 2220),
        joint("Line2", 1, 2580, 3600),
        joint("Line3", 2, 1215, 2220),
        joint("Line4", 2, 2580, 3600),
        joint("Line5", 3, 1215, 2220),
        joint("Line6", 3, 2580, 3600),
        // The status line grows with its text; its box reaches to the window's right edge and
        // has room for a second line, so a long status ("... ze slotu 3") keeps its slot number
        // instead of losing it past the edge.
        label("Label3", Rect{2295, 2760, kWindowWidth - 2295, 390}, "..."),
        {.name = "Command7", .kind = ControlKind::Button, .rect = Rect{1440, 3120, 1935, 375},
         .text = N_("Zavřít")},
        {.name = "Timer1", .kind = ControlKind::Timer, .interval = 100},
    };
    for (int n = 1; n <= 15; ++n) c.push_back(recordField(n));
    return c;
}

}  // namespace

const SceneDesign& SaveLoad::designTable() {
    static const SceneDesign design{
        .form = "Form22",
        .caption = "Kyrvo",
        .width = 321,
        .height = 239,
        .background = "form22/background",
        .backColor = {64, 64, 0},  // dark olive, where the picture leaves it showing
        .controls = designControls(),
    };
    return design;
}

namespace {

struct Slot {
    const char* save;
    const char* load;
    const char* empty;
    const char* occupied;
};
constexpr std::array<Slot, 3> kSlots{{{"Command1", "Command4", "Image1", "Image4"},
                                      {"Command2", "Command5", "Image2", "Image5"},
                                      {"Command3", "Command6", "Image3", "Image6"}}};
constexpr const char* kClose = "Command7";
constexpr const char* kStatus = "Label3";
constexpr const char* kOutgoing = "Text14";
constexpr const char* kIncoming = "Text15";
constexpr const char* kError = N_("Chyba");

using saves::slotFile;
std::string number(int slot) { return std::to_string(slot); }

// The slot whose control this is, 1 to 3, or 0.
int slotOf(std::string_view control, const char* Slot::*role) {
    for (int i = 0; i < 3; ++i) {
        if (control == kSlots[i].*role) return i + 1;
    }
    return 0;
}

// What the save's error box says of a folder that takes no files at all: where the game tried
// and why, so the player can mend it. Nothing for a fault of the slot itself.
std::optional<std::string> folderFault(const std::error_code& error) {
    if (error.category() != std::generic_category()) return std::nullopt;
    switch (error.value()) {
        case ENOENT: return N_("ta složka neexistuje");
        case ENOTDIR: return N_("v cestě ke složce stojí soubor");
        case EACCES:
        case EPERM: return N_("do té složky nemáš právo zapisovat");
        case EROFS: return N_("ta složka je jen pro čtení");
        case ENOSPC:
        case EDQUOT: return N_("na disku už není místo");
        default: return std::nullopt;
    }
}

std::string folderOf(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    return (ec ? file : absolute).parent_path().string();
}

}  // namespace

void SaveLoad::onLoad() {
    setText(kStatus, "...");
    // Saving needs a game in progress, which the menu's own Save button stands for.
    const bool inProgress = progress::saveOffered(game());
    for (const Slot& s : kSlots) setEnabled(s.save, inProgress);
    showSlots();
    // The snapshot a Save in this window stores, taken now even if the state moves on.
    const auto groups = recordGroups(state());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        setText("Text" + std::to_string(g + 1), groups[g]);
    }
    setText(kOutgoing, buildRecord(state()));
}

void SaveLoad::onTick(std::string_view) { showSlots(); }

void SaveLoad::showSlots() {
    for (int slot = 1; slot <= 3; ++slot) {
        const Slot& s = kSlots[slot - 1];
        const bool occupied = game().dataFileExists(slotFile(slot));
        setVisible(s.occupied, occupied);
        setVisible(s.empty, !occupied);
        setEnabled(s.load, occupied);
    }
}

void SaveLoad::onClick(std::string_view control) {
    if (const int slot = slotOf(control, &Slot::save)) {
        saveTo(slot);
    } else if (const int slot = slotOf(control, &Slot::load)) {
        loadFrom(slot);
    } else if (control == kClose) {
        close();
    }
}

void SaveLoad::onDoubleClick(std::string_view control) {
    if (const int slot = slotOf(control, &Slot::occupied)) erase(slot);
}

void SaveLoad::saveTo(int slot) {
    setText(kStatus, fill(tr(N_("Byla uložena hra do slotu %1")), {number(slot)}));
    slotBase_ = saves::slotBase(slot);
    const std::error_code error = saw();
    if (!error) {
        close();
        return;
    }
    setText(kStatus, fill(tr(N_("Do slotu %1 nešlo uložit")), {number(slot)}));
    std::string text;
    if (const auto why = folderFault(error)) {
        text = fill(tr(N_("Hru se nepodařilo uložit do slotu %1: soubor %2 nelze zapsat do "
                          "složky %3: %4.")),
                    {number(slot), slotFile(slot), folderOf(game().dataPath(slotFile(slot))),
                     tr(*why)});
    } else {
        text = fill(tr(N_("Hru se nepodařilo uložit do slotu %1: soubor %2 nelze zapsat.")),
                    {number(slot), slotFile(slot)});
    }
    message(text, kError, Buttons::Ok, Icon::Critical);
}

std::error_code SaveLoad::saw() {
    // The new record goes beside the old one and replaces it in one step, so a save that stops
    // half-way (a full disk, a folder in the way, a power cut) leaves the old save whole.
    return platform().replaceFile(game().dataPath(slotBase_ + saves::kExtension),
                                  text(kOutgoing));
}

void SaveLoad::loadFrom(int slot) {
    setText(kStatus, fill(tr(N_("Byla načtena hra ze slotu %1")), {number(slot)}));
    // A slot may have become anything since the last tick looked at it: a FIFO, a link to a
    // device, a file of gigabytes. Only as much as a slot can hold is ever read.
    const BoundedRead file = readBoundedFile(game().dataPath(slotFile(slot)), kSlotFileLimit);
    const std::optional<SlotRecord> read = slotRecord(file);
    if (!read) {
        refuseLoad(slot, fill(tr(N_("soubor %1 nejde přečíst.")), {slotFile(slot)}));
        return;
    }
    const RecordProblem problem = read->problem;
    // A file too long to read is not kept, not even in the hidden field.
    if (file.outcome == BoundedRead::Outcome::Read) setText(kIncoming, read->record);
    switch (problem) {
        case RecordProblem::None: Load(); return;
        case RecordProblem::TooShort:
            refuseLoad(slot,
                       fill(tr(N_("soubor %1 je příliš krátký, uložená hra má přesně 56 znaků.")),
                            {slotFile(slot)}));
            return;
        case RecordProblem::TooLong:
            refuseLoad(slot,
                       fill(tr(N_("soubor %1 je příliš dlouhý, uložená hra má přesně 56 znaků.")),
                            {slotFile(slot)}));
            return;
        case RecordProblem::NotDigits:
            refuseLoad(slot, fill(tr(N_("soubor %1 obsahuje i jiné znaky než číslice.")),
                                  {slotFile(slot)}));
            return;
    }
}

void SaveLoad::refuseLoad(int slot, const std::string& why) {
    setText(kStatus, fill(tr(N_("Ze slotu %1 nešlo načíst")), {number(slot)}));
    message(fill(tr(N_("Hru ze slotu %1 nelze načíst: %2")), {number(slot), why}), kError,
            Buttons::Ok, Icon::Critical);
}

void SaveLoad::Load() {
    applyRecord(text(kIncoming), state());
    game().storyReplaced();
    message(N_("Uložená hra byla úspěšně načtena... Klikněte na tlačítko pokračovat."), N_("Načteno"),
            Buttons::Ok, Icon::Information);
    progress::begin(game());
    close();
}

void SaveLoad::erase(int slot) {
    if (message(fill(tr(N_("Opravdu chcete vymazat uloženou pozici ve slotu %1?")), {number(slot)}),
                N_("Potvrzení odstranění"), Buttons::YesNo, Icon::None,
                Answer::Yes) != Answer::Yes) {
        return;
    }
    // The player may have removed it meanwhile; then there is nothing to erase or report.
    if (!game().dataFileExists(slotFile(slot))) return;
    std::error_code ec;
    std::filesystem::remove(game().dataPath(slotFile(slot)), ec);
    if (ec) {
        message(fill(tr(N_("Slot %1 se nepodařilo vymazat: soubor %2 nelze odstranit.")),
                     {number(slot), slotFile(slot)}),
                kError, Buttons::Ok, Icon::Critical);
        return;
    }
    setText(kStatus, fill(tr(N_("Byla vymazána uložená pozice ze slotu %1")), {number(slot)}));
}

}  // namespace kyrvo

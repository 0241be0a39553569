#include "save_load.h"

#include <errno.h>

#include <array>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/game.h"
#include "core/hotspots.h"
#include "core/translate.h"
#include "persistence/save_record.h"
#include "story/progress.h"
#include "story/save_files.h"

namespace kyrvo {

namespace {

constexpr Color kWhite{255, 255, 255};
constexpr int kWindowWidth = 4815;  // twips
constexpr int kSlotTops[saves::kSlots] = {480, 1080, 1680};
constexpr int kRows[saves::kSlots] = {660, 1260, 1860};

// Both kinds of button stay disabled until the opening steps have looked at the game and the
// slot files.
ControlDesign slotButton(std::string name, int left, int slot, std::string text) {
    return {.name = std::move(name),
            .kind = ControlKind::Button,
            .rect = Rect{left, kSlotTops[slot - 1], 1095, 375},
            .text = std::move(text),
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
    return {.name = std::move(name),
            .kind = ControlKind::Line,
            .rect = Rect{x1, kRows[slot - 1], x2 - x1, 0},
            .color = kWhite};
}

ControlDesign label(std::string name, Rect rect, std::string text) {
    return {.name = std::move(name),
            .kind = ControlKind::Label,
            .rect = rect,
            .text = std::move(text),
            .color = kWhite};
}

// The save record is shown in text fields right of the window's edge, where the player never
// sees them: its groups, then the record a save writes and the one a load read.
constexpr int kRecordFields = static_cast<int>(kRecordGroups) + 2;
std::string recordFieldName(int n) {
    return SaveLoad::kRecordFieldPrefix + std::to_string(n);
}

ControlDesign recordField(int n) {
    return {.name = recordFieldName(n),
            .kind = ControlKind::TextField,
            .rect = Rect{kWindowWidth + 240, 120 + (n - 1) * 240, 1215, 285}};
}

const SaveLoad::SlotControls& controlsOf(int slot) {
    return SaveLoad::kSlotControls[slot - 1];
}

std::vector<ControlDesign> designControls() {
    // Save buttons end at 1215 and Load buttons start at 3600; slot pictures span 2220 to 2580.
    std::vector<ControlDesign> c{
        label(SaveLoad::kSaveTitle, Rect{120, 120, 735, 195}, N_("Uložit :")),
        label(SaveLoad::kLoadTitle, Rect{3600, 120, 735, 195}, N_("Načíst :")),
        slotButton(controlsOf(1).save, 120, 1, "Save 1"),
        slotButton(controlsOf(2).save, 120, 2, "Save 2"),
        slotButton(controlsOf(3).save, 120, 3, "Save 3"),
        emptySlot(controlsOf(1).empty, 1),
        emptySlot(controlsOf(2).empty, 2),
        emptySlot(controlsOf(3).empty, 3),
        occupiedSlot(controlsOf(1).taken, 1),
        occupiedSlot(controlsOf(2).taken, 2),
        occupiedSlot(controlsOf(3).taken, 3),
        slotButton(controlsOf(1).load, 3600, 1, "Load 1"),
        slotButton(controlsOf(2).load, 3600, 2, "Load 2"),
        slotButton(controlsOf(3).load, 3600, 3, "Load 3"),
        joint("Line1", 1, 1215, 2220),
        joint("Line2", 1, 2580, 3600),
        joint("Line3", 2, 1215, 2220),
        joint("Line4", 2, 2580, 3600),
        joint("Line5", 3, 1215, 2220),
        joint("Line6", 3, 2580, 3600),
        // The status line grows with its text; its box reaches to the window's right edge and
        // has room for a second line, so a long status ("... ze slotu 3") keeps its slot number
        // instead of losing it past the edge.
        label(SaveLoad::kStatus, Rect{2295, 2760, kWindowWidth - 2295, 390}, "..."),
        {.name = SaveLoad::kClose,
         .kind = ControlKind::Button,
         .rect = Rect{1440, 3120, 1935, 375},
         .text = N_("Zavřít")},
        {.name = SaveLoad::kTimer, .kind = ControlKind::Timer, .interval = 100},
    };
    for (int n = 1; n <= kRecordFields; ++n) c.push_back(recordField(n));
    return c;
}

}  // namespace

const SceneDesign& SaveLoad::designTable() {
    static const SceneDesign design{
        .form = "Form22",
        .caption = std::string(kGameTitle),
        .width = 321,
        .height = 239,
        .background = "form22/background",
        .backColor = {64, 64, 0},  // dark olive, where the picture leaves it showing
        .controls = designControls(),
    };
    return design;
}

namespace {

using Slot = SaveLoad::SlotControls;
constexpr const char* kError = N_("Chyba");

using saves::slotFile;
std::string number(int slot) {
    return std::to_string(slot);
}

// The slot whose control this is, 1 to 3, or 0.
int slotOf(std::string_view control, const char* Slot::*role) {
    for (int slot = 1; slot <= saves::kSlots; ++slot) {
        if (control == controlsOf(slot).*role) return slot;
    }
    return 0;
}

// What the save's error box says of a folder that takes no files at all: where the game tried
// and why, so the player can mend it. Nothing for a fault of the slot itself.
std::optional<std::string> folderFault(const std::error_code& error) {
    if (error.category() != std::generic_category()) return std::nullopt;
    switch (error.value()) {
        case ENOENT:
            return N_("ta složka neexistuje");
        case ENOTDIR:
            return N_("v cestě ke složce stojí soubor");
        case EACCES:
        case EPERM:
            return N_("do té složky nemáš právo zapisovat");
        case EROFS:
            return N_("ta složka je jen pro čtení");
        case ENOSPC:
        case EDQUOT:
            return N_("na disku už není místo");
        default:
            return std::nullopt;
    }
}

}  // namespace

void SaveLoad::onLoad() {
    setText(kStatus, "...");
    // Saving needs a game in progress, which the menu's own Save button stands for.
    const bool inProgress = progress::saveOffered(game());
    for (const Slot& s : kSlotControls) setEnabled(s.save, inProgress);
    showSlots();
    // The snapshot a Save in this window stores, taken now even if the state moves on.
    const auto groups = recordGroups(state());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        setText(recordFieldName(static_cast<int>(g) + 1), groups[g]);
    }
    snapshot_ = buildRecord(state());
    setText(kOutgoing, snapshot_);
}

void SaveLoad::onTick(std::string_view) {
    showSlots();
}

void SaveLoad::showSlots() {
    // A slot file made or removed outside the game is seen here too, within a tick.
    for (int slot = 1; slot <= saves::kSlots; ++slot) {
        const Slot& s = controlsOf(slot);
        const bool occupied = platform().store().exists(slotFile(slot));
        setVisible(s.taken, occupied);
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
    if (const int slot = slotOf(control, &Slot::taken)) erase(slot);
}

void SaveLoad::saveTo(int slot) {
    setText(kStatus, fill(tr(N_("Byla uložena hra do slotu %1")), {number(slot)}));
    slotBase_ = saves::slotBase(slot);
    const std::error_code error = writeSnapshot();
    if (!error) {
        close();
        return;
    }
    setText(kStatus, fill(tr(N_("Do slotu %1 nešlo uložit")), {number(slot)}));
    std::string text;
    if (const auto why = folderFault(error)) {
        text = fill(tr(N_("Hru se nepodařilo uložit do slotu %1: soubor %2 nelze zapsat do "
                          "složky %3: %4.")),
                    {number(slot), slotFile(slot), platform().store().folder(), tr(*why)});
    } else {
        text = fill(tr(N_("Hru se nepodařilo uložit do slotu %1: soubor %2 nelze zapsat.")),
                    {number(slot), slotFile(slot)});
    }
    message(text, kError, Buttons::Ok, Icon::Critical);
}

std::error_code SaveLoad::writeSnapshot() {
    // The new record goes beside the old one and replaces it in one step, so a save that stops
    // half-way (a full disk, a folder in the way, a power cut) leaves the old save whole.
    return platform().store().replace(slotBase_ + saves::kExtension, snapshot_);
}

void SaveLoad::loadFrom(int slot) {
    setText(kStatus, fill(tr(N_("Byla načtena hra ze slotu %1")), {number(slot)}));
    // A slot may have become anything since the last tick looked at it: a FIFO, a link to a
    // device, a file of gigabytes. Only as much as a slot can hold is ever read.
    const BoundedRead file = platform().store().read(slotFile(slot), kSlotFileLimit);
    const std::optional<SlotRecord> read = slotRecord(file);
    if (!read) {
        refuseLoad(slot, fill(tr(N_("soubor %1 nejde přečíst.")), {slotFile(slot)}));
        return;
    }
    const RecordProblem problem = read->problem;
    // A file too long to read is not kept, not even in the hidden field.
    if (file.outcome == BoundedRead::Outcome::Read) setText(kIncoming, read->record);
    switch (problem) {
        case RecordProblem::None:
            applyLoaded(read->record);
            return;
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

void SaveLoad::applyLoaded(const std::string& record) {
    applyRecord(record, state());
    game().storyReplaced();
    message(N_("Uložená hra byla úspěšně načtena... Klikněte na tlačítko pokračovat."),
            N_("Načteno"), Buttons::Ok, Icon::Information);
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
    Store& store = platform().store();
    if (!store.exists(slotFile(slot))) return;
    if (store.remove(slotFile(slot))) {
        message(fill(tr(N_("Slot %1 se nepodařilo vymazat: soubor %2 nelze odstranit.")),
                     {number(slot), slotFile(slot)}),
                kError, Buttons::Ok, Icon::Critical);
        return;
    }
    setText(kStatus, fill(tr(N_("Byla vymazána uložená pozice ze slotu %1")), {number(slot)}));
}

}  // namespace kyrvo

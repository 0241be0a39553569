#include "inventory.h"

#include <array>
#include <string>

#include "core/game.h"
#include "core/text.h"
#include "core/translate.h"
#include "story/game_over.h"
#include "story/items.h"
#include "story/numbers.h"
#include "story/self_uses.h"

namespace kyrvo {

namespace {

// Every item starts hidden: the status monitor shows what the player holds at its first tick.
ControlDesign item(std::string name, int left, std::string itemName, std::string picture) {
    return {.name = std::move(name),
            .kind = ControlKind::ItemButton,
            .rect = Rect{left, 120, 495, 495},
            .tooltip = std::move(itemName),
            .picture = "items/" + std::move(picture),
            .visible = false};
}

ControlDesign button(std::string name, int left, int width, std::string text,
                     std::string tooltip = {}) {
    return {.name = std::move(name),
            .kind = ControlKind::Button,
            .rect = Rect{left, 720, width, 255},
            .text = std::move(text),
            .tooltip = std::move(tooltip)};
}

ControlDesign redLabel(std::string name, int left, int width, std::string text,
                       std::string tooltip = {}) {
    return {.name = std::move(name),
            .kind = ControlKind::Label,
            .rect = Rect{left, 720, width, 255},
            .text = std::move(text),
            .tooltip = std::move(tooltip),
            .color = {255, 0, 0}};
}

}  // namespace

const SceneDesign& Inventory::designTable() {
    static const SceneDesign design{
        .form = "Form4",
        .caption = N_("Inventář"),
        .width = 408,
        .height = 73,
        .kind = WindowKind::Tool,
        .background = "form4/background",
        .backColor = {0, 0, 0},
        .screenLeft = 100,
        .screenTop = 52,
        .controls = {
            // The key only shows that it is held; it cannot be selected.
            {.name = kKey,
             .kind = ControlKind::Picture,
             .rect = Rect{120, 120, 480, 480},
             .tooltip = N_("Klíč od tvýho baráku"),
             .picture = "items/klic",
             .visible = false},
            item("Check5", 720, N_("Propiska"), "propiska"),
            item("Check6", 1320, N_("Vohořelej papír"), "vohorelej_papir"),
            // Overlapping places belong to items never held together: the pack and the lit
            // cigarette, the poisoned cake and the medicine or the cake it was made of.
            item("Check4", 1920, N_("Krabička cigaret"), "krabicka_cigaret"),
            item("Check11", 2160, N_("Zapálená cigareta"), "zapalena_cigareta"),
            item("Check1", 2520, N_("Sirka"), "sirka"),
            item("Check3", 3120, N_("Nějaký léky"), "leky"),
            item("Check10", 3360, N_("Otrávenej koláč"), "otravenej_kolac"),
            item("Check7", 3720, N_("Koláč"), "kolac"),
            item("Check2", 4320, N_("Obvaz"), "obvaz"),
            item("Check8", 4920, N_("Kudla"), "kudla"),
            item("Check9", 5520, N_("Pivko"), "pivko"),
            button(std::string(kCombine), 120, 1095, "=> - <=", N_("Smíchat dvě věci")),
            button(std::string(kUseOnYourself), 1320, 2295, N_("Použít na sebe")),
            redLabel(kMoney, 3720, 975, N_("0 Kč"), N_("Tak tolik máš peněz")),
            redLabel(kLife, 4800, 1215, N_("100 % Života")),
            // The status monitor.
            {.name = kMonitor, .kind = ControlKind::Timer, .interval = 100},
        }};
    return design;
}

namespace {

using GS = GameState;

// When the monitor shows each item, in the order it goes through them.
struct Holding {
    std::string_view control;
    bool (*held)(const GameState&);
};

const std::array<Holding, 12> kHoldings{{
    {buttonOf(Item::Medicine), [](const GS& s) { return s.house.holdsMedicine; }},
    {Inventory::kKey, [](const GS& s) { return s.house.keyTaken; }},
    {buttonOf(Item::Bandage), [](const GS& s) { return s.house.holdsBandage; }},
    {buttonOf(Item::Cigarettes), [](const GS& s) { return s.pub.holdsCigarettes; }},
    {buttonOf(Item::Pen), [](const GS& s) { return s.pub.holdsPencil; }},
    {buttonOf(Item::Beer), [](const GS& s) { return s.pub.beersHeld >= 1; }},
    {buttonOf(Item::Paper), [](const GS& s) { return s.mine.holdsPaper; }},
    {buttonOf(Item::Knife), [](const GS& s) { return s.police.holdsKnife; }},
    {buttonOf(Item::Cake), [](const GS& s) { return s.police.holdsCake; }},
    {buttonOf(Item::Match), [](const GS& s) { return s.street.holdsMatches; }},
    {buttonOf(Item::PoisonedCake), [](const GS& s) { return s.inventory.holdsPoisonedCake; }},
    {buttonOf(Item::LitCigarette), [](const GS& s) { return s.inventory.holdsLitCigarette; }},
}};

}  // namespace

// A new window starts with its buttons up, and so with empty hands; they stay empty while it is
// closed.
void Inventory::onLoad() {
    state().hand = {};
}
void Inventory::onUnload() {
    state().hand = {};
}

void Inventory::onClick(std::string_view c) {
    for (std::size_t i = 0; i < kItemButtons.size(); ++i) {
        // The click has just moved the button: the hand follows it.
        if (c == kItemButtons[i]) state().hand.items[i] = value(c) == 1;
    }
    handle<Inventory>(
        c, {{kUseOnYourself, &Inventory::useOnYourself}, {kCombine, &Inventory::combine}});
}

bool Inventory::inHand(Item item) {
    return state().hand.items[index(item)];
}

void Inventory::letGo(Item item) {
    state().hand.items[index(item)] = false;
    setValue(buttonOf(item), 0);
}

int Inventory::countSelected() {
    int n = 0;
    for (bool held : state().hand.items) {
        if (held) ++n;
    }
    return n;
}

void Inventory::releaseAll() {
    for (std::size_t i = 0; i < kItemButtons.size(); ++i) letGo(static_cast<Item>(i));
}

void Inventory::useOnYourself() {
    // Two things at once cannot be eaten: nothing happens, and nothing stays selected.
    if (countSelected() > 1) releaseAll();
    for (const SelfUse& use : kSelfUses) {
        if (!inHand(use.item)) continue;
        use.useUp(state());
        message(use.text, N_("Ekšn"));
        // Neither capped nor judged here: the monitor does both at its next tick.
        state().inventory.life += use.life;
    }
    releaseAll();
}

bool Inventory::selected(Item a, Item b) {
    return inHand(a) && inHand(b);
}

// Three pairs mix, and they share no item, so at most one of them applies to two selected.
void Inventory::combine() {
    // A third thing in hand spoils any mixing.
    if (countSelected() > 2) releaseAll();
    GameState& s = state();
    // The notepad lies at home: the number can be copied only there, and both things stay.
    if (selected(Item::Paper, Item::Pen) && s.house.houseLoaded) {
        s.house.paperCopied = true;
        message(N_("Zkopíroval jsi papír do poznámkového bloku"), N_("Kopie"));
    }
    if (selected(Item::Medicine, Item::Cake)) {
        setVisible(buttonOf(Item::Medicine), false);
        s.house.holdsMedicine = false;
        setVisible(buttonOf(Item::Cake), false);
        s.police.holdsCake = false;
        setVisible(buttonOf(Item::PoisonedCake), true);
        s.inventory.holdsPoisonedCake = true;
        message(N_("Ztvořil jsi otrávenej koláč"), N_("Zkřížení"));
    }
    if (selected(Item::Match, Item::Cigarettes)) {
        letGo(Item::Match);
        letGo(Item::Cigarettes);
        setVisible(buttonOf(Item::Match), false);
        setVisible(buttonOf(Item::Cigarettes), false);
        s.street.holdsMatches = false;
        s.pub.holdsCigarettes = false;
        setVisible(buttonOf(Item::LitCigarette), true);
        s.inventory.holdsLitCigarette = true;
        message(N_("Zapálil jsi cigaretu"), "Fire");
    }
    releaseAll();
}

void Inventory::onTick(std::string_view) {
    monitor();
}

void Inventory::monitor() {
    float& life = state().inventory.life;
    if (life > numbers::kFullLife) life = numbers::kFullLife;
    if (!(life > 0)) {
        die();
        return;
    }
    const std::string separator = platform().decimalSeparator();
    setText(kMoney, fill(tr(N_("%1 Kč")), {numberText(state().inventory.money, separator)}));
    setText(kLife, fill(tr(N_("%1 % Života")), {numberText(life, separator)}));
    // The beer button says how many beers there are once there is more than one.
    const float beers = state().pub.beersHeld;
    setText(buttonOf(Item::Beer), beers > 1 ? std::to_string(static_cast<int>(beers)) : "");
    followHoldings();
}

void Inventory::followHoldings() {
    for (const Holding& h : kHoldings) {
        if (h.held(state())) setVisible(h.control, true);
    }
    for (const Holding& h : kHoldings) {
        if (!h.held(state())) setVisible(h.control, false);
    }
}

void Inventory::die() {
    state().inventory.life = numbers::kLifeOfTheDead;
    // Stopped before the card shows, so that no tick judges the player a second time.
    setEnabled(kMonitor, false);
    gameOver(game(), *this);
}

}  // namespace kyrvo

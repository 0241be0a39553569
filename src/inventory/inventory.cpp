#include "inventory/inventory.h"

namespace kyrvo {

namespace {

// Every item starts hidden: the status monitor shows what the player holds at its first tick.
ControlDesign item(std::string name, int left, std::string itemName, std::string picture) {
    return {.name = std::move(name), .kind = ControlKind::ItemButton,
            .rect = pxRect(left, 8, 33, 33), .tooltip = std::move(itemName),
            .picture = "items/" + std::move(picture), .visible = false};
}

ControlDesign button(std::string name, int left, int width, std::string text,
                     std::string tooltip = {}) {
    return {.name = std::move(name), .kind = ControlKind::Button, .rect = pxRect(left, 48, width, 17),
            .text = std::move(text), .tooltip = std::move(tooltip)};
}

ControlDesign redLabel(std::string name, int left, int width, std::string text,
                       std::string tooltip = {}) {
    return {.name = std::move(name), .kind = ControlKind::Label, .rect = pxRect(left, 48, width, 17),
            .text = std::move(text), .tooltip = std::move(tooltip), .color = {255, 0, 0}};
}

}  // namespace

const SceneDesign& Inventory::designTable() {
    static const SceneDesign design{
        .form = "Form4",
        .caption = "Inventář",
        .width = 408,
        .height = 73,
        .kind = WindowKind::Tool,
        .background = "form4/background",
        .backColor = {0, 0, 0},
        .screenLeft = 100,
        .screenTop = 52,
        .controls = {
            // The key only shows that it is held; it cannot be selected.
            {.name = "Image1", .kind = ControlKind::Picture, .rect = pxRect(8, 8, 32, 32),
             .tooltip = "Klíč od tvýho baráku", .picture = "items/klic", .visible = false},
            item("Check5", 48, "Propiska", "propiska"),
            item("Check6", 88, "Vohořelej papír", "vohorelej_papir"),
            // Overlapping places belong to items never held together: the pack and the lit
            // cigarette, the poisoned cake and the medicine or the cake it was made of.
            item("Check4", 128, "Krabička cigaret", "krabicka_cigaret"),
            item("Check11", 144, "Zapálená cigareta", "zapalena_cigareta"),
            item("Check1", 168, "Sirka", "sirka"),
            item("Check3", 208, "Nějaký léky", "leky"),
            item("Check10", 224, "Otrávenej koláč", "otravenej_kolac"),
            item("Check7", 248, "Koláč", "kolac"),
            item("Check2", 288, "Obvaz", "obvaz"),
            item("Check8", 328, "Kudla", "kudla"),
            item("Check9", 368, "Pivko", "pivko"),
            button("Command2", 8, 73, "=> - <=", "Smíchat dvě věci"),
            button("Command1", 88, 153, "Použít na sebe"),
            redLabel("Label2", 248, 65, "0 Kč", "Tak tolik máš peněz"),
            redLabel("Label1", 320, 81, "100 % Života"),
            // The status monitor.
            {.name = "Timer1", .kind = ControlKind::Timer, .interval = 100},
        }};
    return design;
}

}  // namespace kyrvo

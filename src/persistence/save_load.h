#pragma once
// Form22: the save/load window with its three slots.

#include <string>
#include <system_error>

#include "core/scene.h"

namespace kyrvo {

class SaveLoad : public Scene {
public:
    explicit SaveLoad(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();

protected:
    void onLoad() override;
    void onTick(std::string_view timer) override;
    void onClick(std::string_view control) override;
    void onDoubleClick(std::string_view control) override;

private:
    void showSlots();
    void saveTo(int slot);
    void loadFrom(int slot);
    void erase(int slot);
    void refuseLoad(int slot, const std::string& why);
    // Writes the record built at opening into the slot chosen by the last Save click.
    std::error_code saw();
    // Applies the record read from a slot, tells the player and returns to the menu.
    void Load();

    std::string slotBase_;  // "save1" to "save3"
};

}  // namespace kyrvo

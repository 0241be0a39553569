#pragma once
// Form22: the save/load window with its three slots.

#include <array>
#include <string>
#include <system_error>

#include "core/scene.h"
#include "story/save_files.h"

namespace kyrvo {

class SaveLoad : public Scene {
  public:
    explicit SaveLoad(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();

    // The controls of one slot: its Save and Load buttons and its two pictures, of which the
    // taken one is double clicked to erase the slot.
    struct SlotControls {
        const char* save;
        const char* load;
        const char* empty;
        const char* taken;
    };
    static constexpr std::array<SlotControls, saves::kSlots> kSlotControls{
        {{"Command1", "Command4", "Image1", "Image4"},
         {"Command2", "Command5", "Image2", "Image5"},
         {"Command3", "Command6", "Image3", "Image6"}}};
    static constexpr const char* kSaveTitle = "Label1";
    static constexpr const char* kLoadTitle = "Label2";
    static constexpr const char* kStatus = "Label3";
    static constexpr const char* kClose = "Command7";
    static constexpr const char* kTimer = "Timer1";
    // The record is shown in hidden text fields: its groups in "Text1" to "Text13", then the
    // record a save writes and the record a load read.
    static constexpr const char* kRecordFieldPrefix = "Text";
    static constexpr const char* kOutgoing = "Text14";
    static constexpr const char* kIncoming = "Text15";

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
    // Writes the record taken at opening into the slot chosen by the last Save click.
    std::error_code writeSnapshot();
    // Applies a record read from a slot, tells the player and returns to the menu.
    void applyLoaded(const std::string& record);

    std::string snapshot_;  // the record of the state when the window opened
    std::string slotBase_;  // "save1" to "save3"
};

}  // namespace kyrvo

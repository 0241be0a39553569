#pragma once
// Form13: the cellar of house No. 259, where a pipe can be cut.

#include "story/location.h"

namespace kyrvo {

class Cellar : public Location {
  public:
    explicit Cellar(Game& game) : Location(game, designTable()) {}
    static const SceneDesign& designTable();

    static constexpr const char* kCutPipe = "Image1";
    static constexpr const char* kPipe = "Image2";
    static constexpr const char* kExit = "Image3";
    static constexpr const char* kRedLight = "Image4";

  protected:
    void onLoad() override;
    void onClick(std::string_view control) override;

  private:
    void cutThePipe();
    void lookAtRedLight();
    void leave();
};

}  // namespace kyrvo

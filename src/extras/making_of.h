#pragma once
// Form23: the making-of slideshow.

#include <cstdint>

#include "core/scene.h"

namespace kyrvo {

class MakingOf : public Scene {
  public:
    explicit MakingOf(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();

    // The tick that ends the show: the last slide has been up for two ticks by then.
    static constexpr std::uint8_t kClosingTick = 13;

    std::uint8_t slideCounter() const { return counter_; }

  protected:
    void onLoad() override;
    void onUnload() override;
    void onTick(std::string_view timer) override;
    void onWindowClick() override;

  private:
    void showSlide(std::string_view picture, std::string caption);

    std::uint8_t counter_ = 0;
};

}  // namespace kyrvo

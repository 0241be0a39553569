#pragma once
// Form19: the boss fight, a small duel in turns: the boss strikes back on each attack, never
// on his own. It fights with copies: the inventory's life, beers and lit cigarette are as they
// were once the fight is over, whichever way it went.

#include <optional>

#include "core/media.h"
#include "core/scene.h"
#include "story/hints.h"
#include "story/numbers.h"

namespace kyrvo {

class BossFight : public Scene, public hints::FightReferee {
  public:
    explicit BossFight(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();

    static constexpr const char* kDrink = "Command1";
    static constexpr const char* kSmoke = "Command2";
    static constexpr const char* kAttack = "Command3";
    static constexpr const char* kPlayerLife = "Label7";
    static constexpr const char* kBossLife = "Label8";
    static constexpr const char* kReferee = "Timer1";

    static constexpr float kBossHit = numbers::kBossHit;
    static constexpr float kPlayerHit = numbers::kPlayerHit;
    static constexpr float kBeerHeals = numbers::kBeerHeals;
    static constexpr float kCigaretteHeals = numbers::kCigaretteHeals;
    static constexpr float kFullLife = numbers::kFullLife;

    std::optional<hints::FightStanding> standing() const override;
    void resumeAt(const hints::FightStanding& standing) override { resume_ = standing; }

  protected:
    void onLoad() override;
    void onClick(std::string_view control) override;
    void onTick(std::string_view timer) override;

  private:
    void attack();
    void drink();
    void smoke();
    void heal(float amount);
    void lose();
    void win();
    void end(const std::string& verdict, Video video, std::string_view card);
    void leaveTheOffice();

    float playerLife_ = 0;
    float bossLife_ = 0;
    float beers_ = 0;
    std::optional<hints::FightStanding> resume_;
};

}  // namespace kyrvo

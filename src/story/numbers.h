#pragma once
// The numbers the story is balanced on, named once: the rooms charge and fight with them, and
// the hints reckon with them whether the boss can still be beaten.

namespace kyrvo::numbers {

inline constexpr float kWalletMoney = 300;
inline constexpr float kBeerPrice = 50;
inline constexpr float kCigarettesPrice = 60;

// The fight: every attack costs the boss 10 and the player 15; a beer heals 30, the lit
// cigarette 15, never above full life.
inline constexpr float kBossHit = 10;
inline constexpr float kPlayerHit = 15;
inline constexpr float kBeerHeals = 30;
inline constexpr float kCigaretteHeals = 15;
inline constexpr float kFullLife = 100;
// The life the inventory writes down once the player has died, so that nothing reads it as alive.
inline constexpr float kLifeOfTheDead = -100;

}  // namespace kyrvo::numbers

#pragma once
#include <string>

namespace Quenzo {

// What the bot does with a won quest's earnings, as a player would: claims the level
// rewards, opens the card packs waiting, levels up the cards it can and buys the chests it
// can afford. One line of the log tells what it did and the balances after.
struct EconomyRound {
  int rewardsClaimed = 0;
  int packsOpened = 0;
  int cardsLevelled = 0;
  int chestsBought = 0;
  std::string Summary() const;
};

EconomyRound PlayEconomyRound();

}  // namespace Quenzo

#pragma once
#include <memory>
#include <string>

namespace Quenzo {

class CardConfig;

// The player's copy of one card: which card, whether it is unlocked, its level and the
// booster copies collected toward the next level.
class CardData {
 public:
  std::string CardConfigUniqueID;
  int CardLevel = 1;
  bool Owned = false;
  int BoosterQuantityForLevelOwned = 0;

  // Found in the card catalogue by `CardConfigUniqueID` (none on a miss).
  std::shared_ptr<Quenzo::CardConfig> CardConfig() const;
};

// The cards the player has equipped; any may be none.
struct EquippedCardData {
  std::shared_ptr<CardData> EquippedArmourCardData;
  std::shared_ptr<CardData> EquippedSkillCardData;
  std::shared_ptr<CardData> EquippedBallCardData;
};

}  // namespace Quenzo

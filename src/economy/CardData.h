#pragma once
#include <memory>
#include <string>
#include <tuple>

#include "data/RecordMembers.h"

namespace Quenzo {

class CardConfig;

// The player's copy of one card: which card and at what level. Saved in the equipment part.
class CardData {
 public:
  std::string CardConfigUniqueID;
  int BoosterQuantityForLevelOwned = 0;
  bool Owned = false;
  int CardLevel = 1;

  // Found in the card catalogue by `CardConfigUniqueID` (none on a miss). Not saved.
  std::shared_ptr<Quenzo::CardConfig> CardConfig() const;

  static auto JsonMembers() {
    using ClientServerShared::Member;
    return std::tuple{Member("CardConfigUniqueID", &CardData::CardConfigUniqueID),
                      Member("BoosterQuantityForLevelOwned", &CardData::BoosterQuantityForLevelOwned),
                      Member("Owned", &CardData::Owned), Member("CardLevel", &CardData::CardLevel)};
  }
};

// The cards the player has equipped; any may be none.
struct EquippedCardData {
  std::shared_ptr<CardData> EquippedArmourCardData;
  std::shared_ptr<CardData> EquippedSkillCardData;
  std::shared_ptr<CardData> EquippedBallCardData;

  static auto JsonMembers() {
    using ClientServerShared::Member;
    return std::tuple{Member("EquippedSkillCardData", &EquippedCardData::EquippedSkillCardData),
                      Member("EquippedArmourCardData", &EquippedCardData::EquippedArmourCardData),
                      Member("EquippedBallCardData", &EquippedCardData::EquippedBallCardData)};
  }
};

}  // namespace Quenzo

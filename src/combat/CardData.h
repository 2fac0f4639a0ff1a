#pragma once
#include <memory>
#include <string>
#include <tuple>

#include "foundation/MemberTable.h"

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

  static constexpr auto Members() {
    using Quenzo::MemberTable;
    using Quenzo::Members::Field;
    return MemberTable(Field("CardConfigUniqueID", &CardData::CardConfigUniqueID),
                       Field("BoosterQuantityForLevelOwned", &CardData::BoosterQuantityForLevelOwned),
                       Field("Owned", &CardData::Owned), Field("CardLevel", &CardData::CardLevel));
  }
};

// The cards the player has equipped; any may be none.
struct EquippedCardData {
  std::shared_ptr<CardData> EquippedArmourCardData;
  std::shared_ptr<CardData> EquippedSkillCardData;
  std::shared_ptr<CardData> EquippedBallCardData;

  static constexpr auto Members() {
    using Quenzo::MemberTable;
    using Quenzo::Members::Field;
    return MemberTable(Field("EquippedSkillCardData", &EquippedCardData::EquippedSkillCardData),
                       Field("EquippedArmourCardData", &EquippedCardData::EquippedArmourCardData),
                       Field("EquippedBallCardData", &EquippedCardData::EquippedBallCardData));
  }
};

}  // namespace Quenzo

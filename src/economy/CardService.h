#pragma once
#include <memory>
#include <string>
#include <vector>

#include "economy/CardData.h"
#include "engine/core/Component.h"

namespace Quenzo {

// The card service: the player's cards and the ones equipped. Registered while it lives.
class CardService : public engine::Component {
 public:
  ~CardService() override;
  void Awake() override;
  void OnDestroy() override;

  // The player's data for that card, or none.
  std::shared_ptr<CardData> GetDataForCard(const std::string& cardID) const;
  Quenzo::EquippedCardData EquippedCardData() const { return _equippedCardData; }

  float _cachedDifficultyMultiplier = 1;

 protected:
  std::vector<std::shared_ptr<CardData>> _allCardData;
  Quenzo::EquippedCardData _equippedCardData;
};

}  // namespace Quenzo

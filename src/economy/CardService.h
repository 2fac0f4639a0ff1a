#pragma once
#include <memory>
#include <string>
#include <vector>

#include "combat/CardData.h"
#include "combat/PlayerCards.h"
#include "engine/core/Component.h"

namespace Quenzo {

// The card service: the player's cards and the ones equipped. Registered while it lives,
// also as the battle's `PlayerCards` and the configuration's `CardDifficulty`.
class CardService : public engine::Component, public PlayerCards {
 public:
  ~CardService() override;
  void Awake() override;
  void OnDestroy() override;

  // The player's data for that card, or none.
  std::shared_ptr<CardData> GetDataForCard(const std::string& cardID) const override;
  std::shared_ptr<CardData> EquippedBallCard() const override { return _equippedCardData.EquippedBallCardData; }
  float DifficultyMultiplier() const override { return _cachedDifficultyMultiplier; }
  Quenzo::EquippedCardData EquippedCardData() const { return _equippedCardData; }

  float _cachedDifficultyMultiplier = 1;

 protected:
  std::vector<std::shared_ptr<CardData>> _allCardData;
  Quenzo::EquippedCardData _equippedCardData;
};

}  // namespace Quenzo

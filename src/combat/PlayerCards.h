#pragma once
#include <memory>
#include <optional>
#include <string>

#include "config/CardDifficulty.h"

namespace Quenzo {

class CardData;

// The player's cards as a battle reads them (new-meta mode). The economy's card service
// implements it and registers itself as `Service<PlayerCards>` while it lives.
class PlayerCards : public CardDifficulty {
 public:
  // The player's copy of that card, or none.
  virtual std::shared_ptr<CardData> GetDataForCard(const std::string& cardID) const = 0;
  // The equipped ball card, or none.
  virtual std::shared_ptr<CardData> EquippedBallCard() const = 0;
  // The equipped skill card, or none.
  virtual std::shared_ptr<CardData> EquippedSkillCard() const { return nullptr; }
  // The equipped armour card's health at its level, rounded down; none without one.
  virtual std::optional<int> EquippedArmourCardHealth() const { return std::nullopt; }
};

}  // namespace Quenzo

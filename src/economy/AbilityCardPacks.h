#pragma once

namespace engine {
class RectTransform;
}

namespace Quenzo {

class ResourceConfig;

// Where granted abilities are shown as a pack of cards flying onto the battle bar (the card
// screens register it). It presents only: the abilities are already the player's.
class AbilityCardPacks {
 public:
  virtual ~AbilityCardPacks() = default;
  // `count` cards of the ability from `origin` (the UI root when absent).
  virtual void ShowAbilityCards(const ResourceConfig& ability, int count, engine::RectTransform* origin) = 0;
};

}  // namespace Quenzo

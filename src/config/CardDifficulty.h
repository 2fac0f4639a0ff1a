#pragma once

namespace Quenzo {

// The difficulty the player's cards add, as the configuration reads it (new-meta brick
// health). The economy's card service implements it and registers itself as
// `Service<CardDifficulty>` while it lives.
class CardDifficulty {
 public:
  virtual ~CardDifficulty() = default;
  // The difficulty multiplier the service last worked out.
  virtual float DifficultyMultiplier() const = 0;
};

}  // namespace Quenzo

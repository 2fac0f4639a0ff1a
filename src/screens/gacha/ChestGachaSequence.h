#pragma once
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "screens/gacha/GachaSequence.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Quenzo {

// Opens a chest per won item: a wooden or a gold one, glowing in the item's tier colour,
// then the item on the item selection screen until the player continues.
class ChestGachaSequence : public GachaSequence {
 public:
  static constexpr float cLidOpenSeconds = 0.5f;
  static constexpr float cBetweenItemsSeconds = 0.25f;

  engine::Ref<engine::Transform> _lid;
  engine::Ref<engine::GameObject> _woodenChest, _goldChest, _glow;
  engine::Ref<engine::ParticleSystem> _burst;

  // The sequence and its two chests under `parent`.
  static ChestGachaSequence* Create(engine::Transform& parent);

  engine::Routine BeginSequenceForSingleItem(std::shared_ptr<ItemConfig> item, bool isGoldChest,
                                             OnComplete onComplete) override;
  engine::Routine BeginSequenceForMultipleItems(std::vector<std::shared_ptr<ItemConfig>> items, bool isGoldChest,
                                                OnComplete onComplete) override;
  // Closes the chest and puts its glow out.
  void EndSequence() override;

  int ItemsDone() const { return _itemsDone; }

 private:
  engine::Routine OpenChestRoutine(std::shared_ptr<ItemConfig> item, bool isGoldChest);

  int _itemsDone = 0;
};

}  // namespace Quenzo

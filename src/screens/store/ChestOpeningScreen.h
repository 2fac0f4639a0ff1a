#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

class ItemConfig;

// The opening of an equipment chest bought in the store: a wooden or gold chest opens with a
// glow in the colour of the item's tier, then the item is offered alone on the item selection
// screen; several items open one after another, each waiting for the player's continue.
class ChestOpeningScreen : public ViewModel {
 public:
  // The opening clip's length; the item is offered a clip and a second after it starts.
  static constexpr float cOpenClipSeconds = 1.0f;
  static constexpr float cBetweenItemsSeconds = 0.25f;
  static constexpr float cGlowAlpha = 0.5f;

  void Awake() override;
  // Shows the screen and opens the items in turn; the screen hides itself at the end. Chests
  // opened while one is showing wait their turn.
  void ShowChestGachaSequence(const std::vector<std::shared_ptr<ItemConfig>>& itemConfigs, bool isGoldChest,
                              std::function<void()> onComplete = nullptr);
  engine::Routine BeginSequenceForSingleItem(std::shared_ptr<ItemConfig> itemConfig, bool isGoldChest,
                                             std::function<void()> onComplete);
  engine::Routine BeginSequenceForMultipleItems(std::vector<std::shared_ptr<ItemConfig>> itemConfigs, bool isGoldChest,
                                                std::function<void()> onComplete);
  void EndSequence() {}

  bool Running() const { return _running; }
  bool GoldChestShown() const;
  bool WoodenChestShown() const;
  engine::Color GlowColour() const { return _chestGlow->color; }
  bool GlowShown() const;
  int ItemsOffered() const { return _itemsOffered; }

 private:
  engine::Ref<engine::Image> _woodenChest, _goldChest, _chestGlow;
  struct Opening {
    std::vector<std::shared_ptr<ItemConfig>> items;
    bool gold = false;
    std::function<void()> onComplete;
  };
  engine::Routine OpenWaitingRoutine();

  std::vector<Opening> _waiting;
  engine::RoutineHandle _sequence;
  bool _running = false;
  int _itemsOffered = 0;
};

}  // namespace Quenzo

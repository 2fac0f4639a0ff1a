#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Transform;
}

namespace Quenzo {

// An offer on the loadout strip that adds to the character for good: bought with soft
// currency, for a rewarded video, or locked; its quantity, cost and the parts of each mode.
class PlayerLoadoutBooster : public engine::Component {
 public:
  enum class PlayerLoadoutBoosterMode { SoftCurrency = 0, RV = 1, Locked = 2 };

  virtual void Init(PlayerLoadoutBoosterMode mode) { _mode = mode; }
  virtual void OnPressedBooster() {}
  virtual void RefreshUIOffer() {}
  void ShowUpgradeVFXWithDelay();
  void ShowUpgradeVFXInstant();

  PlayerLoadoutBoosterMode Mode() const { return _mode; }
  const std::string& QuantityText() const { return _quantityText->text; }
  const std::string& CostText() const { return _costText->text; }
  bool CostShown() const;
  bool CannotAffordShown() const;
  bool RVShown() const;
  bool LockedShown() const;
  engine::Button* Button() const { return _button.Get(); }

 protected:
  // The widget's parts under `root` (its rectangle), sized `size`.
  void BuildParts(engine::Transform& root, engine::Vector2 size);

  engine::Ref<engine::Text> _quantityText;
  engine::Ref<engine::GameObject> _upgradeEffect;
  engine::Ref<engine::Text> _costText;
  engine::Ref<engine::GameObject> _costPart;
  engine::Ref<engine::GameObject> _cannotAfford;
  engine::Ref<engine::GameObject> _rvPart;
  engine::Ref<engine::GameObject> _lockedPart;
  engine::Ref<engine::Button> _button;
  PlayerLoadoutBoosterMode _mode = PlayerLoadoutBoosterMode::Locked;
};

}  // namespace Quenzo

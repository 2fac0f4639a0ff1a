#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "config/ResourceQuantityData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"

namespace Quenzo {

class ItemDisplay;

// A row of reward tiles: one display per entry, spread evenly across the row, and a claim
// that plays tile by tile.
class ItemRow : public engine::Component {
 public:
  static constexpr float cClaimStepSeconds = 0.2f;
  static constexpr float cAutoClaimStepSeconds = 0.1f;

  // A row `size` wide under `parent`; it starts without displays and makes them as entries come.
  static ItemRow* Create(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                         engine::Vector2 position, engine::Vector2 size);

  // Display i shows entry i; the displays past the list are hidden.
  void Init(const std::vector<ResourceQuantityData>& resourceQuantityDatas);
  // Each shown display plays its claim, one step apart; a hidden one still takes its step.
  engine::Routine ClaimRewardsVisualRoutine(bool autoClaim);
  bool IsClaiming() const { return _isClaiming; }

  // The gap between tiles for a row of `count` (whole-number division; 0 for none).
  static int SpacingFor(std::size_t count);
  // Lays `cells` (each `cellSize` wide) side by side `spacing` apart, centred in `row`, and
  // shrinks them together when they would not fit its width.
  static void LayOutCells(const engine::RectTransform& row, const std::vector<engine::RectTransform*>& cells,
                          float cellSize, int spacing);

  const std::vector<engine::Ref<ItemDisplay>>& ItemDisplays() const { return _itemDisplays; }
  int Spacing() const { return _spacing; }
  bool LayoutEnabled() const { return _layoutEnabled; }

 private:
  std::vector<engine::Ref<ItemDisplay>> _itemDisplays;
  engine::Ref<engine::RectTransform> _rectTransform;
  bool _isClaiming = false;
  bool _layoutEnabled = false;
  int _spacing = 0;
};

}  // namespace Quenzo

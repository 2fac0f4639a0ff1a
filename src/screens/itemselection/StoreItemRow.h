#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"

namespace Quenzo {

struct StoreItemConfig;
class StoreUIItem;

// A row of store tiles for items already granted (a refund, an award): shown spread across
// the row or brought in by the row's reveal, then claimed tile by tile, each tile playing the
// store's grant visuals as it is claimed.
class StoreItemRow : public engine::Component {
 public:
  static constexpr float cTileSize = 220;

  static StoreItemRow* Create(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                              engine::Vector2 position, engine::Vector2 size, bool hasStoreItemRevealAnimation = true);

  void Init(const std::vector<std::shared_ptr<StoreItemConfig>>& storeItemConfigs, bool showRevealAnimation,
            float quantityMultiplier);
  engine::Routine ClaimRewardsVisualRoutine(bool autoClaim);
  bool IsClaiming() const { return _isClaiming; }
  bool HasStoreItemRevealAnimation() const { return _hasStoreItemRevealAnimation; }

  // The reveal clip for a row of `count` tiles.
  static std::string RevealStateFor(std::size_t count);

  const std::vector<engine::Ref<StoreUIItem>>& Items() const { return _items; }
  int Spacing() const { return _spacing; }
  bool LayoutEnabled() const { return _layoutEnabled; }
  float Multiplier() const { return _multiplier; }
  // The reveal state last played; empty when the row was laid out instead.
  const std::string& PlayedRevealState() const { return _playedRevealState; }

 private:
  void PlayReveal(const std::vector<engine::RectTransform*>& tiles);

  std::vector<engine::Ref<StoreUIItem>> _items;
  engine::Ref<engine::RectTransform> _rectTransform;
  bool _hasStoreItemRevealAnimation = true;
  bool _isClaiming = false;
  bool _layoutEnabled = false;
  int _spacing = 0;
  float _multiplier = 1;
  std::string _playedRevealState;
};

}  // namespace Quenzo

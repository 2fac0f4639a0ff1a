/*
 * Shows granted store items as a row of tiles and later plays their claim one tile after another.
 * Init fills the tiles, reusing those from earlier calls, and either lays them out at once or
 * hands them to PlayReveal, which lays them out and then scales them up from zero.
 * ClaimRewardsVisualRoutine walks the same tiles with the multiplier stored by Init, so Init has
 * to come first. The granting itself is not done here, only its visuals.
 */
#include "screens/itemselection/StoreItemRow.h"

#include <fmt/format.h>

#include <cmath>

#include "economy/StoreConfig.h"
#include "economy/StoreService.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "screens/itemselection/ItemRow.h"
#include "screens/store/StoreUIItem.h"
#include "shell/presentation/SoundController.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

constexpr float cStoreRowRevealSeconds = 0.4f;
// Each tile starts this much after the one before: with three tiles the last begins at 0.2 s and
// is full size at 0.6 s.
constexpr float cStoreRowRevealStagger = 0.1f;

// The look of an item the store has already granted, played from its tile: currencies and
// abilities fly from the tile, plain resources refresh their counters.
void PlayStoreRowGrantVisuals(StoreService& store, const StoreItemConfig& item, float multiplier, StoreUIItem* tile) {
  switch (item.StoreItemCategory) {
    case StoreItemCategory::QuestPack:
      // A pack is unpacked by recursion, each entry following its own category. The entries are
      // passed no tile, so they have none to fly from.
      for (const auto& entry : item.PackItems)
        if (entry) PlayStoreRowGrantVisuals(store, *entry, multiplier, nullptr);
      return;
    case StoreItemCategory::HCItem:
    case StoreItemCategory::SCItem:
    case StoreItemCategory::Ability: {
      // The quantity is scaled on a copy, since the config is shared and must keep its base
      // amount.
      ResourceQuantityData scaled = item.ResourceQuantityData;
      scaled.Quantity = StoreService::ScaledQuantity(item, multiplier);
      store.ProcessResourceQuantityDataVisuals(scaled, tile ? tile->RectTransform() : nullptr);
      return;
    }
    case StoreItemCategory::Resource:
    case StoreItemCategory::DailyStoreItem:
      store.ProcessResourceQuantityDataVisuals(item.ResourceQuantityData, nullptr);
      return;
    default:
      return;
  }
}

}  // namespace

StoreItemRow* StoreItemRow::Create(Transform& parent, const std::string& name, Vector2 anchor, Vector2 position,
                                   Vector2 size, bool hasStoreItemRevealAnimation) {
  auto* rt = UiKit::Rect(parent, name, anchor, position, size);
  auto* row = rt->gameObject().AddComponent<StoreItemRow>();
  row->_rectTransform = rt;
  row->_hasStoreItemRevealAnimation = hasStoreItemRevealAnimation;
  return row;
}

std::string StoreItemRow::RevealStateFor(std::size_t count) { return fmt::format("StoreItemRow{0}", count); }

void StoreItemRow::Init(const std::vector<std::shared_ptr<StoreItemConfig>>& storeItemConfigs, bool showRevealAnimation,
                        float quantityMultiplier) {
  // Tiles are added but never removed: after a row of 4, a row of 2 keeps four tiles and switches
  // the last two off.
  while (_items.size() < storeItemConfigs.size())
    _items.emplace_back(
        StoreUIItem::Create(transform(), StoreUIItem::Look::Small, "StoreItemRowTile", {cTileSize, cTileSize}));
  std::vector<RectTransform*> shown;
  for (std::size_t i = 0; i < _items.size(); ++i) {
    StoreUIItem* tile = _items[i].Get();
    if (!tile) continue;
    const bool used = i < storeItemConfigs.size() && storeItemConfigs[i];
    tile->gameObject().SetActive(used);
    if (!used) continue;
    tile->Init(storeItemConfigs[i], true, quantityMultiplier);
    // The row shows what was granted; nothing on it is for sale.
    if (Button* button = tile->StoreItemButton()) button->interactable = false;
    shown.push_back(tile->RectTransform());
  }
  _multiplier = quantityMultiplier;
  _playedRevealState.clear();
  if (showRevealAnimation && _hasStoreItemRevealAnimation) {
    // A reveal needs something to bring in.
    if (shown.empty()) return;
    _layoutEnabled = false;
    PlayReveal(shown);
    return;
  }
  _layoutEnabled = true;
  _spacing = ItemRow::SpacingFor(storeItemConfigs.size());
  if (_rectTransform) ItemRow::LayOutCells(*_rectTransform, shown, cTileSize, _spacing);
}

void StoreItemRow::PlayReveal(const std::vector<RectTransform*>& tiles) {
  _playedRevealState = RevealStateFor(tiles.size());
  // The clip for k tiles: they take their places and grow in one after another.
  if (_rectTransform) ItemRow::LayOutCells(*_rectTransform, tiles, cTileSize, ItemRow::SpacingFor(tiles.size()));
  float delay = 0;
  for (RectTransform* tile : tiles) {
    // The resting scale is read before it is set to zero, because it is the value the tween grows
    // back to.
    const float scale = tile->transform().localScale().x;
    UiKit::SetScale(tile->transform(), 0);
    Tween::Scale(tile->transform(), scale, cStoreRowRevealSeconds)
        .SetEase(Ease::OutBack)
        .SetDelay(delay)
        .SetUpdate(true);
    delay += cStoreRowRevealStagger;
  }
}

Routine StoreItemRow::ClaimRewardsVisualRoutine(bool autoClaim) {
  _isClaiming = true;
  Ref<StoreItemRow> self(this);
  // A copy, because Init may add to _items while the routine waits, which would invalidate
  // iterators into the member.
  const std::vector<Ref<StoreUIItem>> tiles = _items;
  for (const auto& tile : tiles) {
    if (tile && tile->gameObject().activeSelf()) {
      tile->PlayClaimAnimation(autoClaim);
      if (auto* sound = Service<SoundController>::Get()) sound->PlaySkillUpgrade();
      if (auto* store = Service<StoreService>::Get(); store && tile->AssignedStoreItemConfig())
        PlayStoreRowGrantVisuals(*store, *tile->AssignedStoreItemConfig(), _multiplier, tile.Get());
    }
    co_await WaitForSecondsRealtime(autoClaim ? ItemRow::cAutoClaimStepSeconds : ItemRow::cClaimStepSeconds);
    // The row may be destroyed during the wait. The routine then ends before it touches
    // _multiplier or _isClaiming again.
    if (!self) co_return;
  }
  // Reached after the pause that follows the last tile, so IsClaiming stays true through that
  // pause too.
  _isClaiming = false;
}

}  // namespace Quenzo

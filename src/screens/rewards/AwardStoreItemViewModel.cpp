#include "screens/rewards/AwardStoreItemViewModel.h"

#include <utility>

#include "economy/StoreConfig.h"
#include "economy/StoreService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "screens/ScreenOpener.h"
#include "screens/Screens.h"
#include "screens/store/StoreUIItem.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

AwardStoreItemViewModel::~AwardStoreItemViewModel() { OnDestroy(); }

void AwardStoreItemViewModel::Awake() {
  Service<AwardScreen>::Register(this, true);
  Service<StoreAwards>::Register(this, true);
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>()->Stretch();
  UiKit::Panel(transform(), "Scrim", {0.5f, 0.5f}, {0, 0}, {1080, 1920}, Color{0, 0, 0, 0.7f});
  Image* panel = UiKit::Panel(transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {860, 900}, Color{0.13f, 0.15f, 0.26f, 1});
  Transform& p = panel->transform();
  UiKit::Label(UiKit::Rect(p, "Title", {0.5f, 1}, {0, -80}, {800, 90})->transform(), "REWARDS", 64,
               TextAnchor::MiddleCenter, Color{1, 0.85f, 0.3f, 1});
  _storeItemRow = UiKit::Rect(p, "StoreItemRow", {0.5f, 0.5f}, {0, 110}, {780, cTileSize});
  _itemsText = UiKit::Label(UiKit::Rect(p, "StoreItemTitles", {0.5f, 0.5f}, {0, -110}, {780, 200})->transform(), "", 36,
                            TextAnchor::MiddleCenter, Color{0.85f, 0.88f, 0.95f, 1});
  BuildAwardControls(p, "AwardClaimButton", "AwardDoubleRewardsButton");
}

void AwardStoreItemViewModel::OnDestroy() {
  Service<AwardScreen>::Unregister(this);
  Service<StoreAwards>::Unregister(this);
}

const std::string& AwardStoreItemViewModel::ItemsText() const { return _itemsText->text; }

void AwardStoreItemViewModel::InitRow(float quantityMultiplier) {
  _shownMultiplier = quantityMultiplier;
  for (const auto& tile : _tiles)
    if (tile) Destroy(&tile->gameObject());
  _tiles.clear();
  std::string lines;
  for (const auto& item : _storeItemConfigs) {
    if (!item) continue;
    auto* tile =
        StoreUIItem::Create(_storeItemRow->transform(), StoreUIItem::Look::Small, "AwardTile", {cTileSize, cTileSize});
    tile->Init(item, true, quantityMultiplier);
    tile->StoreItemButton()->interactable = false;
    _tiles.emplace_back(tile);
    if (!lines.empty()) lines += "\n";
    lines += item->StoreItemTitle.empty() ? item->StoreItemUniqueID : item->StoreItemTitle;
  }
  _itemsText->text = lines;
  // One row, shrunk to the panel when the items are many.
  const float count = static_cast<float>(_tiles.size());
  const float gap = 16;
  const float natural = count * cTileSize + std::max(0.0f, count - 1) * gap;
  const float scale = natural > _storeItemRow->sizeDelta.x ? _storeItemRow->sizeDelta.x / natural : 1;
  float x = (-natural / 2 + cTileSize / 2) * scale;
  for (const auto& tile : _tiles) {
    tile->RectTransform()->anchoredPosition = {x, 0};
    UiKit::SetScale(tile->transform(), scale);
    x += (cTileSize + gap) * scale;
  }
}

void AwardStoreItemViewModel::ShowAwardedItems(const std::vector<std::shared_ptr<StoreItemConfig>>& storeItemConfigs,
                                               bool autoClaimRewards, float quantityMultiplier, bool offerRV,
                                               std::function<void()> onClaimPressed,
                                               std::function<void()> onSequenceFinished) {
  ViewModel::Show();
  BeginShowing(autoClaimRewards, std::move(onClaimPressed), std::move(onSequenceFinished));
  _storeItemConfigs = storeItemConfigs;
  InitRow(quantityMultiplier);
  // The video doubles the award only when every item can be doubled.
  bool doublable = !_storeItemConfigs.empty();
  for (const auto& item : _storeItemConfigs) doublable = doublable && item && item->CanBeDoubledByWatchingRV;
  RunEnding(offerRV && doublable);
}

Routine AwardStoreItemViewModel::PlayClaims() {
  for (const auto& tile : _tiles) {
    if (!tile) continue;
    tile->PlayClaimAnimation(false);
    co_await WaitForSecondsRealtime(cClaimStepSeconds);
  }
}

void AwardStoreItemViewModel::AwardItemsWithViewModel(const std::vector<std::shared_ptr<StoreItemConfig>>& items,
                                                      bool autoClaim, float quantityMultiplier, bool offerRV,
                                                      std::function<void()> onClaimPressed,
                                                      std::function<void()> onSequenceFinished) {
  if (items.empty()) return;
  PushScreenToTop<AwardStoreItemViewModel>();
  ShowAwardedItems(items, autoClaim, quantityMultiplier, offerRV, autoClaim ? nullptr : std::move(onClaimPressed),
                   std::move(onSequenceFinished));
}

std::vector<std::string> AwardStoreItemViewModel::FindStoreItems(const std::vector<std::string>& storeIds) const {
  std::vector<std::string> found;
  const auto* store = Service<StoreService>::Get();
  const StoreConfig* config = store ? store->Config() : nullptr;
  if (!config) return found;
  for (const auto& id : storeIds)
    if (config->GetStoreItemConfigFromID(id)) found.push_back(id);
  return found;
}

void AwardStoreItemViewModel::AwardItemsVisualWithViewModel(const std::vector<std::string>& storeIds, bool autoClaim,
                                                            float quantityMultiplier, bool offerRV,
                                                            std::function<void()> onClaimPressed,
                                                            std::function<void()> onSequenceFinished) {
  auto* store = Service<StoreService>::Get();
  const StoreConfig* config = store ? store->Config() : nullptr;
  std::vector<std::shared_ptr<StoreItemConfig>> items;
  if (config)
    for (const auto& id : storeIds)
      if (auto item = config->FindStoreItemConfig(id)) items.push_back(std::move(item));
  if (items.empty()) {
    Log::Error("[AwardStoreItemViewModel] No store items to award");
    return;
  }
  PushScreenToTop<AwardStoreItemViewModel>();
  // The award is granted as it is claimed, once, before the one who opened the screen hears.
  Ref<StoreService> storeRef(store);
  auto grant = [storeRef, items, quantityMultiplier] {
    if (auto* s = storeRef.Get()) s->ProcessItems(items, false, quantityMultiplier);
  };
  std::function<void()> claimed = [grant, onClaimPressed = std::move(onClaimPressed)] {
    grant();
    if (onClaimPressed) onClaimPressed();
  };
  std::function<void()> finished = std::move(onSequenceFinished);
  if (autoClaim)
    finished = [grant, finished] {
      grant();
      if (finished) finished();
    };
  ShowAwardedItems(items, autoClaim, quantityMultiplier, offerRV, autoClaim ? nullptr : std::move(claimed),
                   std::move(finished));
}

bool AwardStoreItemViewModel::OpenWithFirstStoreItem() {
  const auto* store = Service<StoreService>::Get();
  const StoreConfig* config = store ? store->Config() : nullptr;
  if (!config || config->AllStoreItemConfigs.empty()) return false;
  auto* screen = PushScreenToTop<AwardStoreItemViewModel>();
  if (!screen) return false;
  screen->ShowAwardedItems({config->AllStoreItemConfigs.front()}, false, 1, false, nullptr, nullptr);
  return true;
}

}  // namespace Quenzo

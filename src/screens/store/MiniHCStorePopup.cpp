/*
 * Shows the store's hard currency items as a single row of tiles in a popup. Awake builds the
 * frame and an empty container; the tiles are made at the first Show that finds a store
 * configuration, and later ones reuse them. If there is no configuration the popup still opens,
 * without tiles, and the next Show tries again.
 */
#include "screens/store/MiniHCStorePopup.h"

#include "economy/StoreConfig.h"
#include "economy/StoreService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "screens/menu/PopupScrim.h"
#include "screens/store/StoreUIItem.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {
constexpr float cGemPanelWidth = 1040, cPanelHeight = 760, cTileGap = 16;
}

void MiniHCStorePopup::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  _scrimCanvasGroup = AddPopupScrim(transform());
  auto* panel = UiKit::Panel(transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {cGemPanelWidth, cPanelHeight},
                             Color{0.16f, 0.17f, 0.25f, 1});
  _holder = &panel->gameObject();
  UiKit::Label(UiKit::Rect(panel->transform(), "Title", {0.5f, 1}, {0, -60}, {900, 80})->transform(), "Gems", 56);
  _gemStoreParentContainer =
      UiKit::Rect(panel->transform(), "GemStore", {0.5f, 0.5f}, {0, 10}, {cGemPanelWidth - 40, StoreUIItem::cHeight});
  Ref<MiniHCStorePopup> self(this);
  UiKit::MakeButton(panel->transform(), "MiniHCStoreCloseButton", "Close", {0.5f, 0}, {0, 70}, {340, 100},
                    Color{0.55f, 0.25f, 0.25f, 1})
      ->onClick.Subscribe(*this, [self] {
        if (self) self->Hide();
      });
  gameObject().SetActive(false);
}

void MiniHCStorePopup::InitMiniStore() {
  if (_initialized) return;
  auto* store = Service<StoreService>::Get();
  // Kept as a shared pointer, so the configuration stays alive as long as the popup holds it.
  _storeConfig = store ? store->SharedConfig() : nullptr;
  if (!_storeConfig) {
    Log::Error("[MiniHCStorePopup] No store configuration to list the gems of");
    return;
  }
  // Walks a copy of the child list, so destroying a child cannot disturb the list being iterated.
  for (Transform* child : std::vector<Transform*>(_gemStoreParentContainer->transform().children()))
    Destroy(&child->gameObject());
  _tiles.clear();
  for (const auto& settings : _storeConfig->CategorySettings) {
    // Only this category is listed, and packs in it are logged and left out.
    if (settings.StoreItemCategory != StoreItemCategory::HCItem) continue;
    for (const auto& item : settings.StoreItemConfigsInCatagory) {
      if (!item) continue;
      if (item->IsPackOfItems) {
        Log::Error("[MiniHCStore] No support for packs of items.");
        continue;
      }
      auto* tile = StoreUIItem::Create(_gemStoreParentContainer->transform(), StoreUIItem::Look::Currency,
                                       "MiniHCTile-" + item->StoreItemUniqueID);
      tile->Init(item, false, 1);
      _tiles.emplace_back(tile);
    }
  }
  // One row, shrunk to fit the panel when the bundles are many.
  const float count = static_cast<float>(_tiles.size());
  const float room = _gemStoreParentContainer->sizeDelta.x;
  // There is one gap fewer than tiles. If tiles were 300 wide, four would need 4 * 300 + 3 * 16 =
  // 1248; with room for 1000 the scale would be about 0.8. With no tiles the sum is negative, the
  // scale stays 1 and the loop below does nothing.
  const float natural = count * StoreUIItem::cSmallWidth + (count - 1) * cTileGap;
  const float scale = natural > room && natural > 0 ? room / natural : 1;
  // x is the centre of a tile: it starts half a scaled tile in from the row's left end, which
  // keeps the whole row centred.
  float x = -(natural * scale) / 2 + StoreUIItem::cSmallWidth * scale / 2;
  for (const auto& tile : _tiles) {
    tile->RectTransform()->anchoredPosition = {x, 0};
    UiKit::SetScale(tile->transform(), scale);
    x += (StoreUIItem::cSmallWidth + cTileGap) * scale;
  }
  // Set last, so the early return above leaves the list to be built at a later Show.
  _initialized = true;
}

void MiniHCStorePopup::Show(std::function<void()> onClose) {
  InitMiniStore();
  if (onClose) _onCloseAction = std::move(onClose);
  transform().SetAsLastSibling();
  Popup::Show(PopupLevel{});
}

void MiniHCStorePopup::Hide(PopupLevel level) {
  // Runs before the base class hides the popup, so the callback must not count on it being closed
  // already.
  if (_onCloseAction) _onCloseAction();
  Popup::Hide(level);
}

}  // namespace Quenzo

/*
 * Puts the store's screens on the home's view stack, opens them by name and keeps them in step
 * with purchases. AttachStoreScreens adds the screens plus one feedback component;
 * RegisterStoreScreenKinds hands out the opener functions, whose result says whether the screen
 * was reached. The confirmation and the drop chances are reached through the store, because they
 * start from one of its tiles. The feedback component waits for StoreService, subscribes to it
 * once, and from then on turns its events into a spinner, an error popup, a scroll or a refresh of
 * the open screens.
 */
#include "screens/store/StoreScreens.h"

#include "economy/StoreService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "screens/ScreenOpener.h"
#include "screens/Screens.h"
#include "screens/menu/MainTabMenuView.h"
#include "screens/store/ChestTierDropChancePopup.h"
#include "screens/store/MiniHCStorePopup.h"
#include "screens/store/ShopViewModel.h"
#include "screens/store/StoreItemConfirmationPopup.h"
#include "screens/store/StoreUIItem.h"
#include "screens/store/StoreViewModel.h"
#include "shell/ui/HomeScreen.h"
#include "shell/ui/UIService.h"
#include "shell/ui/ViewStack.h"

namespace Quenzo {

using namespace engine;

namespace {

// As the player does: the Store tab of the home.
bool OpenStore() {
  if (!HomeScreenUp()) return false;
  auto* menu = Service<MainTabMenuView>::Get();
  if (menu && menu->FindVisibleTabButton(MainTabMenuType::Store)) {
    menu->OnPressed(MainTabMenuType::Store);
    // The press alone proves nothing, so the screen must also be active; otherwise the store is
    // shown on top of the stack instead.
    if (auto* store = FindScreen<StoreViewModel>(); store && store->gameObject().activeSelf()) return true;
  }
  return ShowScreenOnTop<StoreViewModel>();
}

// The store, and the question before buying its first chest.
bool OpenConfirmation() {
  if (!OpenStore()) return false;
  auto* store = FindScreen<StoreViewModel>();
  if (!store) return false;
  // The first tile holding an equipment chest settles the result; later chests are not tried.
  for (const auto& tile : store->ActiveStoreUIItems())
    if (tile && tile->AssignedStoreItemConfig() && tile->AssignedStoreItemConfig()->IsEquipmentChest()) {
      if (auto* service = Service<StoreService>::Get())
        service->OfferItemToUser(*tile->AssignedStoreItemConfig(), nullptr);
      return FindScreen<StoreItemConfirmationPopup>() != nullptr;
    }
  return false;
}

// The shop is the new meta's tab; in the classic game only this opens it.
bool OpenShop() {
  if (!HomeScreenUp()) return false;
  auto* menu = Service<MainTabMenuView>::Get();
  if (menu && menu->FindVisibleTabButton(MainTabMenuType::Shop)) {
    menu->OnPressed(MainTabMenuType::Shop);
    if (auto* shop = FindScreen<ShopViewModel>(); shop && shop->gameObject().activeSelf()) return true;
  }
  return ShowScreenOnTop<ShopViewModel>();
}

// The gem bundles, as the failed screen offers them when gems run short.
bool OpenMiniGemStore() {
  auto* popup = PushScreenToTop<MiniHCStorePopup>();
  if (!popup) return false;
  popup->Show(std::function<void()>{});
  return true;
}

// A chest's drop chances, as its information button opens them.
bool OpenDropChances() {
  if (!OpenStore()) return false;
  auto* store = FindScreen<StoreViewModel>();
  // With no store the loop runs over an empty list and the function returns false. The conditional
  // yields a temporary vector, which the range-for keeps alive until the loop ends.
  for (const auto& tile : store ? store->ActiveStoreUIItems() : std::vector<Ref<StoreUIItem>>{})
    if (tile && tile->InfoButtonShown()) {
      tile->OnPressInfo();
      return FindScreen<ChestTierDropChancePopup>() != nullptr;
    }
  return false;
}

}  // namespace

void AttachStoreScreens(ViewStack& stack) {
  AddStackedScreen<StoreViewModel>(stack, "StoreViewModel");
  AddStackedScreen<ShopViewModel>(stack, "ShopViewModel");
  AddStackedScreen<StoreItemConfirmationPopup>(stack, "StoreItemConfirmationPopup");
  AddStackedScreen<MiniHCStorePopup>(stack, "MiniHCStorePopup");
  AddStackedScreen<ChestTierDropChancePopup>(stack, "ChestTierDropChancePopup");
  // The component gets an object of its own under the stack, so its Update does not hang on one
  // store screen being active.
  GameObject::Create("StorePurchaseFeedback", &stack.transform())->AddComponent<StorePurchaseFeedback>();
}

// The openers are passed as plain function pointers, so they can capture nothing and must look up
// services and screens when called.
void RegisterStoreScreenKinds(const std::function<void(const char*, bool (*)())>& add) {
  add("store", OpenStore);
  add("store-confirmation", OpenConfirmation);
  add("shop", OpenShop);
  add("mini-gem-store", OpenMiniGemStore);
  add("drop-chances", OpenDropChances);
}

// Tries again on each update until the service exists. The flag then stops a second subscription,
// which would handle every event twice.
void StorePurchaseFeedback::Update() {
  if (_linked) return;
  auto* store = Service<StoreService>::Get();
  if (!store) return;
  _linked = true;
  // UIService is looked up per event rather than kept, so linking does not depend on it being
  // there yet.
  store->OnSpinnerChanged.Subscribe(*this, [](bool shown) {
    auto* ui = Service<UIService>::Get();
    if (!ui) return;
    if (shown)
      ui->ShowSpinner();
    else
      ui->HideSpinner();
  });
  store->OnPurchaseError.Subscribe(*this, [](const std::string& title, const std::string& body) {
    if (auto* ui = Service<UIService>::Get())
      ui->ShowErrorPopup(title, body);
    else
      Log::Error("[StorePurchaseFeedback] " + title + ": " + body);
  });
  store->OnPurchaseFailed.Subscribe(*this, [](StoreErrorCode code) {
    // Short of gems: the shop shows its gem bundles, at its bottom.
    if (code != StoreErrorCode::InsufficientHC) return;
    if (auto* shop = FindScreen<ShopViewModel>(); shop && shop->gameObject().activeSelf()) shop->GoToScrollPosition(0);
  });
  store->OnItemProcessed.Subscribe(*this, [](const StoreItemConfig& item) {
    // Capturing the item by reference is sound because the lambda runs only inside this handler. A
    // screen that is missing or inactive is skipped.
    auto refresh = [&item](StoreScreenBase* screen) {
      if (!screen || !screen->gameObject().activeSelf()) return;
      // A bought pack can leave the store; any other grant changes offers and counters only.
      if (item.IsPackOfItems)
        screen->InitStore();
      else
        screen->RefreshActiveStoreItemsUI();
    };
    refresh(FindScreen<StoreViewModel>());
    refresh(FindScreen<ShopViewModel>());
  });
}

}  // namespace Quenzo

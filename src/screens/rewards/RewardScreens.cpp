/*
 * Creates the reward screens under the view stack and hands out named functions that open some of
 * them directly. AttachRewardScreens builds each screen switched off and hangs the pickup labels,
 * bag counters and requirement popups on the battle HUD if the stack has one. The openers work
 * later, through the home screen and the stack: they return false when the home is not shown or
 * the screen cannot be opened, so a caller can tell that nothing came up.
 */
#include "screens/rewards/RewardScreens.h"

#include "economy/EconomyConfig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/hud/CurrencyDisplay.h"
#include "screens/hud/InGameViewModel.h"
#include "screens/menu/MainMenuViewModel.h"
#include "screens/menu/QuestSelectViewModel.h"
#include "screens/rewards/DailyRewardsViewModel.h"
#include "screens/rewards/HomeFeatureButton.h"
#include "screens/rewards/LevelRewardsViewModel.h"
#include "screens/rewards/PinataScreensLink.h"
#include "screens/rewards/PinataUpgradeOptionViewModel.h"
#include "screens/rewards/PinataUpgradeViewModel.h"
#include "screens/rewards/PinataViewModel.h"
#include "screens/rewards/RequirementPopup.h"
#include "screens/rewards/ResourceCountUIManager.h"
#include "screens/rewards/ResourceWorldUI.h"
#include "shell/ui/HomeScreen.h"
#include "shell/ui/ViewStack.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

bool OpenLevelRewards() {
  auto* home = Service<HomeScreen>::Get();
  // The order of the tests matters: Open runs only once the home exists and is shown, and its own
  // result is passed on.
  return home && home->HomeShown() && LevelRewardsViewModel::Open();
}

bool OpenDailyRewards() {
  auto* home = Service<HomeScreen>::Get();
  if (!home || !home->HomeShown()) return false;
  auto* screen = PushScreenToTop<DailyRewardsViewModel>();
  if (!screen) return false;
  screen->Show(PopupLevel{});
  return true;
}

// The first pinata of the catalogue as its smash screen shows it, before the first tap.
bool OpenPinata() {
  auto* home = Service<HomeScreen>::Get();
  const EconomyConfig* catalogue = FindEconomyConfig();
  // The catalogue must be known to hold a container before the screen is pushed, because Show
  // below takes the first entry without a further test.
  if (!home || !home->HomeShown() || !catalogue || catalogue->CatalogContainers.empty()) return false;
  auto* screen = PushScreenToTop<PinataViewModel>();
  if (!screen) return false;
  screen->Show(*catalogue->CatalogContainers.begin()->second, {});
  return true;
}

// The upgrade offer of the first upgradable pinata of the catalogue.
bool OpenPinataUpgrade() {
  auto* home = Service<HomeScreen>::Get();
  const EconomyConfig* catalogue = FindEconomyConfig();
  if (!home || !home->HomeShown() || !catalogue) return false;
  // The first match in the catalogue's order decides: its result is returned even when the push
  // fails, and no later pinata is tried. With no upgradable pinata the loop ends and the answer is
  // false.
  for (const auto& [id, container] : catalogue->CatalogContainers)
    if (container && container->Upgradable) {
      auto* offer = PushScreenToTop<PinataUpgradeOptionViewModel>();
      if (!offer) return false;
      // The item is put together from the catalogue entry alone, with its second member null.
      // Ownership of the container stays with the catalogue.
      offer->Show(InventoryItem{id, nullptr, container.get()});
      return true;
    }
  return false;
}

// Makes a full-size child of the stack and registers its view model. Switching the object off
// comes last, after the component has been added and pushed, so the screen waits unseen until it
// is opened.
template <class T>
void RewardScreen(ViewStack& stack, const char* name) {
  auto* go = GameObject::Create(name, &stack.transform());
  go->AddComponent<RectTransform>()->Stretch();
  stack.PushViewModel(go->AddComponent<T>());
  go->SetActive(false);
}

}  // namespace

// Call this after the in-game and quest-select view models have joined the stack: the parts that
// hang on them are skipped without a message when they are not there yet.
void AttachRewardScreens(ViewStack& stack) {
  RewardScreen<LevelRewardsViewModel>(stack, "LevelRewardsViewModel");
  RewardScreen<DailyRewardsViewModel>(stack, "DailyRewardsViewModel");
  RewardScreen<DailyRewardsWelcomeBoxViewmodel>(stack, "DailyRewardsWelcomeBoxViewmodel");
  RewardScreen<PinataUpgradeOptionViewModel>(stack, "PinataUpgradeOptionViewModel");
  RewardScreen<PinataUpgradeViewModel>(stack, "PinataUpgradeViewModel");
  RewardScreen<PinataViewModel>(stack, "PinataViewModel");
  // This is a plain component rather than a screen, so it is neither pushed onto the stack nor
  // switched off.
  GameObject::Create("PinataScreens", &stack.transform())->AddComponent<PinataScreensLink>();
  // The carried bag's counters flash in on the battle HUD.
  // Pickups lying in the level carry their labels on it too.
  // So do the buildables' requirement popups.
  if (stack.HasViewModel<InGameViewModel>()) {
    // The layers become children of the in-game view model, so they are hidden and destroyed
    // together with it.
    Transform& hud = stack.GetViewModel<InGameViewModel>()->transform();
    RequirementPopupLayer::Create(hud);
    auto* labels = ResourceWorldUIManager::Create(hud);
    // This link is what lets a collected pickup's icon fly to the bag's counters; without it the
    // labels would still show, but FlyToCounter would do nothing for resources other than SC and
    // HC.
    labels->SetCounters(*ResourceCountUIManager::Create(hud));
  }
  // The currency counters over the home and the HUD.
  CurrencyDisplay::Create(stack);
  if (stack.HasViewModel<QuestSelectViewModel>()) {
    auto* quests = stack.GetViewModel<QuestSelectViewModel>();
    // Anchored to the top right corner. With a centred pivot, the 300 wide button ends 20 from the
    // right edge, and its top lies 15 below the menu's height (60 less half of 90).
    auto* rect = UiKit::Rect(quests->transform(), "LevelRewardsButton", {1, 1},
                             {-170, -MainMenuViewModel::cHeight - 60}, {300, 90});
    rect->gameObject().AddComponent<LevelRewardsButton>();
  }
}

// Calls add at once for each pair and does not keep it. The openers capture nothing, so plain
// function pointers are enough, and they look up their services anew on each call.
void RegisterRewardScreenKinds(const std::function<void(const char*, bool (*)())>& add) {
  add("level-rewards", OpenLevelRewards);
  add("daily-rewards", OpenDailyRewards);
  add("pinata", OpenPinata);
  add("pinata-upgrade", OpenPinataUpgrade);
}

}  // namespace Quenzo

/*
 * Opens a screen by name over the running game, through a registry that maps each name to a
 * function answering whether it opened. OpenScreenAfterHud creates a ScreenOpener and gives it the
 * name; its Start launches a routine that waits for the home screen or for the HUD and level, lets
 * some frames pass, then calls Open. The functions above the registry imitate how the game itself
 * reaches a screen, mostly by hiding the HUD first and restoring it from a close callback where
 * the screen takes one.
 */
#include "screens/ScreenOpener.h"

#include "config/AllQuestsConfig.h"
#include "config/ConfigFinder.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "screens/abilities/AbilityAssignViewModel.h"
#include "screens/encounters/DevilTradeOfferViewModel.h"
#include "screens/encounters/MarketTraderExchangeResourceViewModel.h"
#include "screens/encounters/MarketTraderSkillUpgradeViewModel.h"
#include "screens/encounters/MsMammetAttackViewModel.h"
#include "screens/encounters/MsMammetHealthViewModel.h"
#include "screens/encounters/OrbTraderViewModel.h"
#include "screens/encounters/WheelOfFortuneViewModel.h"
#include "screens/hud/InGameViewModel.h"
#include "screens/itemselection/ItemSelectionViewModel.h"
#include "screens/level/ContinueFromCheckpointViewModel.h"
#include "screens/level/LevelCompleteViewModel.h"
#include "screens/levelup/CharacterLevelUpViewModel.h"
#include "screens/menu/MenuScreens.h"
#include "screens/rewards/AwardItemViewModel.h"
#include "screens/rewards/AwardStoreItemViewModel.h"
#include "screens/skills/SkillSelectionViewModel.h"
#include "shell/GameController.h"
#include "shell/LevelController.h"
#include "shell/ui/HomeScreen.h"

namespace Quenzo {

bool HomeScreenUp() {
  auto* home = Service<HomeScreen>::Get();
  return home && home->HomeShown();
}

using namespace engine;

namespace {

// The HUD is up already: its name only asks that it is there.
bool HudShown() { return FindScreen<InGameViewModel>() != nullptr; }

// As the player's pause button does.
bool OpenPause() {
  auto* hud = FindScreen<InGameViewModel>();
  if (hud) hud->OnPressPauseButton();
  return hud != nullptr;
}

// As a quest lost does.
bool OpenFailed() {
  auto* flow = Service<FlowScreens>::Get();
  if (flow) flow->ShowQuestFailedScreen();
  return flow != nullptr;
}

// The level screens take the HUD's place.
template <class T>
bool InsteadOfHud() {
  // A missing HUD is no obstacle: the screen is still shown, and the answer depends on
  // ShowScreenOnTop alone.
  if (auto* hud = FindScreen<InGameViewModel>()) hud->Hide();
  return ShowScreenOnTop<T>();
}

// As an earned choice does: the pick goes to the game.
bool OpenSkillSelection() {
  auto* screen = SkillSelectionViewModel::PushToTop();
  if (!screen) return false;
  // The pick arrives later, when the controller may be gone, so the callback holds a Ref and tests
  // it instead of keeping a raw pointer.
  engine::Ref<GameController> controller(Service<GameController>::Get());
  screen->Show({}, nullptr, [controller](const std::shared_ptr<SkillConfig>& skill) {
    if (controller) controller->SkillSelected(skill);
  });
  return true;
}

// As a completed quest's level rise does, for the level the hero would reach.
bool OpenLevelUp() {
  auto* hud = FindScreen<InGameViewModel>();
  if (hud) hud->Hide();
  auto* screen = EnsureScreenOnTop<CharacterLevelUpViewModel>("CharacterLevelUpViewModel");
  if (!screen) return false;
  // The HUD can be destroyed while the level-up screen is open. The Ref is also empty when no HUD
  // was found, and the callback then does nothing.
  Ref<InGameViewModel> hudRef(hud);
  screen->Show(2, false, [hudRef] {
    if (hudRef) hudRef->Show();
  });
  return true;
}

bool OpenBossComplete() {
  if (!InsteadOfHud<OverworldBossCompleteViewModel>()) return false;
  // InsteadOfHud answers only true or false, so the screen is looked up again to have its quest
  // information shown.
  if (auto* screen = FindScreen<OverworldBossCompleteViewModel>()) screen->ShowQuestInfo();
  return true;
}

// The offer to go on from the first quest's checkpoint; closing it brings the HUD back.
bool OpenContinue() {
  auto* hud = FindScreen<InGameViewModel>();
  if (hud) hud->Hide();
  auto* popup = PushScreenToTop<ContinueFromCheckpointViewModel>();
  auto* quests = ConfigFinder::Instance() ? ConfigFinder::Instance()->AllQuestsConfig() : nullptr;
  // Calling front() on an empty list is undefined, so this check has to stay ahead of the Show
  // call below.
  if (!popup || !quests || quests->QuestConfigs.empty()) return false;
  Ref<InGameViewModel> hudRef(hud);
  popup->Show(quests->QuestConfigs.front(), [hudRef] {
    if (hudRef) hudRef->Show();
  });
  return true;
}

}  // namespace

// Filled once, on the first call. The registry is passed to RegisterScreenKinds as an argument
// because calling ScreenKinds() from there would re-enter the static's own initialisation, which
// is undefined.
ScreenKindRegistry& ScreenKinds() {
  static ScreenKindRegistry screens = [] {
    ScreenKindRegistry filled("ScreenKinds");
    RegisterScreenKinds(filled);
    return filled;
  }();
  return screens;
}

// The order of these lines is the order ScreenNames reports, so the menu's names fall between
// ability-granted and skill-selection.
void RegisterScreenKinds(ScreenKindRegistry& screens) {
  screens.Add("hud", HudShown);
  screens.Add("pause", OpenPause);
  screens.Add("level-complete", InsteadOfHud<LevelCompleteViewModel>);
  screens.Add("failed", OpenFailed);
  screens.Add("continue", OpenContinue);
  screens.Add("boss-complete", OpenBossComplete);
  screens.Add("ability-granted", AbilityAssignViewModel::OpenWithFirstAbility);
  RegisterMenuScreenKinds(screens);
  screens.Add("skill-selection", OpenSkillSelection);
  screens.Add("level-up", OpenLevelUp);
  screens.Add("item-selection", ItemSelectionViewModel::OpenWithFirstEquipment);
  screens.Add("award", AwardStoreItemViewModel::OpenWithFirstStoreItem);
  screens.Add("award-item", AwardItemViewModel::OpenForShowing);
  screens.Add("wheel-of-fortune", WheelOfFortuneViewModel::OpenForShowing);
  screens.Add("devil-trade-offer", DevilTradeOfferViewModel::OpenForShowing);
  screens.Add("health-soup", MsMammetHealthViewModel::OpenForShowing);
  screens.Add("attack-soup", MsMammetAttackViewModel::OpenForShowing);
  screens.Add("skill-trader", MarketTraderSkillUpgradeViewModel::OpenForShowing);
  screens.Add("trader-exchange", MarketTraderExchangeResourceViewModel::OpenForShowing);
  screens.Add("orb-trader", OrbTraderViewModel::OpenForShowing);
}

std::vector<std::string> ScreenOpener::ScreenNames() { return ScreenKinds().Names(); }

void ScreenOpener::Start() {
  if (!_screen.empty()) StartRoutine(OpenRoutine());
}

// Polls once per frame with no time limit; if the awaited screen does not come up, the routine
// keeps waiting and nothing opens.
Routine ScreenOpener::OpenRoutine() {
  if (IsMenuScreen(_screen)) {
    // The home's screens open once the home shows.
    while (!Service<HomeScreen>::Exists() || !Service<HomeScreen>::Get()->HomeShown()) co_await NextFrame();
    for (int i = 0; i < cFramesAfterHud; ++i) co_await NextFrame();
    Open(_screen);
    co_return;
  }
  // The HUD up and, in a quest, its level built: before that the level screens would read
  // no quest and show a one-level quest with nothing scored.
  while (true) {
    auto* hud = FindScreen<InGameViewModel>();
    auto* levels = Service<LevelController>::Get();
    // Without a level controller there is no level to wait for, so this counts as ready. With one,
    // a missing active level or one still loading keeps the routine waiting.
    const bool levelReady = !levels || (levels->ActiveLevel() && !levels->IsLoading());
    // The HUD is built inactive, so finding it is not enough; it must also have been shown.
    if (hud && hud->gameObject().activeSelf() && levelReady) break;
    co_await NextFrame();
  }
  for (int i = 0; i < cFramesAfterHud; ++i) co_await NextFrame();
  Open(_screen);
}

// False has two sources: an unknown name, which is logged here, and an opener that could not show
// its screen, whose answer is passed on without a log.
bool ScreenOpener::Open(const std::string& name) {
  const auto* open = ScreenKinds().Find(name);
  if (!open) {
    Log::Error("[ScreenOpener] No screen named '" + name + "'");
    return false;
  }
  return (*open)();
}

void OpenScreenAfterHud(const std::string& name) {
  if (name.empty()) return;
  auto* opener = GameObject::Create("ScreenOpener")->AddComponent<ScreenOpener>();
  // Start reads the name and does nothing when it is empty, so the name has to be set before Start
  // runs.
  opener->SetScreen(name);
}

}  // namespace Quenzo

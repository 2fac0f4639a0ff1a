/*
 * Builds the battle canvas and its screens and returns plain pointers to them in a BattleScreens.
 * Bars, hit numbers, speech bubbles and praise texts become direct children of the canvas. The
 * stacked screens go onto a view stack, which is either the UI service's or one made under the
 * canvas, and they start hidden apart from the bar screen. A MainViewStackSlot on the stack's
 * object registers that stack as Service<ViewStack> and withdraws it when destroyed.
 */
#include "screens/BattleScreens.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "screens/hud/AdvancedHealthBarUI.h"
#include "screens/hud/BallRecall.h"
#include "screens/hud/BallWidgets.h"
#include "screens/hud/BattleBanners.h"
#include "screens/hud/BattleBar.h"
#include "screens/hud/BattleBarTutorialLink.h"
#include "screens/hud/HealthBarUIManager.h"
#include "screens/hud/HitPointUIManager.h"
#include "screens/hud/InGameViewModel.h"
#include "screens/hud/SpeechBubbles.h"
#include "screens/itemselection/ItemSelectionViewModel.h"
#include "screens/level/ContinueFromCheckpointViewModel.h"
#include "screens/level/FailedViewModel.h"
#include "screens/level/LevelCompleteNewMetaViewModel.h"
#include "screens/level/LevelCompleteViewModel.h"
#include "screens/level/PauseViewModel.h"
#include "screens/rewards/AwardItemViewModel.h"
#include "screens/rewards/AwardStoreItemViewModel.h"
#include "shell/ui/UIService.h"

namespace Quenzo {

using namespace engine;

// Covers an object deleted without a prior OnDestroy call. If OnDestroy has already run, _stack is
// null and this second pass does nothing.
MainViewStackSlot::~MainViewStackSlot() { OnDestroy(); }

// The ViewStack must already be on the same object when this runs; without one _stack stays null
// and nothing is registered.
void MainViewStackSlot::Awake() {
  _stack = GetComponent<ViewStack>();
  // The newest stack wins: a scene built again registers before the old one is gone.
  if (_stack) Service<ViewStack>::Register(_stack, true);
}

void MainViewStackSlot::OnDestroy() {
  if (_stack) Service<ViewStack>::Unregister(_stack);
  _stack = nullptr;
}

namespace {

// Adds a T on its own object under the stack, stretched to fill it. The object is deactivated
// before the push, so the stack receives a screen that is already hidden.
template <class T>
T* Screen(ViewStack& stack, const char* name) {
  auto* go = GameObject::Create(name, &stack.transform());
  go->AddComponent<RectTransform>()->Stretch();
  auto* screen = go->AddComponent<T>();
  go->SetActive(false);
  stack.PushViewModel(screen);
  return screen;
}

}  // namespace

// Each call makes a new canvas and pushes a new set of screens. The returned pointers own nothing
// and go stale once the objects under the canvas or the stack are destroyed.
BattleScreens BuildBattleScreens() {
  BattleScreens s;
  s.canvas = GameObject::Create("BattleCanvas");
  s.canvas->AddComponent<RectTransform>();
  s.canvas->AddComponent<Canvas>()->sortingOrder = 10;
  // The enemies' bars, then the hit numbers over them, sit under the player's bar and the
  // screens.
  auto* healthBars = GameObject::Create("HealthBarUIManager", &s.canvas->transform());
  healthBars->AddComponent<RectTransform>()->Stretch();
  healthBars->AddComponent<HealthBarUIManager>();
  auto* hitPoints = GameObject::Create("HitPointUIManager", &s.canvas->transform());
  hitPoints->AddComponent<RectTransform>()->Stretch();
  hitPoints->AddComponent<HitPointUIManager>();
  auto* health = GameObject::Create("PlayerHealthBar", &s.canvas->transform());
  health->AddComponent<RectTransform>();
  s.healthBar = health->AddComponent<AdvancedHealthBarUI>();
  auto* bubbles = GameObject::Create("SpeachBubbleUIManager", &s.canvas->transform());
  bubbles->AddComponent<RectTransform>()->Stretch();
  s.speechBubbles = bubbles->AddComponent<SpeachBubbleUIManager>();
  // Ready for whoever praises a shot; nothing of the battle flow shows them yet.
  auto* praise = GameObject::Create("IncentiveTextManager", &s.canvas->transform());
  praise->AddComponent<RectTransform>()->Stretch();
  s.incentives = praise->AddComponent<IncentiveTextManager>();

  // The screens join the UI service's main stack when the scene has one.
  auto* ui = Service<UIService>::Get();
  if (ui && ui->ViewStack()) {
    s.stack = ui->ViewStack();
    // The service's stack may already carry a slot, and a second one would withdraw the same
    // registration twice. In this branch the screens hang under that stack's object, not under
    // s.canvas.
    if (!s.stack->GetComponent<MainViewStackSlot>()) s.stack->gameObject().AddComponent<MainViewStackSlot>();
  } else {
    auto* stackGo = GameObject::Create("ViewStack", &s.canvas->transform());
    stackGo->AddComponent<RectTransform>()->Stretch();
    s.stack = stackGo->AddComponent<ViewStack>();
    // Added after the ViewStack, because the slot looks for the stack on its own object.
    stackGo->AddComponent<MainViewStackSlot>();
  }

  s.hud = Screen<InGameViewModel>(*s.stack, "InGameViewModel");
  s.battleBar = Screen<BattleBarViewModel>(*s.stack, "BattleBarViewModel");
  s.recall = Screen<ReturnBallsViewModel>(*s.stack, "ReturnBallsViewModel");
  s.pause = Screen<PauseViewModel>(*s.stack, "PauseViewModel");
  s.levelComplete = Screen<LevelCompleteViewModel>(*s.stack, "LevelCompleteViewModel");
  s.levelCompleteNewMeta = Screen<LevelCompleteNewMetaViewModel>(*s.stack, "LevelCompleteNewMetaViewModel");
  s.levelCompleteV2 = Screen<LevelCompleteV2ViewModel>(*s.stack, "LevelCompleteV2ViewModel");
  s.failed = Screen<FailedViewModel>(*s.stack, "FailedViewModel");
  s.continueFromCheckpoint = Screen<ContinueFromCheckpointViewModel>(*s.stack, "ContinueFromCheckpointViewModel");
  s.bossComplete = Screen<OverworldBossCompleteViewModel>(*s.stack, "OverworldBossCompleteViewModel");
  s.ownedProjectiles = Screen<OwnedProjectileViewModel>(*s.stack, "OwnedProjectileViewModel");
  // The chests' screens: an item choice and a store award.
  s.itemSelection = Screen<ItemSelectionViewModel>(*s.stack, "ItemSelectionViewModel");
  s.awardStoreItems = Screen<AwardStoreItemViewModel>(*s.stack, "AwardStoreItemViewModel");
  // BattleScreens has no field for this screen, so its pointer is dropped and the stack is what
  // still holds it.
  Screen<AwardItemViewModel>(*s.stack, "AwardItemViewModel");
  // The bar screen stays active: its bar shows and hides itself.
  s.battleBar->gameObject().SetActive(true);
  s.battleBar->GetBattleBar().Init();
  // The bar is handed over only after AddComponent returns, so the link cannot read _battleBar in
  // its constructor.
  s.battleBar->gameObject().AddComponent<BattleBarTutorialLink>()->_battleBar = &s.battleBar->GetBattleBar();
  return s;
}

}  // namespace Quenzo

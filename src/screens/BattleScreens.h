#pragma once
#include "engine/core/GameObject.h"
#include "foundation/Service.h"
#include "shell/ui/ViewStack.h"

namespace Quenzo {

class AdvancedHealthBarUI;
class AwardStoreItemViewModel;
class BattleBarViewModel;
class ContinueFromCheckpointViewModel;
class OverworldBossCompleteViewModel;
class OwnedProjectileViewModel;
class SpeachBubbleUIManager;
class IncentiveTextManager;
class FailedViewModel;
class InGameViewModel;
class ItemSelectionViewModel;
class LevelCompleteNewMetaViewModel;
class LevelCompleteV2ViewModel;
class LevelCompleteViewModel;
class PauseViewModel;
class ReturnBallsViewModel;

// Holds the main view stack's service slot while it lives.
class MainViewStackSlot : public engine::Component {
 public:
  ~MainViewStackSlot() override;
  void Awake() override;
  void OnDestroy() override;

 private:
  ViewStack* _stack = nullptr;
};

// The battle and level-end screens under one canvas, registered on a view stack, each hidden
// until the game shows it (the HUD included).
struct BattleScreens {
  engine::GameObject* canvas = nullptr;
  ViewStack* stack = nullptr;
  InGameViewModel* hud = nullptr;
  BattleBarViewModel* battleBar = nullptr;
  ReturnBallsViewModel* recall = nullptr;
  PauseViewModel* pause = nullptr;
  LevelCompleteViewModel* levelComplete = nullptr;
  LevelCompleteNewMetaViewModel* levelCompleteNewMeta = nullptr;
  LevelCompleteV2ViewModel* levelCompleteV2 = nullptr;
  FailedViewModel* failed = nullptr;
  ContinueFromCheckpointViewModel* continueFromCheckpoint = nullptr;
  OverworldBossCompleteViewModel* bossComplete = nullptr;
  OwnedProjectileViewModel* ownedProjectiles = nullptr;
  ItemSelectionViewModel* itemSelection = nullptr;
  AwardStoreItemViewModel* awardStoreItems = nullptr;
  AdvancedHealthBarUI* healthBar = nullptr;
  SpeachBubbleUIManager* speechBubbles = nullptr;
  IncentiveTextManager* incentives = nullptr;
};

// A new canvas with the screens; its stack becomes the main view stack unless one is set.
BattleScreens BuildBattleScreens();

}  // namespace Quenzo

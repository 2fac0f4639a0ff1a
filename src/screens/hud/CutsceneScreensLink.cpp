/*
 * Polls each frame until the cutscene manager and both of its cutscenes exist, then gives each
 * cutscene its set of callbacks once and stays idle from then on. The callbacks look up the HUD,
 * sound, game and player services when they run, so a service that is absent at that moment makes
 * its step do nothing.
 */
#include "screens/hud/CutsceneScreensLink.h"

#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/render/CameraShake.h"
#include "foundation/Service.h"
#include "level/sections/BoardEnemy.h"
#include "progression/CharacterMovementOverrideRoutines.h"
#include "progression/CutsceneBossKilled.h"
#include "progression/CutsceneManager.h"
#include "progression/CutsceneMiniBossEnter.h"
#include "screens/Screens.h"
#include "screens/hud/BattleBanners.h"
#include "screens/hud/InGameViewModel.h"
#include "shell/GameController.h"
#include "shell/presentation/SoundController.h"

namespace Quenzo {

using namespace engine;

namespace {

InGameViewModel* Hud() { return FindScreen<InGameViewModel>(); }

void TimeScaleToOne() {
  if (auto* controller = Service<GameController>::Get()) controller->SetTimeScaleInstant(1);
}

}  // namespace

void CutsceneScreensLink::Update() {
  if (_linked) return;
  auto* manager = Service<CutsceneManager>::Get();
  // Both cutscenes must be there before anything is linked, so the flag never marks a half-done
  // link; until then the check repeats next frame.
  if (!manager || !manager->GetCutsceneBossKilled() || !manager->GetCutsceneMiniBossEnter()) return;
  _linked = true;
  CutsceneBossKilled::Steps boss;
  boss.playLevelUpTheme = [] {
    if (auto* sounds = Service<SoundController>::Get()) {
      sounds->FadeOutThemeSong(1);
      sounds->PlayLevelUpThemeSong();
    }
  };
  boss.timeScaleToOne = TimeScaleToOne;
  boss.showBossDefeated = [](float seconds) {
    if (auto* hud = Hud()) hud->GetBossDefeatedUI().Show(seconds);
  };
  boss.fadeBody = [](BoardEnemy& enemy) { enemy.FadeAwayBody(); };
  manager->GetCutsceneBossKilled()->SetSteps(std::move(boss));

  CutsceneMiniBossEnter::Steps entrance;
  entrance.timeScaleToOne = TimeScaleToOne;
  entrance.holdCharacter = [](bool held) {
    auto* players = Service<PlayerController>::Get();
    Character* hero = players ? players->Character() : nullptr;
    if (!hero) return;
    // The game's own run to the battle, held meanwhile, goes on with the character.
    const auto* run = hero->GetComponent<CharacterMovementOverrideRoutines>();
    // A hold always wins over the run. On release with the run still under way the override stays
    // on as Running; on release without one, both terms are false and the override ends.
    const bool running = !held && run && run->MovingTowardsDestination();
    hero->SetCharacterMovementOverride(held || running,
                                       held ? CharacterMovementType::None : CharacterMovementType::Running);
  };
  entrance.sendGraphEvent = [](BoardEnemy& enemy, const char* event) { enemy.SendGraphEvent(event); };
  entrance.showEnemyIncoming = [](const std::string& name, float seconds) {
    if (auto* hud = Hud()) hud->GetEnemyIncomingUI().Show(name, seconds);
  };
  entrance.shakeCamera = [] { CameraShake::ShakeAllCameras(); };
  manager->GetCutsceneMiniBossEnter()->SetSteps(std::move(entrance));
}

}  // namespace Quenzo

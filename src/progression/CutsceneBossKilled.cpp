/*
 * Plays the boss's defeat as a timed coroutine over optional steps. PlayCutscene stores the boss,
 * the callback and the current quest, pays the rewards at once outside the new meta, then starts
 * the routine. The routine only shows those rewards dropping, so cutting it short costs the player
 * nothing. At its end the object is hidden and onComplete runs.
 */
#include "progression/CutsceneBossKilled.h"

#include <fmt/format.h>

#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/QuestConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/Service.h"
#include "level/objects/Dropper.h"
#include "level/objects/PlayerResources.h"
#include "level/sections/BoardEnemy.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"

namespace Quenzo {

using namespace engine;

namespace {

// Without a game config this is false, so the classic rewards are paid.
bool NewMeta() {
  GameConfig* game = ConfigFinder::Game();
  return game && game->NewMetaMode();
}

}  // namespace

const QuestConfig* CutsceneBossKilled::RewardingQuest() {
  auto* service = Service<ProgressionService>::Get();
  auto* progression = service ? service->QuestProgression() : nullptr;
  return progression ? progression->GetCurrentQuestConfig() : nullptr;
}

float CutsceneBossKilled::TimeSinceCutsceneStart() const {
  return static_cast<float>(Time::time() - _timeOfCutsceneStart);
}

std::optional<Vector3> CutsceneBossKilled::CameraTarget() const {
  if (!_isPlaying || !_enemyBoss || TimeSinceCutsceneStart() < cBattleCameraSeconds) return std::nullopt;
  return _enemyBoss->transform().position() + Vector3(0, 1, 0);
}

void CutsceneBossKilled::PlayCutscene(BoardEnemy& boss, std::function<void()> onComplete) {
  _isPlaying = true;
  _enemyBoss = &boss;
  _onComplete = std::move(onComplete);
  _timeOfCutsceneStart = Time::time();
  // Read once, so that the rewards paid now and those shown falling seconds later come from the
  // same quest.
  _quest = RewardingQuest();
  if (_steps.playLevelUpTheme) _steps.playLevelUpTheme();
  if (_steps.timeScaleToOne) _steps.timeScaleToOne();
  gameObject().SetActive(true);
  Log::Info(fmt::format("[CutsceneBossKilled] The boss '{0}' is beaten", boss.gameObject().name()));
  if (!NewMeta()) PayRewards();
  StartRoutine(CutsceneRoutine());
}

void CutsceneBossKilled::PayRewards() {
  auto* bag = Service<PlayerResources>::Get();
  if (!_quest || !bag) return;
  // Collected one unit at a time; an entry without a resource or with a count of zero adds
  // nothing.
  for (const auto& [resource, count] : _quest->Rewards)
    for (int i = 0; resource && i < count; ++i) bag->CollectResourceInstant(resource, true);
}

// onComplete is not called on this way out.
void CutsceneBossKilled::StopCutscene() {
  _isPlaying = false;
  StopAllRoutines();
  gameObject().SetActive(false);
}

Routine CutsceneBossKilled::CutsceneRoutine() {
  co_await WaitForSeconds(1);
  if (_steps.showBossDefeated) _steps.showBossDefeated(2);
  co_await WaitForSeconds(3);
  if (_steps.fadeBody && _enemyBoss) _steps.fadeBody(*_enemyBoss);
  if (!NewMeta() && _quest) {
    auto* dropper = Service<Dropper>::Get();
    for (const auto& [resource, count] : _quest->Rewards) {
      // The boss is checked again after every wait, since it may be gone by then; the drops are
      // then skipped but the timing stays.
      if (resource && dropper && _enemyBoss)
        dropper->SpawnAndDropWorldResourceFromEnemy(_enemyBoss->transform(), resource, count, false, 3);
      co_await WaitForSeconds(0.1f);
    }
  }
  if (_steps.tryAppRating) _steps.tryAppRating();
  // With three rewards the classic run takes 1 + 3 + 0.3 + 3 = 7.3 seconds, the new meta 4.5.
  co_await WaitForSeconds(NewMeta() ? 0.5f : 3.0f);
  gameObject().SetActive(false);
  _isPlaying = false;
  // Moved to a local first, so a callback that starts another cutscene can set _onComplete anew
  // while it runs.
  if (auto done = std::move(_onComplete)) done();
}

}  // namespace Quenzo

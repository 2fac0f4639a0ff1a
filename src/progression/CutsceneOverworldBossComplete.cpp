/*
 * Shows the boss-complete panel, opens the chest, pays the reward and loads the next quest's
 * overworld behind clouds, all in one coroutine. PayBossReward guards the payment with a mark per
 * quest in the player's claimed rewards, so the cutscene can be replayed without paying twice.
 * Screens and loading are optional steps; the payment needs the grants service, the player data
 * and the spawnables config.
 */
#include "progression/CutsceneOverworldBossComplete.h"

#include "combat/RewardGrants.h"
#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/QuestConfig.h"
#include "config/ResourceQuantityData.h"
#include "data/ClientPlayerData.h"
#include "data/SaveRecords.h"
#include "economy/GrantCommit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/Service.h"
#include "progression/ProgressionService.h"

namespace Quenzo {

// The key lives in the save: quest "a" gives "a-boss-complete". With another suffix, quests
// already paid would count as unpaid.
std::string CutsceneOverworldBossComplete::RewardKey(const std::string& questId) { return questId + "-boss-complete"; }

bool CutsceneOverworldBossComplete::PayBossReward(const std::string& questId, ClientServerShared::TextSet& claimed,
                                                  RewardGrants& grants, std::shared_ptr<ResourceConfig> rune,
                                                  std::shared_ptr<ResourceConfig> gem) {
  const std::string key = RewardKey(questId);
  // Checked before anything is granted, so a repeated call changes neither balances nor marks.
  if (claimed.Contains(key)) {
    engine::Log::Info("[CutsceneOverworldBossComplete] The boss reward of '" + questId + "' was paid already");
    return false;
  }
  // Balances and the mark reach the disk in the one write the batch ends with.
  GrantCommits::Batch batch;
  grants.ProcessItem({std::move(rune), cBossRewardSoftCurrency}, true);
  grants.ProcessItem({std::move(gem), cBossRewardHardCurrency}, true);
  claimed.Add(key);
  // Requested while the batch is still open, so the write waits until the batch ends on return.
  GrantCommits::Request();
  return true;
}

float CutsceneOverworldBossComplete::TimeSinceCutsceneStart() const {
  return static_cast<float>(engine::Time::time() - _timeOfCutsceneStart);
}

void CutsceneOverworldBossComplete::PlayCutscene(const QuestConfig& quest, std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  _isPlaying = true;
  _timeOfCutsceneStart = engine::Time::time();
  gameObject().SetActive(true);
  // The routine takes its own copy of the ID, since it runs on long after this call and must not
  // depend on the quest reference.
  StartRoutine(CutsceneRoutine(quest.ID));
}

engine::Routine CutsceneOverworldBossComplete::CutsceneRoutine(std::string questId) {
  auto step = [](const std::function<void(bool)>& f, bool shown) {
    if (f) f(shown);
  };
  step(_steps.showLoadoutAndQuestInfo, false);
  step(_steps.showBossCompleteScreen, true);
  step(_steps.showQuestInfo, false);
  co_await engine::WaitForSeconds(0.5f);
  step(_steps.showQuestInfo, true);
  co_await engine::WaitForSeconds(0.5f);
  if (_steps.openChest) _steps.openChest();
  auto* service = Service<ProgressionService>::Get();
  auto* data = service ? service->PlayerData() : nullptr;
  auto* finder = ConfigFinder::Instance();
  auto* spawnables = finder ? finder->AllSpawnablesConfig() : nullptr;
  // Paid one second in, before the long waits, so quitting later in the cutscene does not lose the
  // reward. If something needed is missing, no mark is set and the cutscene goes on.
  if (auto* grants = Service<RewardGrants>::Get(); grants && data && spawnables)
    PayBossReward(questId, data->PlayerGeneralData()->ClaimedLevelRewards, *grants, spawnables->RuneResourceConfig,
                  spawnables->GemResourceConfig);
  else
    engine::Log::Error("[CutsceneOverworldBossComplete] No purse or save to pay the boss reward into");
  co_await engine::WaitForSeconds(4);
  step(_steps.showBossCompleteScreen, false);
  step(_steps.cloudTransition, true);
  co_await engine::WaitForSeconds(1.5f);
  // The clouds stay closed until loading has finished, however long it takes.
  if (_steps.loadNextQuest) co_await _steps.loadNextQuest();
  step(_steps.cloudTransition, false);
  step(_steps.showLoadoutAndQuestInfo, true);
  co_await engine::WaitForSeconds(0.75f);
  _isPlaying = false;
  if (auto done = std::move(_onComplete)) done();
}

}  // namespace Quenzo

/*
 * Builds the list of rewards to show on the quest track and carries out claims on it. `Fill` asks
 * `LevelRewardProgress` which numbers can be claimed, and `Make` attaches the store items, read
 * from the level data or built from the checkpoint's resources. `Claim` checks the entry again,
 * grants through `StoreService` and sets the claim mark inside one batch. `ClaimAll` feeds the
 * claimable entries of `Fill` back into `Claim`. The mode flag picks the level or the checkpoint
 * variant of these steps.
 */
#include "economy/LevelRewardTrack.h"

#include "config/AllQuestsConfig.h"
#include "config/ConfigFinder.h"
#include "config/QuestConfig.h"
#include "config/QuestLevelData.h"
#include "config/ResourceConfig.h"
#include "economy/GrantCommit.h"
#include "economy/StoreService.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"

namespace Quenzo {

using engine::Log;

namespace {
const AllQuestsConfig* Quests() {
  auto* finder = ConfigFinder::Instance();
  return finder ? finder->AllQuestsConfig() : nullptr;
}
}  // namespace

// Empty when the quest has no data for the level or no store configuration is at hand. An id the
// configuration lacks is logged by the lookup and left out, so the result can be shorter than the
// list of ids.
std::vector<std::shared_ptr<StoreItemConfig>> LevelRewardTrack::LevelRewards(const QuestConfig& quest, int level) {
  std::vector<std::shared_ptr<StoreItemConfig>> rewards;
  const QuestLevelData* data = quest.GetLevelDataForLevel(level);
  auto* store = Service<StoreService>::Get();
  const StoreConfig* config = store ? store->Config() : nullptr;
  if (!data || !config) return rewards;
  for (const auto& id : data->LevelRewards)
    if (auto item = config->GetStoreItemConfigFromID(id)) rewards.push_back(item);
  return rewards;
}

std::vector<std::shared_ptr<StoreItemConfig>> LevelRewardTrack::CheckpointRewards(const QuestConfig& quest,
                                                                                  int checkpoint) {
  std::vector<std::shared_ptr<StoreItemConfig>> rewards;
  // Checkpoints count from 1 and the vector from 0: with 3 lists, checkpoint 3 reads index 2,
  // while 0 and 4 give an empty result.
  if (checkpoint < 1 || checkpoint > static_cast<int>(quest.LevelRewardsPerCheckpoint.size())) return rewards;
  for (const auto& reward : quest.LevelRewardsPerCheckpoint[checkpoint - 1]) {
    if (!reward.ResourceConfig) continue;
    auto item = std::make_shared<StoreItemConfig>();
    const auto& resource = *reward.ResourceConfig;
    // The category decides how `StoreService` grants the item. Currency is tested before the
    // resource type, so an SC or HC resource is treated as money whatever its type says.
    if (resource.CurrencyType == CurrencyType::SC)
      item->StoreItemCategory = StoreItemCategory::SCItem;
    else if (resource.CurrencyType == CurrencyType::HC)
      item->StoreItemCategory = StoreItemCategory::HCItem;
    else if (resource.ResourceConfigType == ResourceConfig::ResourceType::Ability)
      item->StoreItemCategory = StoreItemCategory::Ability;
    else
      item->StoreItemCategory = StoreItemCategory::Resource;
    item->ResourceQuantityData = reward;
    item->StoreItemUniqueID = resource.UniqueID;
    item->StoreItemSprite = resource.Sprite;
    item->StoreItemTitle = resource.ResourceTitle;
    rewards.push_back(item);
  }
  return rewards;
}

// `quest` is dereferenced here, so callers pass one they have checked.
LevelRewardTrack::Entry LevelRewardTrack::Make(const QuestConfig* quest, int number, bool claimable) const {
  Entry entry{quest, number, claimable, {}};
  entry.Rewards = _checkpointMode ? CheckpointRewards(*quest, number) : LevelRewards(*quest, number);
  return entry;
}

std::vector<LevelRewardTrack::Entry> LevelRewardTrack::Fill() const {
  std::vector<Entry> entries;
  auto* progress = Service<LevelRewardProgress>::Get();
  const auto* quests = Quests();
  if (!progress || !quests) return entries;
  auto count = [&](const QuestConfig& quest) {
    return _checkpointMode ? quest.TotalCheckpointsInQuest() : quest.TotalLevelsInQuest();
  };
  // 1. Every claimable reward, in catalogue order.
  for (const auto& quest : quests->QuestConfigs) {
    if (!quest) continue;
    if (_checkpointMode && quest->LevelRewardsPerCheckpoint.empty()) continue;
    for (int n = 1; n <= count(*quest); ++n) {
      const bool claimable = _checkpointMode ? progress->CanClaimRewardForCheckpoint(quest.get(), n)
                                             : progress->CanClaimRewardForLevel(quest.get(), n);
      if (claimable) entries.push_back(Make(quest.get(), n, true));
    }
  }
  // 2. What comes next: the next quest's unreached rewards, then the quests after it.
  const QuestConfig* next = progress->NextQuestConfig();
  if (!next) return entries;
  // The size is tested before an entry is added, so upcoming rewards can bring the list to 4: from
  // 2 claimable entries it takes two more and stops. With 4 or more claimable ones nothing is
  // added.
  for (int n = 1; n <= count(*next) && entries.size() <= 3; ++n) {
    const bool reached = _checkpointMode ? progress->HasPlayerReachedQuestCheckpoint(next, n)
                                         : progress->HasPlayerReachedQuestLevel(next, n);
    if (!reached && !(_checkpointMode && next->LevelRewardsPerCheckpoint.empty()))
      entries.push_back(Make(next, n, false));
  }
  const int index = quests->GetQuestIndexFromConfig(next);
  // Checkpoint mode looks up to three quests ahead, level mode one; a missing quest ends the
  // search.
  for (int after = 1; after <= (_checkpointMode ? 3 : 1) && entries.size() <= 3; ++after) {
    const QuestConfig* later = quests->GetQuestConfigFromIndex(index + after);
    if (!later) break;
    for (int n = 1; n <= count(*later) && entries.size() <= 3; ++n) entries.push_back(Make(later, n, false));
  }
  return entries;
}

bool LevelRewardTrack::Claim(const Entry& entry) const {
  auto* progress = Service<LevelRewardProgress>::Get();
  auto* store = Service<StoreService>::Get();
  if (!progress || !store || !entry.Quest || entry.Rewards.empty()) return false;
  // Asked again at the claim: a reward listed before may have been claimed since.
  const bool claimable = _checkpointMode ? progress->CanClaimRewardForCheckpoint(entry.Quest, entry.Number)
                                         : progress->CanClaimRewardForLevel(entry.Quest, entry.Number);
  if (!claimable) {
    Log::Error("[LevelRewardTrack] The reward of quest '" + entry.Quest->ID + "' " +
               (_checkpointMode ? "checkpoint " : "level ") + std::to_string(entry.Number) + " is not claimable");
    return false;
  }
  // The goods and the claim mark go down in one commit: a quit between them cannot lose
  // the reward or let it be claimed twice.
  GrantCommits::Batch batch;
  // `ProcessItems` opens its own batch, which is nested in this one, so its requests wait until
  // the claim mark is set too.
  store->ProcessItems(entry.Rewards, false, 1);
  if (_checkpointMode)
    progress->SetCheckpointRewardClaimed(entry.Quest, entry.Number);
  else
    progress->SetLevelRewardClaimed(entry.Quest, entry.Number);
  GrantCommits::Request();
  return true;
}

int LevelRewardTrack::ClaimAll() const {
  int claimed = 0;
  // `Fill` returns its own list, so claims that change the progress do not disturb the loop.
  for (const auto& entry : Fill())
    if (entry.Claimable && Claim(entry)) ++claimed;
  return claimed;
}

}  // namespace Quenzo

/*
 * Carries a quest from start or resume through battles and levels to completion, failure or
 * abandonment, and answers questions about levels, stars and rewards from the same records. Most
 * of the state lives in the save records reached through the links, so a change is visible there
 * at once, while running points, broken bricks and awarded resources are tallied in the object and
 * copied or handed over at set moments. A progress record must be in place before a battle or
 * level can be completed. Two switches read from the game config choose between per-quest and
 * numbered progression, and between level and checkpoint rewards.
 */
#include "progression/QuestProgression.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "analytics/AnalyticsService.h"
#include "config/AllQuestsConfig.h"
#include "config/GameConfig.h"
#include "config/QuestConfig.h"
#include "config/QuestLevelData.h"
#include "config/ResourceConfig.h"
#include "data/ClientPlayerData.h"
#include "engine/core/Log.h"
#include "progression/PlayedLevel.h"

namespace Quenzo {

using namespace ClientServerShared;
using engine::Log;

namespace {
// Levels in these keys count from 1, so level 3 of quest "q" is "q-3". KeyMovedUp takes this form
// apart again, so the two have to change together.
std::string StarsKey(const std::string& questId, int level) { return fmt::format("{0}-{1}", questId, level); }
}  // namespace

// The record accessors below dereference this pointer, so construction stops here without it.
QuestProgression::QuestProgression(Links links) : _links(std::move(links)) {
  if (!_links.playerData) throw std::logic_error("QuestProgression needs the player's data");
}

// These three return references into the save records themselves, even from const methods, so a
// write through them needs no copying back. Each record must exist by the time it is asked for.
PlayerGeneralData& QuestProgression::General() const { return *_links.playerData->PlayerGeneralData(); }
PlayerActiveQuestData& QuestProgression::ActiveQuest() const { return *_links.playerData->PlayerActiveQuestData(); }
PlayerQuestHistoryData& QuestProgression::History() const { return *_links.playerData->PlayerQuestHistoryData(); }
// Null when there is no link or the link has no quests to give; callers treat that as an empty
// quest list.
AllQuestsConfig* QuestProgression::Quests() const { return _links.quests ? _links.quests() : nullptr; }

// Asked afresh on each call, so the answer follows the config. Without a game config it is false,
// which selects the flow that records finished quests in the history.
bool QuestProgression::NewMetaMode() const {
  auto* game = _links.game ? _links.game() : nullptr;
  return game && game->NewMetaMode();
}

bool QuestProgression::CheckpointSystemAB() const {
  auto* game = _links.game ? _links.game() : nullptr;
  return game && game->CheckpointSystemAB();
}

void QuestProgression::Init() { CalculateFurthestQuestIndex(); }

// The result is one past the highest completed position in config order, not a count of completed
// quests: with positions 0 and 2 complete it is 3, and the gap at 1 is passed over. With nothing
// complete it is 0. NextQuestConfig uses the number directly as an index.
void QuestProgression::CalculateFurthestQuestIndex() {
  Log::Info("Calculating furthest quest index...");
  int furthest = 0;
  // Asked before the player's data is read there is no history yet: nothing is complete.
  const auto* record = _links.playerData ? _links.playerData->PlayerQuestHistoryData().get() : nullptr;
  if (auto* quests = Quests(); quests && record) {
    const auto& history = record->QuestHistory;
    for (size_t i = 0; i < quests->QuestConfigs.size(); ++i) {
      const auto& quest = quests->QuestConfigs[i];
      if (quest && history.count(quest->ID) > 0) furthest = static_cast<int>(i) + 1;
    }
  }
  _furthestQuestCompleteNumber = furthest;
  Log::Info(fmt::format(" > Calculated as '{0}'", furthest));
}

// Makes the running progress and the quest's history entry point at one star table, so stars won
// in a replay show in the history at once and earlier bests are there to compare with. A quest
// without a history entry keeps the progress's own table. QuestID must be set first, since the
// lookup goes by it.
void QuestProgression::ShareStarsWithHistory(QuestProgressData& progress) const {
  auto& history = History().QuestHistory;
  auto it = history.find(progress.QuestID.value_or(""));
  if (it != history.end() && it->second) {
    // The table is created on the history side before it is shared; otherwise the progress would
    // take over a null pointer and later grow a separate table.
    if (!it->second->LevelStars) it->second->LevelStars = std::make_shared<TextMap<int>>();
    progress.LevelStars = it->second->LevelStars;
  }
}

void QuestProgression::QuestStarted(const QuestConfig& quest) {
  auto progress = std::make_shared<QuestProgressData>();
  progress->QuestID = quest.ID;
  // Levels and battles count from 1; GetCurrentQuestLevelData reads 0 as no level.
  progress->CurrentLevel = 1;
  progress->CurrentBattle = 1;
  ShareStarsWithHistory(*progress);
  ActiveQuest().QuestProgressData = progress;
  General().InQuest = true;
  General().LastStartedQuestID = quest.ID;
  _currentQuestLevelPoints = 0;
  _bricksBrokenFromQuest = 0;
  AnalyticsService::TrackQuestBegin(quest.ID);
}

// Null is accepted and leaves no quest progress. For a quest already in the history, the passed
// record's own star table is replaced by the shared one.
void QuestProgression::SetQuestProgressData(std::shared_ptr<QuestProgressData> progress) {
  if (progress) ShareStarsWithHistory(*progress);
  ActiveQuest().QuestProgressData = std::move(progress);
}

// Leaves QuestProgressData as it is, so the level number and stars carry over from one level to
// the next; the per-level tallies start again from zero.
void QuestProgression::QuestLevelStartedNewMeta(const QuestConfig& quest, int /*levelInQuest*/) {
  General().InQuest = true;
  General().LastStartedQuestID = quest.ID;
  _currentQuestLevelPoints = 0;
  _bricksBrokenFromQuest = 0;
  AnalyticsService::TrackQuestBegin(quest.ID);
}

// Rebuilds the progress from the caller's level and battle, and takes the brick count from the
// checkpoint.
void QuestProgression::QuestResumedFromCheckpoint(const QuestConfig& quest, const QuestCheckpointSnapshot& snapshot,
                                                  int currentLevel, int currentBattle,
                                                  const QuestGenerationData& generationData) {
  auto progress = std::make_shared<QuestProgressData>();
  progress->QuestID = quest.ID;
  progress->CurrentLevel = currentLevel;
  progress->CurrentBattle = currentBattle;
  progress->QuestGenerationData = generationData;
  ShareStarsWithHistory(*progress);
  General().InQuest = true;
  ActiveQuest().QuestProgressData = progress;
  // Both the saved and the running count are set, because QuestBattleComplete overwrites the saved
  // one with the running one: a running count left at 0 would turn a saved 40 into 0 after the
  // next battle.
  ActiveQuest().BricksBrokenInQuest = snapshot.BricksBroken;
  _bricksBrokenFromQuest = snapshot.BricksBroken;
  General().LastStartedQuestID = quest.ID;
  AnalyticsService::TrackQuestBegin(quest.ID);
}

void QuestProgression::QuestBattleComplete() {
  auto& active = ActiveQuest();
  if (!active.QuestProgressData) throw std::logic_error("QuestBattleComplete outside a quest");
  active.QuestProgressData->CurrentBattle += 1;
  active.QuestProgressData->BattlesCompleteInLevel += 1;
  active.BricksBrokenInQuest = _bricksBrokenFromQuest;
  // The tally covers the whole quest so far, so the saved table is rebuilt, not added to. With 2
  // gems after one battle and 3 after the next, adding would save 5 in place of 3.
  active.ResourceEarnedFromQuest.clear();
  for (const auto& [id, count] : _awardedResourceFromQuest) active.ResourceEarnedFromQuest[id] = count;
}

// The order of steps matters, because CurrentLevel moves on halfway through. Winning level 3 makes
// the reward of level 3 claimable, raises CurrentLevel to 4, and then files the stars under 4 - 1
// = 3.
void QuestProgression::QuestLevelComplete(const QuestConfig& levelQuest, const QuestGenerationData& generationData) {
  auto& active = ActiveQuest();
  auto& general = General();
  auto progress = active.QuestProgressData;
  if (!progress) throw std::logic_error("QuestLevelComplete outside a quest");
  if (progress->LevelSnapshot)
    progress->LevelSnapshot->Clear();
  else
    progress->LevelSnapshot = std::make_shared<LevelSnapshotData>();
  // With the checkpoint system on, rewards become claimable in SetCheckpointReachedForQuest
  // instead. A level whose reward was already claimed does not become claimable again when
  // replayed.
  if (!CheckpointSystemAB()) {
    const std::string key = levelQuest.QuestLevelKey(progress->CurrentLevel);
    if (!general.ClaimedLevelRewards.Contains(key)) general.ClaimableLevelRewards.Add(key);
  }
  progress->BattlesCompleteInLevel = 0;
  progress->CurrentLevel += 1;
  // Holds the level now open, not the one won: after winning level 3 it is at least 4. Taking the
  // maximum keeps a replay of a lower level from pulling it back.
  active.FurthestLevelReachedInCurrentQuest =
      std::max(active.FurthestLevelReachedInCurrentQuest, progress->CurrentLevel);
  progress->QuestGenerationData = generationData;

  const int wonLevel = progress->CurrentLevel - 1;
  if (const auto* levelData = levelQuest.GetLevelDataForLevel(wonLevel)) {
    const int stars = levelData->GetNumberOfStarsUnlockedFromScore(active.CurrentPointsThisLevelAttempt);
    if (!progress->LevelStars) progress->LevelStars = std::make_shared<TextMap<int>>();
    auto& table = *progress->LevelStars;
    const std::string key = StarsKey(levelQuest.ID, wonLevel);
    auto it = table.find(key);
    // Keeps the best result: with 2 stars stored, a win with 1 changes nothing and a win with 3
    // replaces it. A first win with 0 stars still gets an entry.
    if (it == table.end() || it->second < stars) table[key] = stars;
  }

  if (NewMetaMode()) {
    general.InQuest = false;
    general.CurrentQuestLevelNumber += 1;
    // Wins bring the reduction down in steps of 2 and stop at zero, for example 5, 3, 1, 0. A
    // value already below zero, as a failure can leave it, is not touched here.
    if (general.BallCardDiffucultyReduction > 0)
      general.BallCardDiffucultyReduction = std::max(0, general.BallCardDiffucultyReduction - 2);
  }
}

// The quest is looked up first, because clearing the active quest drops the InQuest flag and the
// progress record that the lookup depends on.
void QuestProgression::QuestComplete() {
  QuestConfig* quest = NewMetaMode() ? CurrentQuestConfigNewMeta() : GetCurrentQuestConfig();
  AnalyticsService::TrackQuestComplete(quest ? quest->ID : "");
  ResetCurrentQuestStats();
  auto& active = ActiveQuest();
  // In the new meta mode no history entry is written; finishing a quest shows as the higher
  // CurrentQuestNumber set at the end. Otherwise the entry must be made before the progress is
  // cleared, and it replaces one from an earlier run.
  if (!NewMetaMode() && active.QuestProgressData) {
    const auto& progress = *active.QuestProgressData;
    History().QuestHistory[progress.QuestID.value_or("")] = std::make_shared<CompletedQuestData>(progress);
  }
  // This value carries no quest id, so it is zeroed here; otherwise the next quest would seem to
  // have reached the levels of the finished one.
  active.FurthestLevelReachedInCurrentQuest = 0;
  SetQuestAsCurrentViewed(quest);
  // Has to follow the history entry above, since it reads the history to find the furthest
  // completed quest.
  CalculateFurthestQuestIndex();
  if (CheckpointSystemAB() && _furthestQuestCompleteNumber > 0 && quest)
    History().QuestCheckpointsReached.erase(quest->ID);
  ClearActiveQuestProgression();
  // Quest numbers count from 1, so raising the number selects the next config, whose levels begin
  // at 1 again.
  if (NewMetaMode()) {
    General().CurrentQuestNumber += 1;
    General().CurrentQuestLevelNumber = 1;
  }
}

// Empties the saved table of earned resources but not the running tally, which
// ClearActiveQuestProgression passes on and empties itself.
void QuestProgression::EmptyQuestSectionState() {
  auto& active = ActiveQuest();
  active.CompletedLevelSections.clear();
  active.LevelSectionData.clear();
  active.ResourceEarnedFromQuest.clear();
}

// The full reset, used on completion and, outside the new meta mode, also on failure and
// abandonment. It drops the progress record, so whatever is needed from it has to be read
// beforehand.
void QuestProgression::ClearActiveQuestProgression() {
  Log::Info("ClearQuestProgression called..");
  // The receiver gets the tally before it is emptied on the next line; in the opposite order it
  // would see no loot.
  if (_links.resourcesEarnedFromQuest) _links.resourcesEarnedFromQuest(_awardedResourceFromQuest);
  _awardedResourceFromQuest.clear();
  auto& active = ActiveQuest();
  General().InQuest = false;
  active.QuestProgressData = nullptr;
  active.NumberOfTimesRevivedDuringCurrentQuest = 0;
  active.BricksBrokenInQuest = 0;
  active.CurrentPointsThisLevelAttempt = 0;
  EmptyQuestSectionState();
  History().LevelData.clear();
  ResetCurrentQuestStats();
}

namespace {

// "{quest}-{n}" as "{quest}-{n + 1}"; other keys as they are.
std::string KeyMovedUp(const std::string& key, const std::string& questId) {
  // The dash belongs to the prefix, so quest "q1" matches "q1-3" and gives "q1-4", but does not
  // match "q10-3".
  const std::string prefix = questId + "-";
  if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) return key;
  const std::string number = key.substr(prefix.size());
  // What follows the prefix must be digits alone, which leaves "q-2-3", a key of quest "q-2",
  // untouched when quest "q" is moved. The limit of six digits keeps std::stoi and the added 1
  // within int.
  if (number.find_first_not_of("0123456789") != std::string::npos || number.size() > 6) return key;
  return StarsKey(questId, std::stoi(number) + 1);
}

// Builds a new set because renaming in place would run into neighbours: "q-0" becomes "q-1" while
// the old "q-1" still waits to become "q-2".
TextSet MovedUp(const TextSet& keys, const std::string& questId) {
  TextSet moved;
  for (const std::string& key : keys) moved.Add(KeyMovedUp(key, questId));
  return moved;
}

// The result is assigned into the existing table, not to a new pointer, so a history entry sharing
// that table sees the moved keys too.
void MoveStarsUp(TextMap<int>& stars, const std::string& questId) {
  TextMap<int> moved;
  for (const auto& [key, count] : stars) moved[KeyMovedUp(key, questId)] = count;
  stars = std::move(moved);
}

}  // namespace

// A key for level 0 marks a quest whose keys count from zero, because keys counted from 1 never
// contain it. Levels 0, 1, 2 become 1, 2, 3, after which the marker is gone and a second run
// leaves the quest alone. Returns the number of quests changed; without a quest list, that is 0.
int QuestProgression::RenumberLevelKeysCountedFromZero() {
  auto* quests = Quests();
  if (!quests) return 0;
  auto& general = General();
  auto& progress = ActiveQuest().QuestProgressData;
  int renumbered = 0;
  for (const auto& quest : quests->QuestConfigs) {
    if (!quest) continue;
    const std::string zero = quest->QuestLevelKey(0);
    const bool inStars = progress && progress->LevelStars && progress->LevelStars->count(zero) > 0;
    if (!general.ClaimableLevelRewards.Contains(zero) && !general.ClaimedLevelRewards.Contains(zero) && !inStars)
      continue;
    // A marker in one place moves the keys in all of them, so claimable rewards, claimed rewards
    // and stars keep naming the same levels.
    general.ClaimableLevelRewards = MovedUp(general.ClaimableLevelRewards, quest->ID);
    general.ClaimedLevelRewards = MovedUp(general.ClaimedLevelRewards, quest->ID);
    if (progress && progress->LevelStars) MoveStarsUp(*progress->LevelStars, quest->ID);
    Log::Info(fmt::format("[QuestProgression] Level keys of quest '{0}' now count from 1", quest->ID));
    ++renumbered;
  }
  return renumbered;
}

void QuestProgression::QuestAbandoned() {
  Log::Error("QuestAbandoned");
  QuestConfig* quest = GetCurrentQuestConfig();
  const auto* levelData = GetCurrentQuestLevelData();
  // Reported before anything is cleared, since the quest, level id and level number all come from
  // the active record.
  AnalyticsService::TrackQuestAbandoned(quest ? quest->ID : "", levelData ? levelData->ID : "", CurrentLevelInQuest());
  if (auto* quests = Quests(); quests && quest) General().QuestViewingIndex = quests->GetQuestIndexFromConfig(quest);
  if (!NewMetaMode()) {
    ClearActiveQuestProgression();
    return;
  }
  // In the new meta mode the progress record stays with its level number, so only the state of the
  // attempt is dropped: section data, the snapshot's contents, the InQuest flag and lost health.
  EmptyQuestSectionState();
  if (auto& progress = ActiveQuest().QuestProgressData; progress && progress->LevelSnapshot)
    progress->LevelSnapshot->Clear();
  General().InQuest = false;
  General().CharacterHealth = 100;
}

void QuestProgression::QuestFailed() {
  QuestConfig* quest = GetCurrentQuestConfig();
  AnalyticsService::TrackQuestFailed(quest ? quest->ID : "");
  // As with abandonment, the progress record is dropped outside the new meta mode and kept within
  // it.
  if (!NewMetaMode()) {
    ClearActiveQuestProgression();
    return;
  }
  EmptyQuestSectionState();
  General().InQuest = false;
  General().CharacterHealth = 100;
  // Unlike a level won, a failure may take the reduction below zero.
  General().BallCardDiffucultyReduction -= 2;
}

void QuestProgression::RevivedDuringQuest(bool isSuperRevive) {
  ActiveQuest().NumberOfTimesRevivedDuringCurrentQuest += 1;
  if (isSuperRevive)
    AnalyticsService::TrackSuperRevive();
  else
    AnalyticsService::TrackBasicRevive();
}

// Keeps two records. The snapshot describes the latest checkpoint and is overwritten each time,
// while the furthest number never falls: reaching 4 and later 2 leaves the furthest at 4 and the
// snapshot at 2.
void QuestProgression::SetCheckpointReachedForQuest(const QuestConfig& quest, int checkpointNumber) {
  QuestCheckpointSnapshot snapshot;
  snapshot.CheckpointNumber = checkpointNumber;
  snapshot.BricksBroken = _bricksBrokenFromQuest;
  // Without these links the snapshot's lists are simply left as they were constructed.
  if (_links.equippedSkills) snapshot.ActiveEquippableSkillsAtCheckpoint = _links.equippedSkills();
  if (_links.equippedProjectiles) snapshot.EquippedProjectilesAtCheckpoint = _links.equippedProjectiles();
  auto& history = History();
  auto furthest = history.QuestFurthestCheckpointReached.find(quest.ID);
  if (furthest == history.QuestFurthestCheckpointReached.end())
    history.QuestFurthestCheckpointReached[quest.ID] = checkpointNumber;
  else
    furthest->second = std::max(furthest->second, checkpointNumber);
  const std::string key = quest.QuestCheckpointKey(checkpointNumber);
  if (!General().ClaimedCheckpointRewards.Contains(key)) General().ClaimableCheckpointRewards.Add(key);
  history.QuestCheckpointsReached[quest.ID] = std::move(snapshot);
}

// The furthest checkpoint number is kept, so checks for a reached checkpoint still succeed
// afterwards. Unlike ClearActiveQuestProgression, this leaves the InQuest flag and the awarded
// tally alone and reports no loot.
void QuestProgression::ClearCheckpointProgressForQuest(const QuestConfig& quest) {
  Log::Info("ClearCheckpointProgress()");
  Log::Error("ClearCheckpointProgress()");
  _bricksBrokenFromQuest = 0;
  auto& active = ActiveQuest();
  active.QuestProgressData = nullptr;
  active.NumberOfTimesRevivedDuringCurrentQuest = 0;
  active.BricksBrokenInQuest = 0;
  active.CurrentPointsThisLevelAttempt = 0;
  EmptyQuestSectionState();
  History().LevelData.clear();
  History().QuestCheckpointsReached.erase(quest.ID);
}

void QuestProgression::QuestLevelGenerated(PlayedLevel& level) {
  auto progress = ActiveQuest().QuestProgressData;
  if (!progress) throw std::logic_error("QuestLevelGenerated outside a quest");
  const std::string partsHash = level.PartsHash();
  // Both hashes are replaced together and only when the parts differ, so the saved pair always
  // comes from the same generated level. The snapshot is taken either way.
  if (progress->SavedGeneratedPartsHash.value_or("") != partsHash) {
    progress->SavedGeneratedRandHash = level.RandHash();
    progress->SavedGeneratedPartsHash = partsHash;
    Log::Info("setting saved parts hash = " + partsHash);
  }
  if (_links.takeLevelSnapshot) _links.takeLevelSnapshot(level);
}

void QuestProgression::ResetCurrentQuestStats() {
  _currentQuestLevelPoints = 0;
  _bricksBrokenFromQuest = 0;
}

// HC and SC awards are counted under the linked gem or rune resource, so two different HC items
// add up to 2 under one id instead of 1 under each. Each call counts one item, whatever amount the
// item stands for.
void QuestProgression::AddResourceItemAwardedFromQuest(const ResourceConfig& resource) {
  const ResourceConfig* counted = &resource;
  if (resource.ResourceConfigType == ResourceConfig::ResourceType::Currency) {
    const ResourceConfig* under = nullptr;
    if (resource.CurrencyType == CurrencyType::HC && _links.gemResource) under = _links.gemResource();
    if (resource.CurrencyType == CurrencyType::SC && _links.runeResource) under = _links.runeResource();
    // Other currencies have no resource of their own; they count as themselves.
    if (under) counted = under;
  }
  _awardedResourceFromQuest[counted->UniqueID] += 1;
}

void QuestProgression::SetQuestAsCurrentViewed(const QuestConfig* quest) {
  if (!quest) return;
  Log::Info(fmt::format("Setting quest '{0}' as the current viewed quest", quest->ID));
  if (auto* quests = Quests()) General().QuestViewingIndex = quests->GetQuestIndexFromConfig(quest);
}

namespace {
// A claimed key is refused, which keeps a reward from being offered twice. The claimed set comes
// before the claimable one here, the reverse of Claim.
void SetClaimable(const QuestConfig* quest, int n, const TextSet& claimed, TextSet& claimable, bool checkpoint) {
  if (!quest) return;
  const std::string key = checkpoint ? quest->QuestCheckpointKey(n) : quest->QuestLevelKey(n);
  if (claimed.Contains(key)) {
    Log::Error("Cant set level reward to be claimed as it has already been claimed");
    return;
  }
  claimable.Add(key);
}

// Moves the key from claimable to claimed, so a second claim finds nothing, logs an error and
// changes neither set. The caller gets no result back and has to ask CanClaimRewardForLevel or
// CanClaimRewardForCheckpoint beforehand.
void Claim(const QuestConfig* quest, int n, TextSet& claimable, TextSet& claimed, bool checkpoint) {
  if (!quest) return;
  const std::string key = checkpoint ? quest->QuestCheckpointKey(n) : quest->QuestLevelKey(n);
  if (!claimable.Contains(key)) {
    Log::Error(
        checkpoint
            ? fmt::format("Trying to claim reward for quest '{0}' checkpoint '{1}', but it is not claimable", quest->ID,
                          n)
            : fmt::format("Trying to claim reward for quest '{0}' level '{1}', but it is not claimable", quest->ID, n));
    return;
  }
  claimable.Remove(key);
  claimed.Add(key);
}
}  // namespace

void QuestProgression::SetCanClaimRewardForLevel(const QuestConfig* quest, int level) {
  SetClaimable(quest, level, General().ClaimedLevelRewards, General().ClaimableLevelRewards, false);
}

void QuestProgression::SetCanClaimRewardForCheckpoint(const QuestConfig* quest, int checkpoint) {
  SetClaimable(quest, checkpoint, General().ClaimedCheckpointRewards, General().ClaimableCheckpointRewards, true);
}

// The claimable set goes first here. Both arguments have the same type, so the compiler would
// accept them swapped.
void QuestProgression::SetLevelRewardClaimed(const QuestConfig* quest, int level) {
  Claim(quest, level, General().ClaimableLevelRewards, General().ClaimedLevelRewards, false);
}

void QuestProgression::SetCheckpointRewardClaimed(const QuestConfig* quest, int checkpoint) {
  Claim(quest, checkpoint, General().ClaimableCheckpointRewards, General().ClaimedCheckpointRewards, true);
}

// ---- queries

int QuestProgression::CurrentQuestLevelStars() const {
  const auto* levelData = GetCurrentQuestLevelData();
  return levelData ? levelData->GetNumberOfStarsUnlockedFromScore(_currentQuestLevelPoints) : 0;
}

// Level n sits at index n - 1. After the last level is won CurrentLevel is one past the end, for
// example 6 in a quest of 5, and the answer is null. The configured total and the list's size are
// both checked, because the index must stay inside the list. Outside a quest the answer is null
// too.
const QuestLevelData* QuestProgression::GetCurrentQuestLevelData() const {
  const auto& progress = ActiveQuest().QuestProgressData;
  const int level = progress ? progress->CurrentLevel : 0;
  if (level <= 0) return nullptr;
  const QuestConfig* quest = GetCurrentQuestConfig();
  if (!quest) return nullptr;
  if (level > quest->TotalLevelsInQuest() || level > static_cast<int>(quest->QuestLevelData.size())) return nullptr;
  return &quest->QuestLevelData[level - 1];
}

// Answers 1 without an active quest, so it cannot be used to tell whether one is running.
int QuestProgression::CurrentLevelInQuest() const {
  const auto& progress = ActiveQuest().QuestProgressData;
  return progress ? progress->CurrentLevel : 1;
}

QuestConfig* QuestProgression::CurrentQuestConfigNewMeta() const {
  auto* quests = Quests();
  return quests ? quests->GetQuestConfigFromIndex(General().CurrentQuestNumber - 1) : nullptr;
}

int QuestProgression::CurrentLevelInQuestNewMeta() const { return General().CurrentQuestLevelNumber; }
int QuestProgression::CurrentQuestNumberNewMeta() const { return General().CurrentQuestNumber; }

// The first quest adds nothing, as max stops its -2 at zero; the second adds 5 - 2 = 3 and the
// third 10 - 2 = 8. Level 2 of the third quest is therefore 10 overall.
int QuestProgression::CurrentLevelOverallNewMeta() const {
  const int questIndex = General().CurrentQuestNumber - 1;
  return General().CurrentQuestLevelNumber + std::max(0, questIndex * 5 - 2);
}

// CurrentQuestNumber counts from 1, so used as an index it already points one further: number 2
// means index 1 is current and index 2 is next.
QuestConfig* QuestProgression::NextQuestConfigNewMeta() const {
  auto* quests = Quests();
  return quests ? quests->GetQuestConfigFromIndex(General().CurrentQuestNumber) : nullptr;
}

int QuestProgression::NumberOfTimesRevivedDuringQuest() const {
  return ActiveQuest().NumberOfTimesRevivedDuringCurrentQuest;
}

std::string QuestProgression::SavedGeneratedPartsHash() const {
  const auto& progress = ActiveQuest().QuestProgressData;
  return progress ? progress->SavedGeneratedPartsHash.value_or("") : "";
}

int QuestProgression::TotalQuests() const {
  auto* quests = Quests();
  return quests ? static_cast<int>(quests->QuestConfigs.size()) : 0;
}

// The furthest number is one past the last completed position, which makes it the index of the
// quest that follows. It is only as fresh as the last CalculateFurthestQuestIndex.
QuestConfig* QuestProgression::NextQuestConfig() const {
  auto* quests = Quests();
  return quests ? quests->GetQuestConfigFromIndex(_furthestQuestCompleteNumber) : nullptr;
}

bool QuestProgression::IsInQuest() const { return General().InQuest; }

int QuestProgression::ViewedQuestIndex() const {
  // With no quests the upper bound is 0, not -1, because std::clamp requires the lower bound not
  // to exceed the upper.
  const int last = std::max(0, TotalQuests() - 1);
  return std::clamp(General().QuestViewingIndex, 0, last);
}

QuestConfig* QuestProgression::ViewedQuestConfig() const {
  auto* quests = Quests();
  return quests ? quests->GetQuestConfigFromIndex(ViewedQuestIndex()) : nullptr;
}

// Needs both the InQuest flag and a progress record. The new meta mode picks the quest by its
// number and ignores the id stored in the progress.
QuestConfig* QuestProgression::GetCurrentQuestConfig() const {
  const auto& progress = ActiveQuest().QuestProgressData;
  if (!General().InQuest || !progress) return nullptr;
  if (NewMetaMode()) return CurrentQuestConfigNewMeta();
  auto* quests = Quests();
  return quests ? quests->GetQuestConfigFromID(progress->QuestID.value_or("")) : nullptr;
}

// The record stays owned by the save data; the pointer must not be kept past a call that replaces
// or clears the active quest.
QuestProgressData* QuestProgression::GetCurrentQuestProgression() const {
  return ActiveQuest().QuestProgressData.get();
}

// Knows only the quest in progress; any other, even a completed one, gives 0.
int QuestProgression::GetFurthestLevelCompletedForQuest(const QuestConfig* quest) const {
  const auto& progress = ActiveQuest().QuestProgressData;
  if (!quest || !progress || progress->QuestID.value_or("") != quest->ID) return 0;
  return progress->FurthestLevelCompleted;
}

bool QuestProgression::IsPlayerOnFinalQuestLevel() const {
  if (NewMetaMode()) {
    const QuestConfig* quest = CurrentQuestConfigNewMeta();
    return quest && General().CurrentQuestLevelNumber >= quest->TotalLevelsInQuest();
  }
  const QuestConfig* quest = GetCurrentQuestConfig();
  const auto& progress = ActiveQuest().QuestProgressData;
  // The comparison is at-least because CurrentLevel is already past the total once the final level
  // has been won.
  return quest && progress && progress->CurrentLevel >= quest->TotalLevelsInQuest();
}

bool QuestProgression::IsQuestComplete(const QuestConfig* quest) const { return quest && IsQuestComplete(quest->ID); }

bool QuestProgression::IsQuestComplete(const std::string& questId) const {
  return History().QuestHistory.count(questId) > 0;
}

// A completed quest counts as reached at every level, and a quest that is neither complete nor
// next at none. For the next quest the furthest open level decides: with 4 stored, level 4 is
// reached and level 5 is not.
bool QuestProgression::HasPlayerReachedQuestLevel(const QuestConfig* quest, int level) const {
  if (!quest) return false;
  if (IsQuestComplete(quest)) return true;
  return quest == NextQuestConfig() && ActiveQuest().FurthestLevelReachedInCurrentQuest >= level;
}

bool QuestProgression::HasPlayerReachedQuestCheckpoint(const QuestConfig* quest, int checkpoint) const {
  if (!quest) return false;
  if (IsQuestComplete(quest)) return true;
  return quest == NextQuestConfig() && GetFurthestCheckpointReachedForQuest(quest) >= checkpoint;
}

// Points into the history's own entry, which the next checkpoint of that quest overwrites and
// clearing its checkpoint progress erases. Copy what has to outlive those calls.
const QuestCheckpointSnapshot* QuestProgression::GetCurrentCheckpointReachedForQuest(const QuestConfig* quest) const {
  if (!quest) return nullptr;
  auto& reached = History().QuestCheckpointsReached;
  auto it = reached.find(quest->ID);
  return it == reached.end() ? nullptr : &it->second;
}

bool QuestProgression::HasCheckpointProgressForQuest(const QuestConfig* quest) const {
  return quest && History().QuestCheckpointsReached.count(quest->ID) > 0;
}

int QuestProgression::GetFurthestCheckpointReachedForQuest(const QuestConfig* quest) const {
  if (!quest) return 0;
  auto& furthest = History().QuestFurthestCheckpointReached;
  auto it = furthest.find(quest->ID);
  return it == furthest.end() ? 0 : it->second;
}

// Looks in three places in turn: the running quest's stored stars, the live points if the level is
// the one being played, then the history. Stored stars win over live points, so a weaker replay in
// progress does not lower the number shown.
int QuestProgression::GetStarsForQuestLevel(const QuestConfig* quest, const std::string& levelId,
                                            int levelInQuest) const {
  if (!quest) return 0;
  const std::string key = StarsKey(quest->ID, levelInQuest);
  if (IsInQuest()) {
    const auto& progress = ActiveQuest().QuestProgressData;
    if (progress && progress->LevelStars) {
      auto it = progress->LevelStars->find(key);
      if (it != progress->LevelStars->end()) return it->second;
    }
  }
  if (const auto* current = GetCurrentQuestLevelData(); current && current->ID == levelId)
    return CurrentQuestLevelStars();
  auto& history = History().QuestHistory;
  auto entry = history.find(quest->ID);
  if (entry != history.end() && entry->second && entry->second->LevelStars) {
    auto it = entry->second->LevelStars->find(key);
    return it == entry->second->LevelStars->end() ? 0 : it->second;
  }
  return 0;
}

int QuestProgression::GetTotalStarsForQuest(const QuestConfig* quest) const {
  if (!quest) return 0;
  int total = 0;
  for (size_t i = 0; i < quest->QuestLevelData.size(); ++i)
    total += GetStarsForQuestLevel(quest, quest->QuestLevelData[i].ID, static_cast<int>(i) + 1);
  return total;
}

bool QuestProgression::CanClaimRewardForLevel(const QuestConfig* quest, int level) const {
  return quest && General().ClaimableLevelRewards.Contains(quest->QuestLevelKey(level));
}

bool QuestProgression::CanClaimRewardForCheckpoint(const QuestConfig* quest, int checkpoint) const {
  return quest && General().ClaimableCheckpointRewards.Contains(quest->QuestCheckpointKey(checkpoint));
}

bool QuestProgression::HasClaimedRewardForLevel(const QuestConfig* quest, int level) const {
  return quest && General().ClaimedLevelRewards.Contains(quest->QuestLevelKey(level));
}

bool QuestProgression::HasClaimedRewardForCheckpoint(const QuestConfig* quest, int checkpoint) const {
  return quest && General().ClaimedCheckpointRewards.Contains(quest->QuestCheckpointKey(checkpoint));
}

// Counts levels from 1 to the quest's total, so a reward still stored under level 0 is not seen
// until RenumberLevelKeysCountedFromZero has moved it.
int QuestProgression::LevelRewardsClaimableCount() const {
  auto* quests = Quests();
  if (!quests) return 0;
  int count = 0;
  for (const auto& quest : quests->QuestConfigs) {
    if (!quest) continue;
    for (int level = 1; level <= quest->TotalLevelsInQuest(); ++level)
      if (CanClaimRewardForLevel(quest.get(), level)) ++count;
  }
  return count;
}

int QuestProgression::CheckpointRewardsClaimableCount() const {
  auto* quests = Quests();
  if (!quests) return 0;
  int count = 0;
  for (const auto& quest : quests->QuestConfigs) {
    if (!quest) continue;
    for (int checkpoint = 1; checkpoint <= quest->TotalCheckpointsInQuest(); ++checkpoint)
      if (CanClaimRewardForCheckpoint(quest.get(), checkpoint)) ++count;
  }
  return count;
}

// Only the rewards of the system in use are considered; claimable keys left over from the other
// one do not count.
bool QuestProgression::HasLevelRewardsToClaim() const {
  return CheckpointSystemAB() ? CheckpointRewardsClaimableCount() > 0 : LevelRewardsClaimableCount() > 0;
}

}  // namespace Quenzo

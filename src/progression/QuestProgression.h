#pragma once
// The quest state machine: the running quest's progress, the history of completed quests,
// checkpoints, stars and reward claims, kept in the player's save parts. It never writes to
// storage; the save commit point does.
#include <functional>
#include <memory>
#include <string>

#include "data/JsonValues.h"
#include "data/SaveRecordsFwd.h"

namespace Quenzo {

class AllQuestsConfig;
class ClientPlayerData;
class GameConfig;
class PlayedLevel;
class QuestConfig;
class ResourceConfig;
struct QuestLevelData;

class QuestProgression {
 public:
  // What the quest state needs from outside; the progression service fills it in.
  struct Links {
    ClientPlayerData* playerData = nullptr;
    // The quest catalogue and game configuration at the moment of use (A/B variants).
    std::function<AllQuestsConfig*()> quests;
    std::function<GameConfig*()> game;
    // Lists a checkpoint keeps of the character's balls and skills.
    std::function<std::vector<ClientServerShared::ProjectileData>()> equippedProjectiles;
    std::function<std::vector<ClientServerShared::CharacterSkillsAndLevel>()> equippedSkills;
    // Takes a level's snapshot (the sections re-collect their objects).
    std::function<void(PlayedLevel&)> takeLevelSnapshot;
    // The resources earned in a quest that is being cleared, before they are forgotten.
    std::function<void(const ClientServerShared::TextMap<int>&)> resourcesEarnedFromQuest;
    // Counts resources of currency type under these (gems for HC, runes for SC).
    std::function<const ResourceConfig*()> gemResource;
    std::function<const ResourceConfig*()> runeResource;
  };

  explicit QuestProgression(Links links);

  void Init();

  // ---- events
  void QuestStarted(const QuestConfig& quest);
  void QuestLevelStartedNewMeta(const QuestConfig& quest, int levelInQuest);
  void QuestResumedFromCheckpoint(const QuestConfig& quest, const ClientServerShared::QuestCheckpointSnapshot& snapshot,
                                  int currentLevel, int currentBattle,
                                  const ClientServerShared::QuestGenerationData& generationData);
  void QuestBattleComplete();
  // `generationData`: the generator's counters and seed after building the level just won.
  void QuestLevelComplete(const QuestConfig& levelQuest, const ClientServerShared::QuestGenerationData& generationData);
  void QuestComplete();
  void QuestFailed();
  void QuestAbandoned();
  void RevivedDuringQuest(bool isSuperRevive);
  void SetCheckpointReachedForQuest(const QuestConfig& quest, int checkpointNumber);
  void ClearCheckpointProgressForQuest(const QuestConfig& quest);
  // A new progress record for the active quest (a run whose saved progress was lost).
  void SetQuestProgressData(std::shared_ptr<ClientServerShared::QuestProgressData> progress);
  void QuestLevelGenerated(PlayedLevel& level);
  void AddPointsToCurrentQuestLevelPoints(int points) { _currentQuestLevelPoints += points; }
  void SetCurrentQuestLevelPoints(int points) { _currentQuestLevelPoints = points; }
  void ResetCurrentQuestStats();
  void AddBricksBrokenFromQuest(int amount) { _bricksBrokenFromQuest += amount; }
  void AddResourceItemAwardedFromQuest(const ResourceConfig& resource);
  void SetQuestAsCurrentViewed(const QuestConfig* quest);
  void ClearActiveQuestProgression();
  // Saves of an older build filed a new-meta run's levels from 0 ("{quest}-0" for its first):
  // each quest with such a key has its level reward and star keys moved up one. The number
  // of quests renumbered.
  int RenumberLevelKeysCountedFromZero();
  void CalculateFurthestQuestIndex();
  void SetCanClaimRewardForLevel(const QuestConfig* quest, int level);
  void SetCanClaimRewardForCheckpoint(const QuestConfig* quest, int checkpoint);
  void SetLevelRewardClaimed(const QuestConfig* quest, int level);
  void SetCheckpointRewardClaimed(const QuestConfig* quest, int checkpoint);

  // ---- queries
  int CurrentQuestLevelPoints() const { return _currentQuestLevelPoints; }
  int BricksBrokenFromQuest() const { return _bricksBrokenFromQuest; }
  int FurthestQuestCompleteNumber() const { return _furthestQuestCompleteNumber; }
  const ClientServerShared::TextMap<int>& AwardedResourceFromQuest() const { return _awardedResourceFromQuest; }
  int CurrentQuestLevelStars() const;
  const QuestLevelData* GetCurrentQuestLevelData() const;
  int CurrentLevelInQuest() const;
  QuestConfig* CurrentQuestConfigNewMeta() const;
  int CurrentLevelInQuestNewMeta() const;
  int CurrentQuestNumberNewMeta() const;
  int CurrentLevelOverallNewMeta() const;
  int CurrentOverallLevelNewMetaAB() const { return CurrentLevelOverallNewMeta(); }
  QuestConfig* NextQuestConfigNewMeta() const;
  int NumberOfTimesRevivedDuringQuest() const;
  std::string SavedGeneratedPartsHash() const;
  int TotalQuests() const;
  int NextQuestNumber() const { return _furthestQuestCompleteNumber + 1; }
  QuestConfig* NextQuestConfig() const;
  bool IsInQuest() const;
  int ViewedQuestIndex() const;
  QuestConfig* ViewedQuestConfig() const;
  QuestConfig* GetCurrentQuestConfig() const;
  ClientServerShared::QuestProgressData* GetCurrentQuestProgression() const;
  int GetFurthestLevelCompletedForQuest(const QuestConfig* quest) const;
  bool IsPlayerOnFinalQuestLevel() const;
  bool IsQuestComplete(const QuestConfig* quest) const;
  bool IsQuestComplete(const std::string& questId) const;
  bool HasPlayerReachedQuestLevel(const QuestConfig* quest, int level) const;
  bool HasPlayerReachedQuestCheckpoint(const QuestConfig* quest, int checkpoint) const;
  const ClientServerShared::QuestCheckpointSnapshot* GetCurrentCheckpointReachedForQuest(
      const QuestConfig* quest) const;
  bool HasCheckpointProgressForQuest(const QuestConfig* quest) const;
  int GetFurthestCheckpointReachedForQuest(const QuestConfig* quest) const;
  int GetStarsForQuestLevel(const QuestConfig* quest, const std::string& levelId, int levelInQuest) const;
  int GetTotalStarsForQuest(const QuestConfig* quest) const;
  bool CanClaimRewardForLevel(const QuestConfig* quest, int level) const;
  bool CanClaimRewardForCheckpoint(const QuestConfig* quest, int checkpoint) const;
  bool HasClaimedRewardForLevel(const QuestConfig* quest, int level) const;
  bool HasClaimedRewardForCheckpoint(const QuestConfig* quest, int checkpoint) const;
  int LevelRewardsClaimableCount() const;
  int CheckpointRewardsClaimableCount() const;
  bool HasLevelRewardsToClaim() const;

 private:
  ClientServerShared::PlayerGeneralData& General() const;
  ClientServerShared::PlayerActiveQuestData& ActiveQuest() const;
  ClientServerShared::PlayerQuestHistoryData& History() const;
  AllQuestsConfig* Quests() const;
  bool NewMetaMode() const;
  bool CheckpointSystemAB() const;
  void ShareStarsWithHistory(ClientServerShared::QuestProgressData& progress) const;
  void EmptyQuestSectionState();

  Links _links;
  int _currentQuestLevelPoints = 0;
  int _bricksBrokenFromQuest = 0;
  // Keyed by the resource's unique id, in the order the resources were first awarded.
  ClientServerShared::TextMap<int> _awardedResourceFromQuest;
  int _furthestQuestCompleteNumber = 0;
};

}  // namespace Quenzo

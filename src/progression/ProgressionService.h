#pragma once
// The save commit point of the game and the owner of the quest progression. The commit
// copies the live state (character, level, currencies, cards) into the five save parts and
// puts them into the store in memory; `SaveToDisk` writes the store (the game controller
// does on pause and quit), so balances and goods always reach the disk in one atomic write.
// One component in the main scene, registered while it lives (as itself, as the level
// objects' `SaveCheckpoints` and as the economy's `GrantCommit`).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/SaveRecordsFwd.h"
#include "economy/GrantCommit.h"
#include "economy/LevelRewardTrack.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "level/objects/Dropper.h"
#include "level/objects/PlayerResources.h"

namespace Quenzo {

class ClientPlayerData;
class LevelSection;
class PlayedLevel;
class QuestProgression;
class ResourceConfig;
struct QuestLevelData;

// The character's owned abilities as the commit saves them (ability id to count). The battle
// screens, which see the character's ability part, register one; without one, or while it
// answers none (the character's saved counts not read yet), the saved table stays.
class OwnedAbilitiesSource {
 public:
  virtual ~OwnedAbilitiesSource() = default;
  virtual std::optional<std::map<std::string, int>> OwnedAbilities() const = 0;
};

// The character's owned and worn equipment as the commit saves them. Registered beside the
// player's equipment; while it answers none (the saved lists not read yet) the saved
// lists stay.
class EquipmentSource {
 public:
  using Items = std::vector<ClientServerShared::CharacterEquipmentData>;
  virtual ~EquipmentSource() = default;
  // Fills both lists; false when the live equipment has no say yet.
  virtual bool PlayerEquipment(Items& owned, Items& equipped) const = 0;
};

// The character's active skills as the commit saves them, in the active list's order. The
// shell, which sees the character's skills, registers one; without one the list is empty.
class EquippedSkillsSource {
 public:
  virtual ~EquippedSkillsSource() = default;
  virtual std::vector<ClientServerShared::CharacterSkillsAndLevel> EquippedSkills() const = 0;
};

// The running game's quest progression: null before the service or the player's data is there.
Quenzo::QuestProgression* CurrentQuestProgression();

class ProgressionService : public engine::Component,
                           public SaveCheckpoints,
                           public QuestLoot,
                           public GrantCommit,
                           public LevelRewardProgress {
 public:
  ProgressionService();
  ~ProgressionService() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The player's save parts (the profile's), handed over by the boot chain once loaded;
  // the carried bag and the character's level and experience are read back from them.
  void SetPlayerData(ClientPlayerData* playerData);
  ClientPlayerData* PlayerData() const { return _playerData; }
  // The quest progression exists once the player's data is there.
  Quenzo::QuestProgression* QuestProgression() const { return _questProgression.get(); }
  bool Initiated() const { return _initiated; }

  void CacheSaveCheckpoint() override;
  bool IsInQuest() const override;
  void AddResourceItemAwardedFromQuest(const ResourceConfig& resource) override;
  // False when the store could not be written (the checkpoint stays in memory).
  bool SaveToDisk();
  // A commit that reaches the disk before it returns (every grant ends with one).
  bool CommitToDisk() override;
  // The reward track's questions, answered by the quest progression (false before it exists).
  bool CanClaimRewardForLevel(const QuestConfig* quest, int level) const override;
  bool CanClaimRewardForCheckpoint(const QuestConfig* quest, int checkpoint) const override;
  bool HasPlayerReachedQuestLevel(const QuestConfig* quest, int level) const override;
  bool HasPlayerReachedQuestCheckpoint(const QuestConfig* quest, int checkpoint) const override;
  void SetLevelRewardClaimed(const QuestConfig* quest, int level) override;
  void SetCheckpointRewardClaimed(const QuestConfig* quest, int checkpoint) override;
  const QuestConfig* NextQuestConfig() const override;
  // Writes of the store that failed since this service began, and whether the last one did.
  int SaveFailures() const { return _saveFailures; }
  bool LastSaveFailed() const { return _lastSaveFailed; }
  // Writes the currency part alone (the save migration's path); commits never do.
  void SaveCurrencyProgression();
  std::shared_ptr<ClientServerShared::LevelSnapshotData> TakeLevelSnapshot(PlayedLevel& level) const;
  void ResetCurrentPointsInLevel();

  std::string LastStartedQuestID() const;
  std::string GetSavedLevelID() const;
  bool IsInOverworld() const;
  bool HasPlayerModifiedLevelSection(const std::string& sectionId) const;
  int GetHighScoreForLevel(const std::string& levelId) const;
  int GetStarsEarnedForLevel(const QuestLevelData& level) const;
  std::vector<ClientServerShared::ProjectileData> GetEquippedProjectileDataList() const;
  std::vector<ClientServerShared::CharacterSkillsAndLevel> GetEquippedEquippableSkillDataList() const;
  // The section of the active level under the character; null (logged) when there is none.
  LevelSection* GetCharacterLevelSection() const;
  std::pair<float, float> CalculateCharacterPositionInSection() const;

 private:
  engine::Routine StartRoutine();
  void CreateQuestProgression();
  void RestoreFromSave();
  PlayedLevel* ActiveLevel() const;
  void CopyCurrencyIntoRecord();

  ClientPlayerData* _playerData = nullptr;
  std::unique_ptr<Quenzo::QuestProgression> _questProgression;
  bool _initiated = false;
  int _saveFailures = 0;
  bool _lastSaveFailed = false;
  void NoteSave(bool wrote);
};

}  // namespace Quenzo

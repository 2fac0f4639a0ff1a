#pragma once
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/QuestGenerationProgress.h"
#include "data/SaveRecordsFwd.h"
#include "level/sections/LevelPartData.h"
#include "level/sections/LevelSnapshot.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

class QuenzoRandom;

// The quest's generation counters, carried from level to level: the save's own record.
using QuestGenerationProgress = ClientServerShared::QuestGenerationProgress;

// The eight chances a quest starts with, drawn in save order; the rest is kept.
void SetProgressDefaults(QuestGenerationProgress& progress, QuenzoRandom& rand);
// The counters as the generation record writes them (the save's keys, in its order).
nlohmann::ordered_json ProgressToJsonValue(const QuestGenerationProgress& progress);
// Missing keys keep their defaults; a value of the wrong kind is logged and skipped.
QuestGenerationProgress ProgressFromJsonValue(const nlohmann::ordered_json& j);

// What a level build reads that is not a seeded draw: the player's state at the first
// build. Recorded with the level so that a rebuild takes the same number of draws and the
// same strengths whatever the player's state is by then.
struct LevelGenerationInputs {
  int LevelInQuest = 0;
  float DifficultyMultiplier = 1.0f;
  bool CharacterAtFullHealth = true;
  int CharacterLevel = 1;

  bool operator==(const LevelGenerationInputs&) const = default;
};

// What a generation replays: the quest's seed, its counters and the inputs of the level
// last built from it.
struct QuestGenerationData {
  int Seed = 0;
  QuestGenerationProgress GenerationProgress;
  std::optional<std::vector<std::string>> CurrentLevelPartsInOrder;
  // Written by the first build of a level; a later build of that level reads it instead of
  // the player's state ("LevelInputs").
  std::optional<LevelGenerationInputs> LevelInputs;

  bool operator==(const QuestGenerationData&) const = default;
  nlohmann::ordered_json ToJsonValue() const;
  static QuestGenerationData FromJsonValue(const nlohmann::ordered_json& j);
  // The save keeps the same record under its own type: from it and back, through the text
  // both write alike.
  static QuestGenerationData FromSaveRecord(const ClientServerShared::QuestGenerationData& saved);
  ClientServerShared::QuestGenerationData ToSaveRecord() const;
};

// The saved state of a partly played level. Registered as `Service<LevelSnapshot>`, the
// sections built from the level take their won battles and objects from it.
struct LevelSnapshotData : public LevelSnapshot {
  std::optional<std::string> LevelHash;
  std::optional<std::string> PartsHash;
  std::optional<std::string> RandHash;
  std::vector<std::string> CompletedLevelBattles;
  std::map<std::string, SpawnableObjectsData> SectionObjectsData;

  int CompletedBattlesCount() const { return static_cast<int>(CompletedLevelBattles.size()); }
  bool IsBattleCompleted(const std::string& sectionID) const override;
  const SpawnableObjectsData* FindSectionObjects(const std::string& sectionID) const override;
  // Empty hashes, no won battles, no section objects.
  void Clear();

  nlohmann::ordered_json ToJsonValue() const;
  static LevelSnapshotData FromJsonValue(const nlohmann::ordered_json& j);
  // The snapshot the save keeps, its section objects read into their records.
  static LevelSnapshotData FromSaveRecord(const ClientServerShared::LevelSnapshotData& saved);
};

// The checkpoint a quest resumes at; 0 is none.
struct QuestCheckpointSnapshot {
  int CheckpointNumber = 0;
};

// The chances one level build draws first.
struct LevelGenerationData {
  float ChanceOfRivers = 0.5f;
  float ChanceOfBreakables = 0.5f;
  float ChanceOfChest = 0.0f;
  float ChanceOfUpgradeStore = 0.0f;

  void GenerateChances(QuenzoRandom& rand);
};

// One level of a whole-quest pre-build: its parts and the counters after it.
struct FullQuestLevelData {
  Quenzo::QuestGenerationData QuestGenerationData;
  std::vector<LevelPartData> LevelPartDatas;
};

}  // namespace Quenzo

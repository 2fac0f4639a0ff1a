#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/LevelPartTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "foundation/QuenzoRandom.h"
#include "level/generation/GenerationRecords.h"
#include "level/generation/GenerationSettings.h"
#include "level/generation/LevelPartFinder.h"
#include "level/sections/LevelPartData.h"

namespace Quenzo {

class AllDamageablesConfig;
class AllEquipmentConfig;
class AllLevelPartsConfig;
class AllSkillsConfig;
class AllSpawnablesConfig;
class GameConfig;
class LevelConstructorBricks;
class LevelConstructorEnemies;
class LevelPartConfig;
class QuestConfig;
struct QuestLevelData;

// Builds the content of one quest level as data, from the quest's seed: parts joined at
// their connectors, battles filled, encounters added. Every random choice is a draw from
// one seeded source, so the draws' number and order are part of the save format.
class LevelConstructor : public engine::Component {
 public:
  static constexpr int cBattlesPerLevel = 3;
  // A level never holds more parts than this; a plan that would pass it stops appending.
  static constexpr int cMaxPartsPerLevel = 200;

  LevelConstructor();
  ~LevelConstructor() override;

  void Init();
  // Tools and tests build from catalogues of their own; null goes back to the root's.
  void UseLevelPartsCatalogue(std::shared_ptr<AllLevelPartsConfig> catalogue);
  // The player's state read by the first build of a level (later builds of the level read
  // the generation record's copy).
  void SetLiveInputs(const LevelGenerationInputs& inputs) {
    _liveInputs = inputs;
    _liveInputsSet = true;
  }
  // Whether quest progression reports the quest as already completed (no boss drops or
  // reward chest then); without one, never.
  void SetQuestCompleteQuery(std::function<bool(const QuestConfig&)> query) { _isQuestComplete = std::move(query); }
  // Whether the player's character is due an ability its levels name, asked when an angel
  // is placed: one placed with nothing due comes already spent. Without one, always due.
  void SetAbilityDueQuery(std::function<bool()> query) { _isAbilityDue = std::move(query); }
  const std::shared_ptr<AllLevelPartsConfig>& PartsCatalogueOverride() const { return _levelPartsOverride; }
  // The record the last level was built from, with the inputs it read: rebuilding from it
  // gives the same level.
  const QuestGenerationData& BuildRecord() const { return _inputRecord; }
  bool IsQuestComplete() const { return _questConfig && _isQuestComplete && _isQuestComplete(*_questConfig); }

  engine::Routine ConstructLevelFromSeed(std::shared_ptr<QuestConfig> questConfig, int levelInQuest,
                                         const QuestCheckpointSnapshot* checkpointSnapshot,
                                         QuestGenerationData generationData, GenerationSettings generationSettings);
  engine::Routine ConstructLevelFromParts(std::shared_ptr<QuestConfig> questConfig,
                                          std::vector<std::shared_ptr<LevelPartConfig>> levelParts, int levelInQuest,
                                          const QuestCheckpointSnapshot* checkpointSnapshot,
                                          QuestGenerationData generationData, GenerationSettings generationSettings);
  // The same builds within one call.
  void BuildLevelFromSeed(const std::shared_ptr<QuestConfig>& questConfig, int levelInQuest,
                          const QuestCheckpointSnapshot* checkpointSnapshot, const QuestGenerationData& generationData);
  void BuildLevelFromParts(const std::shared_ptr<QuestConfig>& questConfig,
                           const std::vector<std::shared_ptr<LevelPartConfig>>& levelParts, int levelInQuest,
                           const QuestCheckpointSnapshot* checkpointSnapshot,
                           const QuestGenerationData& generationData);

  // ---- whole-quest pre-builds
  engine::Routine ConstructQuest(std::shared_ptr<QuestConfig> questConfig,
                                 const QuestCheckpointSnapshot* checkpointSnapshot, int seed);
  engine::Routine ConstructQuestLongerAB(std::shared_ptr<QuestConfig> questConfig,
                                         const QuestCheckpointSnapshot* checkpointSnapshot, int seed);
  void BuildQuest(const std::shared_ptr<QuestConfig>& questConfig, const QuestCheckpointSnapshot* checkpointSnapshot,
                  int seed, bool longerAB);
  int GetLevelOfCheckpoint(const QuestCheckpointSnapshot* checkpointSnapshot,
                           const std::vector<FullQuestLevelData>& data) const;

  std::string GetPartsHash() const;
  const std::vector<LevelPartData>& LevelPartDatas() const { return _levelPartDatas; }
  const std::vector<LevelSectionData>& LevelSectionDatas() const { return _levelSectionDatas; }
  const std::vector<FullQuestLevelData>& EntireQuestLevelPartData() const { return _entireQuestLevelPartData; }
  LevelPartFinder& GetLevelPartFinder() { return _levelPartFinder; }
  LevelConstructorBricks* GetLevelConstructorBricks() const { return _levelConstructorBricks.get(); }
  QuenzoRandom& Rand() { return *_rand; }
  bool IsConstructing() const { return _isConstructing; }
  QuestGenerationData GetQuestGenerationData() const { return _questGenerationData; }
  const LevelGenerationData& GetLevelGenerationData() const { return _levelGenerationData; }
  // The inputs the last build read (recorded or live).
  const LevelGenerationInputs& Inputs() const { return _inputs; }

  // ---- operations the battle filling and the encounters use
  LevelPartData* AppendPart(const std::shared_ptr<LevelPartConfig>& config);
  LevelPartData* AppendPartOfType(LevelPartType type);
  LevelPartData* AppendGateOfWidth(int width);
  LevelPartData* AppendBlankPart(int width, int height);
  LevelPartData* AppendBattle(const std::shared_ptr<LevelPartConfig>& config);
  void AddPath();
  const LevelPartConnectorData* GetRandomConnectorOfType(const LevelPartData* part,
                                                         LevelPartConnectorData::ConnectorType type);
  void MovePart(LevelPartData& part, engine::Vector3 point);
  void InitPart(LevelPartData& part);
  void AlignConnectorsOnBattlePart(LevelPartData& part) const;
  std::shared_ptr<LevelPartConfig> GetNextBattle();
  void SetSectionComplete(LevelPartData& part) const;
  void AddGiftPlinthToPart(LevelPartData& part);
  void PlaceProjecitlesObjects();
  void InitBattle(LevelPartData& part);
  void InitBattleNewMeta(LevelPartData& part);
  void InitBoss(LevelSectionData& section, int bossHealth) const;

  // ---- special parts and encounters
  void AddSpecialPart();
  void AddSkillChest();
  void AppendSkillChest();
  void AppendCheckpoint();
  void AppendEquipmentChest(const std::shared_ptr<LevelPartConfig>& config);
  void AppendBossSequence();
  void AppendWheelOfFortune();
  void AppendAbilityAngel(bool abilityClaimed);
  void AppendDevilTradeOffer();
  void AddCastleWallWithDoor();

  // ---- what the plans and the battle filling read
  const std::shared_ptr<QuestConfig>& GetQuestConfig() const { return _questConfig; }
  int LevelInQuest() const { return _levelInQuest; }
  const QuestGenerationProgress& Progress() const { return _questGenerationData.GenerationProgress; }
  QuestGenerationProgress& MutableProgress() { return _questGenerationData.GenerationProgress; }
  bool NewMetaMode() const;
  float DifficultyMultiplier() const { return _inputs.DifficultyMultiplier; }
  AllLevelPartsConfig* LevelPartsCatalogue() const;
  AllDamageablesConfig* Damageables() const;

 private:
  // One plan as steps; a routine waits a frame between steps, a direct build does not.
  using Steps = std::vector<std::function<void()>>;
  void InitConstructLevel(const std::shared_ptr<QuestConfig>& questConfig, int levelInQuest,
                          const QuestCheckpointSnapshot* checkpointSnapshot, QuestGenerationData generationData);
  Steps SeedPlan(const std::shared_ptr<QuestConfig>& questConfig, int levelInQuest,
                 const QuestCheckpointSnapshot* checkpointSnapshot, const QuestGenerationData& generationData);
  Steps PartsPlan(const std::shared_ptr<QuestConfig>& questConfig,
                  std::vector<std::shared_ptr<LevelPartConfig>> levelParts, int levelInQuest,
                  const QuestCheckpointSnapshot* checkpointSnapshot, const QuestGenerationData& generationData);
  void AddBasicLevelSteps(Steps& steps);
  void AddBasicLevelNewMetaSteps(Steps& steps);
  void AddBossLevelSteps(Steps& steps);
  void AddBossLevelNewMetaSteps(Steps& steps);
  void AddBattleSlot(bool checkpointTest);
  void AppendLevelEnd();
  void StartWithFirstPartOfType(LevelPartType type);
  void PostConstruct();
  void SwapBreakables(LevelPartData& part);
  // Joins a parsed part at the active part's exit, names its sections and makes it active.
  LevelPartData* JoinAndAdd(LevelPartData part, bool makeActive = true);
  bool PartLimitReached();
  const Quenzo::QuestLevelData* CurrentQuestLevelData() const;
  std::optional<LevelPartData> ParsePart(const std::shared_ptr<LevelPartConfig>& config) const;
  void ChooseInputs(const QuestGenerationData& generationData);

  std::vector<LevelPartData> _levelPartDatas;
  std::vector<LevelSectionData> _levelSectionDatas;
  std::vector<FullQuestLevelData> _entireQuestLevelPartData;
  LevelPartFinder _levelPartFinder;
  std::unique_ptr<LevelConstructorBricks> _levelConstructorBricks;
  std::unique_ptr<LevelConstructorEnemies> _levelConstructorEnemies;
  std::unique_ptr<QuenzoRandom> _rand;
  bool _isConstructing = false;
  QuestGenerationData _questGenerationData;
  bool _initiated = false;
  int _levelInQuest = 1;
  int _playerCheckpointReached = 0;
  int _battleInLevelIndex = 0;
  int _gSeed = 0;
  int _partUniqueIDGen = 0;
  std::shared_ptr<QuestConfig> _questConfig;
  const Quenzo::QuestLevelData* _questLevelData = nullptr;
  // Index into _levelPartDatas of the part the next one joins; -1 for none.
  int _activePart = -1;
  LevelGenerationData _levelGenerationData;
  std::shared_ptr<AllLevelPartsConfig> _levelPartsOverride;
  LevelGenerationInputs _liveInputs;
  bool _liveInputsSet = false;
  std::function<bool(const QuestConfig&)> _isQuestComplete;
  std::function<bool()> _isAbilityDue;
  QuestGenerationData _inputRecord;
  LevelGenerationInputs _inputs;
  bool _partLimitLogged = false;
};

}  // namespace Quenzo

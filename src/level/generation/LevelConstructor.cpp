/*
 * Builds one quest level as an ordered list of parts, joining each new part's entrance to the exit
 * of the active one. A build is first laid out as a list of steps, which are run either in one
 * call or spread over frames. The first step resets the state and seeds the random generator, the
 * middle ones pick, join and populate parts, and the last copies their sections out as the result.
 * The steps share that generator and the running quest progress, so a draw that is added, dropped
 * or moved can change everything built after it.
 */
#include "level/generation/LevelConstructor.h"

#include <cmath>

#include "config/AllLevelPartsConfig.h"
#include "config/AllSkillsConfig.h"
#include "config/CardDifficulty.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/GraphicsConfig.h"
#include "config/LevelPartConfig.h"
#include "config/PrefabsConfig.h"
#include "config/ProjectileConfig.h"
#include "config/QuestConfig.h"
#include "config/QuestLevelData.h"
#include "config/ResourceConfig.h"
#include "engine/core/Log.h"
#include "foundation/HashUtils.h"
#include "foundation/Service.h"
#include "level/generation/LevelConstructorBricks.h"
#include "level/generation/LevelConstructorEnemies.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

using ConnectorType = LevelPartConnectorData::ConnectorType;

namespace {

// The return after the switch answers for a value that matches no enumerator, so the log message
// still gets a valid string.
const char* ConnectorTypeName(ConnectorType type) {
  switch (type) {
    case ConnectorType::Enter:
      return "Enter";
    case ConnectorType::Exit:
      return "Exit";
    case ConnectorType::SideRoute:
      return "SideRoute";
  }
  return "Enter";
}

}  // namespace

// A generator exists from the start, so a draw made before InitConstructLevel has something to
// draw from. Each build then replaces it with one seeded for its level.
LevelConstructor::LevelConstructor() : _rand(std::make_unique<QuenzoRandom>(0)) {}

LevelConstructor::~LevelConstructor() = default;

void LevelConstructor::Init() {
  _levelPartFinder.Init(this);
  if (auto* catalogue = LevelPartsCatalogue(); catalogue && catalogue->_appearWeightsForType.empty()) catalogue->Init();
  _initiated = true;
}

// Passing null drops the override, and the root's catalogue is used again. An override is
// initialised on each call, whereas Init and InitConstructLevel initialise a catalogue only while
// its weights are empty.
void LevelConstructor::UseLevelPartsCatalogue(std::shared_ptr<AllLevelPartsConfig> catalogue) {
  _levelPartsOverride = std::move(catalogue);
  if (_levelPartsOverride) _levelPartsOverride->Init();
}

// The override wins over the root's catalogue. With neither there the result is null, so callers
// test it before use.
AllLevelPartsConfig* LevelConstructor::LevelPartsCatalogue() const {
  if (_levelPartsOverride) return _levelPartsOverride.get();
  auto* root = ConfigFinder::Instance();
  return root ? root->AllLevelPartsConfig() : nullptr;
}

AllDamageablesConfig* LevelConstructor::Damageables() const { return ConfigFinder::Damageables(); }

bool LevelConstructor::NewMetaMode() const {
  auto* game = ConfigFinder::Game();
  return game && game->NewMetaMode();
}

// Depends on _questConfig and _levelInQuest, so during a build it answers for the right level only
// once InitConstructLevel has set both. Without a quest configuration it gives null.
const Quenzo::QuestLevelData* LevelConstructor::CurrentQuestLevelData() const {
  return _questConfig ? _questConfig->GetLevelDataForLevel(_levelInQuest) : nullptr;
}

// ---------------------------------------------------------------- starting a build

void LevelConstructor::ChooseInputs(const QuestGenerationData& generationData) {
  // Inputs recorded for this same level win, so a rebuild uses the values in the record. A record
  // for another level is passed over: with one for level 2, building level 3 starts from the live
  // inputs.
  if (generationData.LevelInputs && generationData.LevelInputs->LevelInQuest == _levelInQuest) {
    _inputs = *generationData.LevelInputs;
    return;
  }
  _inputs = _liveInputs;
  _inputs.LevelInQuest = _levelInQuest;
  // Live inputs that were set keep their own multiplier. Otherwise it comes from the card service,
  // or is 1 when there is no such service.
  if (!_liveInputsSet) {
    auto* cards = ServiceLocator::Service<CardDifficulty>::Get();
    _inputs.DifficultyMultiplier = cards ? cards->DifficultyMultiplier() : 1.0f;
  }
}

// Resets what a build carries over, and must run before any part is appended. The order matters:
// the quest and level number are set before the lookups that read them, and the new generator is
// made before the two helpers, which are handed its raw pointer and must not be left with the one
// just destroyed.
void LevelConstructor::InitConstructLevel(const std::shared_ptr<QuestConfig>& questConfig, int levelInQuest,
                                          const QuestCheckpointSnapshot* checkpointSnapshot,
                                          QuestGenerationData generationData) {
  // A catalogue that was never sorted into kinds would offer no parts at all.
  if (auto* catalogue = LevelPartsCatalogue(); catalogue && catalogue->_appearWeightsForType.empty()) catalogue->Init();
  _levelPartFinder.Init(this);
  _questConfig = questConfig;
  _isConstructing = true;
  // -1 means that no part is active, so the first part added stays where it was authored.
  _activePart = -1;
  _levelInQuest = levelInQuest;
  _partUniqueIDGen = 0;
  _partLimitLogged = false;
  _playerCheckpointReached = checkpointSnapshot ? checkpointSnapshot->CheckpointNumber : 0;
  if (!NewMetaMode() || !_questLevelData) _questLevelData = CurrentQuestLevelData();
  // Levels of one quest get different seeds: quest seed 100 gives 102 for level 2 and 103 for
  // level 3.
  _gSeed = levelInQuest + generationData.Seed;
  _rand = std::make_unique<QuenzoRandom>(_gSeed);
  ChooseInputs(generationData);
  // The record is copied before the data is moved from and before progress defaults are filled in,
  // so it keeps the progress as it came in. The chosen inputs go into both copies, where
  // ChooseInputs finds them when the same level is built again.
  _inputRecord = generationData;
  _inputRecord.LevelInputs = _inputs;
  _questGenerationData = std::move(generationData);
  _questGenerationData.LevelInputs = _inputs;
  _levelGenerationData = LevelGenerationData();
  // GenerateChances is the first to use the new generator; a draw placed ahead of it would shift
  // the rest of the level.
  _levelGenerationData.GenerateChances(*_rand);
  _levelConstructorEnemies = std::make_unique<LevelConstructorEnemies>();
  _levelConstructorEnemies->Init(this, levelInQuest, _questConfig.get(), _rand.get());
  _levelConstructorBricks = std::make_unique<LevelConstructorBricks>();
  _levelConstructorBricks->Init(this, levelInQuest, _questConfig.get(), _rand.get());
  // Progress is carried from level to level through the generation data, so the defaults are set
  // only at the start of a quest.
  if (levelInQuest <= 1) SetProgressDefaults(_questGenerationData.GenerationProgress, *_rand);
  if (!_questGenerationData.GenerationProgress.BattleSectionsSoFar)
    _questGenerationData.GenerationProgress.BattleSectionsSoFar = std::set<std::string>();
  _levelPartDatas.clear();
  _levelSectionDatas.clear();
}

// ---------------------------------------------------------------- plans

LevelConstructor::Steps LevelConstructor::SeedPlan(const std::shared_ptr<QuestConfig>& questConfig, int levelInQuest,
                                                   const QuestCheckpointSnapshot* checkpointSnapshot,
                                                   const QuestGenerationData& generationData) {
  // The steps are laid out here, not run, and they hold the this pointer, so the constructor must
  // outlive them. The snapshot is copied because a step may run in a later frame, and
  // hasCheckpoint keeps a missing snapshot distinct from a default one.
  Steps steps;
  const QuestCheckpointSnapshot checkpoint = checkpointSnapshot ? *checkpointSnapshot : QuestCheckpointSnapshot{};
  const bool hasCheckpoint = checkpointSnapshot != nullptr;
  steps.push_back([this, questConfig, levelInQuest, checkpoint, hasCheckpoint, generationData]() {
    engine::Log::Info("Constructing level '" + std::to_string(levelInQuest) + "' from seed '" +
                      std::to_string(generationData.Seed) + "'..");
    InitConstructLevel(questConfig, levelInQuest, hasCheckpoint ? &checkpoint : nullptr, generationData);
  });
  // Decided from the parameters, since the members are not set until the first step runs. In a
  // quest of 5 levels with a boss part, level 5 gets a boss plan and levels 1 to 4 a basic one.
  const bool boss = questConfig && questConfig->EndBossPartConfig && levelInQuest == questConfig->TotalLevelsInQuest();
  const bool newMeta = NewMetaMode();
  if (boss)
    newMeta ? AddBossLevelNewMetaSteps(steps) : AddBossLevelSteps(steps);
  else
    newMeta ? AddBasicLevelNewMetaSteps(steps) : AddBasicLevelSteps(steps);
  // Must stay last: PostConstruct copies the sections, and a change made to a part afterwards
  // would not reach the copies.
  steps.push_back([this]() {
    PostConstruct();
    _isConstructing = false;
  });
  return steps;
}

// An opening, three battles each followed by a slot, then the end. With the first and last steps
// from SeedPlan that makes 11: set-up, opening, index reset, six for battles and slots, level end
// and finish.
void LevelConstructor::AddBasicLevelSteps(Steps& steps) {
  steps.push_back([this]() {
    AppendPartOfType(LevelPartType::LevelBegin);
    AppendPartOfType(LevelPartType::Path);
    if (_levelInQuest == 1) {
      // The returned pointer is used at once, since the next append may reallocate the list of
      // parts and leave it dangling.
      if (LevelPartData* clearing = AppendPartOfType(LevelPartType::Placeholder4x4)) AddGiftPlinthToPart(*clearing);
      AddPath();
      auto* game = ConfigFinder::Game();
      if (!game || !game->EarnSkillsFromBricksBroken) AddSkillChest();
    }
    AddSpecialPart();
  });
  steps.push_back([this]() { _battleInLevelIndex = 0; });
  for (int i = 0; i < 3; ++i) {
    steps.push_back([this]() {
      // The battle is chosen before the index goes up, so the three battle steps ask for set
      // battles 0, 1 and 2.
      auto battle = GetNextBattle();
      ++_battleInLevelIndex;
      AppendBattle(battle);
    });
    steps.push_back([this]() { AddBattleSlot(true); });
  }
  steps.push_back([this]() {
    AppendLevelEnd();
    // Balls are placed once the last part is in, because their odds are worked out from the
    // placeholders of the whole level.
    if (!NewMetaMode()) PlaceProjecitlesObjects();
  });
}

// The plan for new-meta mode has two battles instead of three and adds no gift plinth or skill
// chest. It passes false to AddBattleSlot, which then appends no checkpoint.
void LevelConstructor::AddBasicLevelNewMetaSteps(Steps& steps) {
  steps.push_back([this]() {
    AppendPartOfType(LevelPartType::LevelBegin);
    AppendPartOfType(LevelPartType::Path);
    AddSpecialPart();
  });
  steps.push_back([this]() { _battleInLevelIndex = 0; });
  for (int i = 0; i < 2; ++i) {
    steps.push_back([this]() {
      auto battle = GetNextBattle();
      ++_battleInLevelIndex;
      AppendBattle(battle);
    });
    steps.push_back([this]() { AddBattleSlot(false); });
  }
  steps.push_back([this]() {
    AppendLevelEnd();
    if (!NewMetaMode()) PlaceProjecitlesObjects();
  });
}

void LevelConstructor::AddBattleSlot(bool checkpointTest) {
  AddPath();
  // The total is the progress's running count of battles, not this level's. It must be at least 1
  // because 0 % 5 is 0 as well; the camp is due at 5, 10, 15 and so on.
  const int total = Progress().TotalBattles;
  // This game lights a fireplace every fifth battle wherever the catalogue holds the camp.
  if (checkpointTest && _levelPartFinder.HasPartForType(LevelPartType::Checkpoint) && total >= 1 && total % 5 == 0)
    AppendCheckpoint();
  AddSpecialPart();
}

void LevelConstructor::AppendLevelEnd() {
  // True for the level before the last one: with 5 levels, level 4 ends in the boss gate and level
  // 5 runs a boss plan.
  const bool beforeBoss =
      _questConfig && _questConfig->EndBossPartConfig && _levelInQuest + 1 == _questConfig->TotalLevelsInQuest();
  AppendPartOfType(beforeBoss ? LevelPartType::LevelEndBossGate : LevelPartType::LevelEnd);
}

// Adds a part without joining it to anything, so its sections and connectors keep their authored
// places, and makes it the active part that the next one joins. A part that is missing or does not
// parse is logged and left out, and the build goes on without it.
void LevelConstructor::StartWithFirstPartOfType(LevelPartType type) {
  auto config = _levelPartFinder.GetRandomPartOfType(type);
  if (!config) {
    engine::Log::Error("NULL levelPartConfig passed into AppendPart..");
    return;
  }
  // The boss plans begin with the configuration's own parsed record.
  if (!config->Data) {
    try {
      config->LoadDataFromJSON();
    } catch (const std::exception& e) {
      engine::Log::Error("[LevelConstructor] part '" + config->UniqueID + "' does not parse: " + e.what());
      return;
    }
  }
  LevelPartData part;
  try {
    part = LevelPartData::FromJsonValue(*config->Data);
  } catch (const std::exception& e) {
    engine::Log::Error("[LevelConstructor] part '" + config->UniqueID + "' does not parse: " + e.what());
    return;
  }
  InitPart(part);
  _levelPartDatas.push_back(std::move(part));
  _activePart = static_cast<int>(_levelPartDatas.size()) - 1;
}

void LevelConstructor::AddBossLevelSteps(Steps& steps) {
  steps.push_back([this]() {
    StartWithFirstPartOfType(LevelPartType::LevelBegin);
    AppendPartOfType(LevelPartType::LongBridge);
    if (_levelInQuest == 1) {
      if (LevelPartData* clearing = AppendPartOfType(LevelPartType::Placeholder4x4)) AddGiftPlinthToPart(*clearing);
      AddPath();
    }
    AddSpecialPart();
  });
  // _questConfig needs no null test here: SeedPlan picks a boss plan only for a quest with an
  // EndBossPartConfig, and the set-up step has stored that quest by now.
  steps.push_back([this]() { AppendBattle(_questConfig->EndBossPartConfig); });
  steps.push_back([this]() {
    AddPath();
    AppendEquipmentChest(_levelPartFinder.GetRandomPartOfType(LevelPartType::EquipmentChest));
    AddPath();
    AppendPartOfType(LevelPartType::LevelEnd);
    PlaceProjecitlesObjects();
  });
}

// Adds no gift plinth, equipment chest or ground balls of its own; what lies between the opening
// and the closing path is left to AppendBossSequence.
void LevelConstructor::AddBossLevelNewMetaSteps(Steps& steps) {
  steps.push_back([this]() {
    StartWithFirstPartOfType(LevelPartType::LevelBegin);
    AddPath();
    AddSpecialPart();
  });
  steps.push_back([this]() { AppendBossSequence(); });
  steps.push_back([this]() {
    AddPath();
    AppendPartOfType(LevelPartType::LevelEnd);
  });
}

// Puts the whole build into a single step, so a given list of parts is built in one go, in the
// order of the list. A null entry is logged and skipped, and the parts after it are still added.
LevelConstructor::Steps LevelConstructor::PartsPlan(const std::shared_ptr<QuestConfig>& questConfig,
                                                    std::vector<std::shared_ptr<LevelPartConfig>> levelParts,
                                                    int levelInQuest, const QuestCheckpointSnapshot* checkpointSnapshot,
                                                    const QuestGenerationData& generationData) {
  Steps steps;
  const QuestCheckpointSnapshot checkpoint = checkpointSnapshot ? *checkpointSnapshot : QuestCheckpointSnapshot{};
  const bool hasCheckpoint = checkpointSnapshot != nullptr;
  steps.push_back(
      [this, questConfig, levelInQuest, checkpoint, hasCheckpoint, generationData, parts = std::move(levelParts)]() {
        engine::Log::Info("Constructing from parts");
        InitConstructLevel(questConfig, levelInQuest, hasCheckpoint ? &checkpoint : nullptr, generationData);
        for (const auto& config : parts) {
          if (!config) {
            engine::Log::Error("LevelPart is NULL, can not add this part to the level construction!");
            continue;
          }
          // A battle needs AppendBattle, which also fills its sections, may put a blank part ahead
          // of it and a gate behind it, and counts it in the progress. AppendPart only parses,
          // joins and numbers.
          if (config->IsBattle)
            AppendBattle(config);
          else
            AppendPart(config);
        }
        if (_activePart < 0) engine::Log::Error("_activePartData is null!");
        PostConstruct();
        _isConstructing = false;
      });
  return steps;
}

engine::Routine LevelConstructor::ConstructLevelFromSeed(std::shared_ptr<QuestConfig> questConfig, int levelInQuest,
                                                         const QuestCheckpointSnapshot* checkpointSnapshot,
                                                         QuestGenerationData generationData,
                                                         GenerationSettings /*generationSettings*/) {
  Steps steps = SeedPlan(questConfig, levelInQuest, checkpointSnapshot, generationData);
  // One step runs per frame, which spreads the cost of a build. There is no wait after the last
  // step, so the 11 steps of a basic level take 10 waits.
  for (size_t i = 0; i < steps.size(); ++i) {
    steps[i]();
    if (i + 1 < steps.size()) co_await engine::NextFrame{};
  }
}

engine::Routine LevelConstructor::ConstructLevelFromParts(std::shared_ptr<QuestConfig> questConfig,
                                                          std::vector<std::shared_ptr<LevelPartConfig>> levelParts,
                                                          int levelInQuest,
                                                          const QuestCheckpointSnapshot* checkpointSnapshot,
                                                          QuestGenerationData generationData,
                                                          GenerationSettings /*generationSettings*/) {
  Steps steps = PartsPlan(questConfig, std::move(levelParts), levelInQuest, checkpointSnapshot, generationData);
  for (auto& step : steps) step();
  co_return;
}

// Runs the same steps as ConstructLevelFromSeed in the same order, but without waits, so the level
// is complete when the call returns.
void LevelConstructor::BuildLevelFromSeed(const std::shared_ptr<QuestConfig>& questConfig, int levelInQuest,
                                          const QuestCheckpointSnapshot* checkpointSnapshot,
                                          const QuestGenerationData& generationData) {
  for (auto& step : SeedPlan(questConfig, levelInQuest, checkpointSnapshot, generationData)) step();
}

void LevelConstructor::BuildLevelFromParts(const std::shared_ptr<QuestConfig>& questConfig,
                                           const std::vector<std::shared_ptr<LevelPartConfig>>& levelParts,
                                           int levelInQuest, const QuestCheckpointSnapshot* checkpointSnapshot,
                                           const QuestGenerationData& generationData) {
  for (auto& step : PartsPlan(questConfig, levelParts, levelInQuest, checkpointSnapshot, generationData)) step();
}

// ---------------------------------------------------------------- appending and joining

bool LevelConstructor::PartLimitReached() {
  // Once the limit is reached an append is refused with null, yet the plan still runs to its end.
  // The flag keeps the error to one line per level, as InitConstructLevel clears it.
  if (static_cast<int>(_levelPartDatas.size()) < cMaxPartsPerLevel) return false;
  if (!_partLimitLogged)
    engine::Log::Error("[LevelConstructor] level " + std::to_string(_levelInQuest) + " reached " +
                       std::to_string(cMaxPartsPerLevel) + " parts; nothing more is appended");
  _partLimitLogged = true;
  return true;
}

// Parses a fresh copy on each call, so moving or filling the part leaves the shared configuration
// alone. Data that is already parsed is preferred to the JSON text. A failure may come as an
// exception or as an empty result; both are logged and give nullopt, and the caller then adds
// nothing.
std::optional<LevelPartData> LevelConstructor::ParsePart(const std::shared_ptr<LevelPartConfig>& config) const {
  try {
    if (config->Data) return LevelPartData::FromJsonValue(*config->Data);
    if (auto parsed = LevelPartData::FromJson(config->JSON)) return *parsed;
  } catch (const std::exception& e) {
    engine::Log::Error("[LevelConstructor] part '" + config->UniqueID + "' does not parse, left out: " + e.what());
    return std::nullopt;
  }
  engine::Log::Error("[LevelConstructor] part '" + config->UniqueID + "' does not parse, left out");
  return std::nullopt;
}

// Moves the part to the active part's exit, numbers its sections and stores it. The move comes
// before the push, while the exit pointer into the list is still valid. The returned pointer holds
// only until the next append. With makeActive false, the next part joins the earlier active part,
// not this one.
LevelPartData* LevelConstructor::JoinAndAdd(LevelPartData part, bool makeActive) {
  if (_activePart >= 0) {
    const LevelPartConnectorData* exit =
        GetRandomConnectorOfType(&_levelPartDatas[static_cast<size_t>(_activePart)], ConnectorType::Exit);
    // A part without an exit cannot be joined to: the new part stays where it was authored.
    if (exit) MovePart(part, exit->LocalPosition);
  }
  InitPart(part);
  _levelPartDatas.push_back(std::move(part));
  if (makeActive) _activePart = static_cast<int>(_levelPartDatas.size()) - 1;
  return &_levelPartDatas.back();
}

LevelPartData* LevelConstructor::AppendPart(const std::shared_ptr<LevelPartConfig>& config) {
  if (!config) {
    engine::Log::Error("NULL levelPartConfig passed into AppendPart..");
    return nullptr;
  }
  if (PartLimitReached()) return nullptr;
  auto part = ParsePart(config);
  if (!part) return nullptr;
  return JoinAndAdd(std::move(*part));
}

// A null pick is logged by AppendPart and comes back as null, so a caller that uses the result has
// to test it.
LevelPartData* LevelConstructor::AppendPartOfType(LevelPartType type) {
  return AppendPart(_levelPartFinder.GetRandomPartOfType(type));
}

// Returns a pointer into the part's own connector list, valid only while that list stays in place.
// Null means that there is no part or no connector of the type, and the error has been logged.
const LevelPartConnectorData* LevelConstructor::GetRandomConnectorOfType(const LevelPartData* part,
                                                                         ConnectorType type) {
  if (!part) {
    engine::Log::Error("The LevelPartData is null passed into GetRandomConnectorOfType");
    return nullptr;
  }
  std::vector<const LevelPartConnectorData*> candidates;
  for (const auto& connector : part->LevelPartConnectorDatas)
    if (connector.Connector == type) candidates.push_back(&connector);
  if (candidates.empty()) {
    engine::Log::Error(std::string("No connectors found of type '") + ConnectorTypeName(type) + "' for config '" +
                       std::string(EnumName(part->PartType)) + "', id = " + part->UniqueID.value_or(""));
    return nullptr;
  }
  // The maximum is exclusive, so the last candidate is never chosen; saved levels were
  // built with this rule.
  return candidates[static_cast<size_t>(_rand->Range(0, static_cast<int>(candidates.size()) - 1))];
}

// Shifts the whole part so that its entrance lands one direction step beyond the point. With point
// (5, 0, 10), an entrance at (2, 0, -1) and a direction vector of (0, 0, 1), the offset is (3, 0,
// 12) and the entrance ends at (5, 0, 11). A part without an entrance is left where it is.
void LevelConstructor::MovePart(LevelPartData& part, engine::Vector3 point) {
  const LevelPartConnectorData* entrance = GetRandomConnectorOfType(&part, ConnectorType::Enter);
  if (!entrance) return;
  const engine::Vector3Int d = LevelPartConnectorData::DirectionToVector(entrance->Direction);
  auto* game = ConfigFinder::Game();
  // In no-run mode the exit's x is replaced by 0, so the entrance is set against x 0 however far
  // to the side the exit lies.
  const float x = game && game->NoRunMode() ? 0.0f : point.x;
  const engine::Vector3 offset =
      engine::Vector3(x, point.y, point.z) - entrance->LocalPosition +
      engine::Vector3(static_cast<float>(d.x), static_cast<float>(d.y), static_cast<float>(d.z));
  // The offset has to be complete before this loop, because entrance points at one of the
  // connectors being moved.
  for (auto& connector : part.LevelPartConnectorDatas) connector.LocalPosition = connector.LocalPosition + offset;
  // Sections sit on whole cells and move by the rounded offset, while connectors keep the exact
  // one: an offset of 2.6 moves a section by 3 cells.
  const engine::Vector3Int cell{engine::Mathf::RoundToInt(offset.x), engine::Mathf::RoundToInt(offset.y),
                                engine::Mathf::RoundToInt(offset.z)};
  for (auto& section : part.LevelSectionDatas) section.Position = section.Position + cell;
}

// Section IDs count on through the level instead of starting again with each part: in level 2 they
// run 2-0, 2-1, 2-2, in the order the parts are initialised. They replace the authored IDs, and
// the level number keeps them apart from those of other levels.
void LevelConstructor::InitPart(LevelPartData& part) {
  for (auto& section : part.LevelSectionDatas)
    section.UniqueID = std::to_string(_levelInQuest) + "-" + std::to_string(_partUniqueIDGen++);
  if (_questConfig && !_questConfig->Breakables.empty()) SwapBreakables(part);
}

// Thins out the authored breakables and gives the rest a random kind and content. It relies on
// InitPart to call it only with a quest configuration that lists at least one breakable, since it
// indexes that list without a test.
void LevelConstructor::SwapBreakables(LevelPartData& part) {
  const auto& breakables = _questConfig->Breakables;
  const std::string rune = [] {
    auto* root = ConfigFinder::Instance();
    auto* prefabs = root ? root->PrefabsConfig() : nullptr;
    return prefabs && prefabs->RuneWorldResourceConfig ? prefabs->RuneWorldResourceConfig->UniqueID : std::string();
  }();
  const std::string gem = [] {
    auto* root = ConfigFinder::Instance();
    auto* prefabs = root ? root->PrefabsConfig() : nullptr;
    return prefabs && prefabs->GemResourceConfig ? prefabs->GemResourceConfig->UniqueID : std::string();
  }();
  for (auto& section : part.LevelSectionDatas) {
    auto& list = section.ObjectsData.BreakableData;
    std::vector<BreakableData> kept;
    for (auto& breakable : list) {
      // A draw at or below the chance drops the breakable, so a higher value leaves fewer: at 0.3
      // roughly 70 in 100 stay.
      if (_rand->Value() <= _levelGenerationData.ChanceOfBreakables) continue;
      breakable.ID = breakables[static_cast<size_t>(_rand->Range(0, static_cast<int>(breakables.size())))].ID;
      breakable.WorldResourceID = std::string();
      // About 80 % get the rune. The second draw is made only for the others, and not at all in
      // new-meta mode, so the gem falls to about 2 %, a tenth of the remaining fifth.
      if (_rand->Value() < 0.8f) {
        breakable.WorldResourceID = rune;
      } else if (!NewMetaMode() && _rand->Value() < 0.1f) {
        breakable.WorldResourceID = gem;
      }
      kept.push_back(std::move(breakable));
    }
    list = std::move(kept);
  }
}

void LevelConstructor::AddPath() {
  // A draw at or below the chance gives a plain path, one above it a crossing. For the crossing,
  // the bridge part of the quest's visuals is preferred to a random RiverCrossing part.
  if (_rand->Value() <= _levelGenerationData.ChanceOfRivers) {
    AppendPartOfType(LevelPartType::Path);
    return;
  }
  const auto& visuals = _questConfig ? _questConfig->MainVisualsConfig : nullptr;
  if (visuals && visuals->BridgeLevelPart)
    AppendPart(visuals->BridgeLevelPart);
  else
    AppendPartOfType(LevelPartType::RiverCrossing);
}

// Centres the connectors on the width of the first section, and must run before the part is
// joined, as MovePart reads their positions. The -0.5 treats a cell as centred on its whole
// number: 6 cells starting at x 0 give 2.5, and 7 cells give 3. Parts of different widths
// therefore meet centre to centre.
void LevelConstructor::AlignConnectorsOnBattlePart(LevelPartData& part) const {
  if (part.LevelSectionDatas.empty()) return;
  const auto& first = part.LevelSectionDatas.front();
  const float x = static_cast<float>(first.GridSize.x) * 0.5f + static_cast<float>(first.Position.x) - 0.5f;
  for (auto& connector : part.LevelPartConnectorDatas) {
    connector.LocalPosition.x = x;
    if (connector.Connector == ConnectorType::Enter) connector.LocalRotation = engine::Vector3(0, 180, 0);
    if (connector.Connector == ConnectorType::Exit) connector.LocalRotation = engine::Vector3(0, 0, 0);
  }
}

// The gate is centred in the same way as a battle part, so the two line up when joined. If no gate
// of that width is found, the active part stays as it was and the level goes on without one.
LevelPartData* LevelConstructor::AppendGateOfWidth(int width) {
  if (PartLimitReached()) return nullptr;
  auto config = _levelPartFinder.GetGatePart(width);
  if (!config) {
    engine::Log::Error("[LevelConstructor] no gate part " + std::to_string(width) + " cells wide; no gate added");
    return nullptr;
  }
  auto part = ParsePart(config);
  if (!part) return nullptr;
  AlignConnectorsOnBattlePart(*part);
  return JoinAndAdd(std::move(*part));
}

// Resizes the catalogue's blank part and joins it. The connectors are rewritten because the
// authored ones fit the authored size; they are centred and lie one cell outside the rows. For 6
// by 3 cells they go to (2.5, 0, -1) and (2.5, 0, 3), with rows 0 to 2 between them.
LevelPartData* LevelConstructor::AppendBlankPart(int width, int height) {
  if (PartLimitReached()) return nullptr;
  auto* catalogue = LevelPartsCatalogue();
  if (!catalogue || !catalogue->BlankPart) {
    engine::Log::Error("[LevelConstructor] the catalogue has no blank part; none added");
    return nullptr;
  }
  auto part = ParsePart(catalogue->BlankPart);
  if (!part) return nullptr;
  if (!part->LevelSectionDatas.empty()) {
    part->LevelSectionDatas.front().GridSize = {width, height};
    part->LevelSectionDatas.front().Position = {0, 0, 0};
  }
  const float x = static_cast<float>(width) * 0.5f - 0.5f;
  for (auto& connector : part->LevelPartConnectorDatas) {
    if (connector.Connector == ConnectorType::Enter) connector.LocalPosition = engine::Vector3(x, 0, -1);
    if (connector.Connector == ConnectorType::Exit)
      connector.LocalPosition = engine::Vector3(x, 0, static_cast<float>(height));
  }
  return JoinAndAdd(std::move(*part));
}

// ---------------------------------------------------------------- the battle slot

std::shared_ptr<LevelPartConfig> LevelConstructor::GetNextBattle() {
  // Battles set for the level are used first, in order. They return before the progress is
  // touched, so choosing one does not bring the next special battle closer.
  const auto* levelData = CurrentQuestLevelData();
  if (levelData && levelData->UseSetBattles && _battleInLevelIndex < static_cast<int>(levelData->SetBattleParts.size()))
    return levelData->SetBattleParts[static_cast<size_t>(_battleInLevelIndex)];
  auto& progress = MutableProgress();
  LevelPartBattleType type = LevelPartBattleType::BrickBreaker;
  // The bar rises by a third with each ordinary choice. Counting from 0 with a drawn chance of
  // 0.5, it stands at 0, 0.33 and then 0.67, so two brick breakers are asked for before the third
  // choice goes to type None. A new chance is then drawn and the count starts again.
  if (progress.NextSpecialLevelChance < static_cast<float>(progress.BattlesSinceSpecial) * 0.33333334f) {
    progress.BattlesSinceSpecial = 0;
    progress.NextSpecialLevelChance = _rand->Value();
    type = LevelPartBattleType::None;
  } else {
    ++progress.BattlesSinceSpecial;
  }
  if (!_questConfig) return nullptr;
  // The largest brick count allowed grows with the battles so far: 20 before the first, 80 after
  // one, 200 after three.
  const int budget = progress.TotalBattles * 60 + 20;
  const std::set<std::string>* excluded = progress.BattleSectionsSoFar ? &*progress.BattleSectionsSoFar : nullptr;
  auto battle = _levelPartFinder.GetRandomBattle(*_questConfig, type, 10, 9999, 0, budget, excluded);
  const std::string values = "battleType '" + std::string(EnumName(type)) +
                             "', minAreaSize '10', maxAreaSize '9999', "
                             "minBrickCount '0', maxBrickCount '" +
                             std::to_string(budget) + "'";
  // This fallback changes only the battle type; the area limits, the brick budget and the
  // exclusion of earlier battles still hold.
  if (!battle) {
    engine::Log::Warning("Fallback 1: Cant find a level with the constraints " + values);
    battle =
        _levelPartFinder.GetRandomBattle(*_questConfig, LevelPartBattleType::Tactical, 10, 9999, 0, budget, excluded);
  }
  // Here the brick budget, the minimum area and the exclusion are given up, so a battle already
  // used in this quest can come again.
  if (!battle) {
    engine::Log::Warning("Fallback 2: Cant find a level with the constraints " + values);
    battle = _levelPartFinder.GetRandomBattle(*_questConfig, LevelPartBattleType::None, 0, 9999, 0, 9999, nullptr);
  }
  if (!battle) {
    engine::Log::Error("Fallback 3: Cant find a level with the constraints " + values);
    battle = _levelPartFinder.GetRandomBattle(*_questConfig, LevelPartBattleType::None, 0, 9999, 0, 9999, nullptr);
  }
  return battle;
}

// Aligns, joins, numbers, fills and counts the battle, in that order. A missing or unparsable part
// returns null before the progress is touched, so a battle that was not added is not counted.
LevelPartData* LevelConstructor::AppendBattle(const std::shared_ptr<LevelPartConfig>& config) {
  if (!config) {
    engine::Log::Error("NULL levelPartConfig passed into AppendPart..");
    return nullptr;
  }
  if (PartLimitReached()) return nullptr;
  auto parsed = ParsePart(config);
  if (!parsed) return nullptr;
  LevelPartData part = std::move(*parsed);
  AlignConnectorsOnBattlePart(part);
  if (!part.LevelSectionDatas.empty()) {
    const auto& first = part.LevelSectionDatas.front();
    // A trigger within the first rows gets extra ground ahead of it, as wide as the battle: a
    // trigger at 1 adds 3 rows, one at 3 adds 1. This has to come before the join below, so that
    // the battle joins the blank part's exit.
    if (first.AimingTriggerZPosition <= 3) AppendBlankPart(first.GridSize.x, 4 - first.AimingTriggerZPosition);
  }
  if (_activePart >= 0) {
    const LevelPartConnectorData* exit =
        GetRandomConnectorOfType(&_levelPartDatas[static_cast<size_t>(_activePart)], ConnectorType::Exit);
    if (exit) MovePart(part, exit->LocalPosition);
  }
  InitPart(part);
  if (NewMetaMode())
    InitBattleNewMeta(part);
  else
    InitBattle(part);
  auto& progress = MutableProgress();
  // Battles before the checkpoint the player has reached are built as already won: with checkpoint
  // 2 reached, those added while the count is 0 or 1 are cleared. It follows the filling above,
  // which could otherwise put enemies back.
  if (_playerCheckpointReached > progress.TotalCheckpoints) SetSectionComplete(part);
  if (!progress.BattleSectionsSoFar) progress.BattleSectionsSoFar = std::set<std::string>();
  // Recording the ID lets GetNextBattle leave this part out next time. The counters go up before
  // the slot that follows is built, which is why AddBattleSlot sees a total of 5 after the fifth
  // battle.
  progress.BattleSectionsSoFar->insert(config->UniqueID);
  ++progress.TotalBattles;
  ++progress.BattlesSinceUpgradeStore;
  ++progress.BattlesSinceWheelOfFortune;
  ++progress.BattlesSinceSkillShop;
  ++progress.BattlesSinceTradeOffer;
  ++progress.BattlesSinceMsMammetHealth;
  ++progress.BattlesSinceChest;
  ++progress.BattlesSinceMsMammetAttack;
  _levelPartDatas.push_back(std::move(part));
  _activePart = static_cast<int>(_levelPartDatas.size()) - 1;
  // Adding the gate may reallocate the list, so the battle is remembered by index and its address
  // is taken only at the end.
  const size_t index = _levelPartDatas.size() - 1;
  const auto* levelData = CurrentQuestLevelData();
  // Without level data, or with data that does not set the parts itself, a battle is closed by a
  // gate 6 cells wide.
  if (!(levelData && levelData->UseSetLevelParts)) AppendGateOfWidth(6);
  return &_levelPartDatas[index];
}

// Reduces a battle to its won state: environment bricks stay, other bricks and the enemies go, and
// the first angel and first wheel trader of each section are marked as already used.
void LevelConstructor::SetSectionComplete(LevelPartData& part) const {
  for (auto& section : part.LevelSectionDatas) {
    std::vector<BrickData> kept;
    for (const auto& brick : section.BrickData)
      if (brick.Type == BrickType::Enviroment) kept.push_back(brick);
    section.BrickData = std::move(kept);
    section.EnemyData.clear();
    if (!section.ObjectsData.AbilityAngelData.empty())
      section.ObjectsData.AbilityAngelData.front().AbilityGranted = true;
    if (!section.ObjectsData.WheelOfFortuneTraderData.empty())
      section.ObjectsData.WheelOfFortuneTraderData.front().MadeFreeSpin = true;
  }
}

// ---------------------------------------------------------------- gift plinth and ground balls

namespace {

// Adds a level-1 standard ball lying on the ground, when the skill catalogue has it as a ball.
void AddGroundBall(LevelSectionData& section, engine::Vector3 position, engine::Vector3 rotation) {
  // The lookup serves only as a check, since the ball stores an ID and a level, not the
  // configuration. A missing element, or one that is not a ProjectileConfig, makes the cast null
  // and no ball is added.
  auto* skills = ConfigFinder::Skills();
  auto element = skills ? skills->GetSkillElementConfigLevelFromID("projectile-standard", 1) : nullptr;
  if (!std::dynamic_pointer_cast<ProjectileConfig>(element)) {
    engine::Log::Error("Could not get a findable projectile");
    return;
  }
  GroundProjectileData ball;
  ball.ProjectileID = "projectile-standard";
  ball.ProjectileLevel = 1;
  ball.IsCollected = false;
  ball.Rotation = rotation;
  ball.Position = position;
  section.ObjectsData.GroundProjectiles.push_back(std::move(ball));
}

}  // namespace

// Picks one 4x4 placeholder among all sections of the part, puts the plinth there and rings it
// with balls. With no such placeholder it logs an error and returns before drawing from the
// generator.
void LevelConstructor::AddGiftPlinthToPart(LevelPartData& part) {
  struct Spot {
    size_t section;
    engine::Vector3 position;
    engine::Vector3 rotation;
  };
  std::vector<Spot> spots;
  for (size_t s = 0; s < part.LevelSectionDatas.size(); ++s) {
    for (const auto& p : part.LevelSectionDatas[s].ObjectsData.PlaceholderData)
      if (p.Type == PlaceholderType::Area4x4) spots.push_back({s, p.LocalPosition, p.LocalRotation});
  }
  if (spots.empty()) {
    engine::Log::Error("No 4x4 placeholders found");
    return;
  }
  const Spot spot = spots[static_cast<size_t>(_rand->Range(0, static_cast<int>(spots.size())))];
  auto& section = part.LevelSectionDatas[spot.section];
  GiftPlinthData plinth;
  plinth.LocalPosition = spot.position;
  plinth.LocalRotation = spot.rotation;
  section.ObjectsData.GiftPlinthData.push_back(plinth);
  // The maximum is exclusive, so the ring has 10 to 12 balls.
  const int n = _rand->Range(10, 13);
  constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
  for (int i = 1; i <= n; ++i) {
    // 360.0 keeps the division out of whole numbers, where 11 balls would be 32 degrees apart
    // instead of about 32.7 and the ring would not close. With 12 balls the step is 30 degrees, so
    // ball 3 lies at 90 degrees, offset from the plinth by 0 in x, 0.35 in y and 1.5 in z.
    const double theta = 360.0 / n * i * kDegToRad;
    const engine::Vector3 at = spot.position + engine::Vector3(static_cast<float>(1.5 * std::cos(theta)), 0.35f,
                                                               static_cast<float>(1.5 * std::sin(theta)));
    AddGroundBall(section, at, spot.rotation);
  }
}

// Works in two passes, because the odds for one placeholder need the number of them in the whole
// level. Each is then drawn on its own, so the wanted number is an average and not a promise: 8
// wanted among 20 placeholders gives each a chance of 0.4.
void LevelConstructor::PlaceProjecitlesObjects() {
  int count = 0;
  for (const auto& part : _levelPartDatas)
    for (const auto& section : part.LevelSectionDatas)
      for (const auto& p : section.ObjectsData.PlaceholderData)
        if (p.Type == PlaceholderType::Projectile) ++count;
  const int wanted = _rand->Range(7, 11);
  for (auto& part : _levelPartDatas)
    for (auto& section : part.LevelSectionDatas) {
      const auto placeholders = section.ObjectsData.PlaceholderData;
      for (const auto& p : placeholders) {
        if (p.Type != PlaceholderType::Projectile) continue;
        // The count cannot be 0 here, since this line is reached only for a placeholder that the
        // first pass has counted.
        if (_rand->Value() < static_cast<float>(wanted) / static_cast<float>(count))
          AddGroundBall(section, p.LocalPosition, p.LocalRotation);
      }
    }
}

// ---------------------------------------------------------------- finishing

void LevelConstructor::PostConstruct() {
  // Cleared first, so that a second run does not list the sections twice. Sections are copied in
  // part order, and the ID list gets one entry for each part, gates and blank parts included, even
  // where a part has no ID.
  _levelSectionDatas.clear();
  std::vector<std::string> ids;
  for (const auto& part : _levelPartDatas) {
    for (const auto& section : part.LevelSectionDatas) _levelSectionDatas.push_back(section);
    ids.push_back(part.UniqueID.value_or(""));
  }
  _questGenerationData.CurrentLevelPartsInOrder = std::move(ids);
}

// The hash follows which parts were used and their order, not what was placed in them later. A
// level without parts gives the empty string instead of a hash.
std::string LevelConstructor::GetPartsHash() const {
  if (_levelPartDatas.empty()) return std::string();
  std::string joined;
  for (const auto& part : _levelPartDatas) joined += part.UniqueID.value_or("");
  return HashUtils::HashString(joined);
}

}  // namespace Quenzo

/*
 * Builds a level in fixed stages: the constructor assembles parts from a set list or from a seed,
 * the level creates sections out of them, then come bounds, optional environment work, aiming
 * triggers and pathfinding, and last the root object is shown. GenerateLevel spreads the stages
 * over frames, while GenerateLevelNow runs them in one call; both share Awake and BuildSections.
 * Awake has to come before BuildSections, which dereferences both components. A saved snapshot is
 * compared with the parts just built before its completed battles reach the level.
 */
#include "level/generation/LevelLoader.h"

#include "analytics/Profilers.h"
#include "config/QuestConfig.h"
#include "config/QuestLevelData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "level/generation/Level.h"
#include "level/generation/LevelCache.h"
#include "level/generation/LevelConstructor.h"
#include "level/generation/LevelTextures.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"
#include "level/sections/LevelSectionEnviroment.h"

namespace Quenzo {

namespace {

// After a parts-hash mismatch the player keeps the number of battles won in the level,
// counted from its first battle, and loses the saved object states.
void CheckSnapshot(LevelSnapshotData& snapshot, const std::string& partsHash,
                   const std::vector<std::string>& battleSections) {
  // A snapshot that holds no hash counts as a mismatch too.
  if (snapshot.PartsHash && *snapshot.PartsHash == partsHash) return;
  engine::Log::Error(
      "Generated parts hash and loaded parts hash does not match, clearing snapshot data for this level. "
      "Generated = '" +
      partsHash + "', Loaded = '" + snapshot.PartsHash.value_or("") + "'");
  // Taken before Clear so that the count survives it. The new list is filled by position: with 3
  // wins and battle sections b1 to b4, the ids b1, b2 and b3 are marked, whichever ids were saved.
  // With 3 wins and only 2 battles, the size check ends the loop after both.
  const int won = snapshot.CompletedBattlesCount();
  snapshot.Clear();
  for (int i = 0; i < won && i < static_cast<int>(battleSections.size()); ++i) {
    engine::Log::Info("Setting as complete = " + battleSections[static_cast<size_t>(i)]);
    snapshot.CompletedLevelBattles.push_back(battleSections[static_cast<size_t>(i)]);
  }
}

}  // namespace

// Keeps references that are already set, so the generation methods can call it again without
// adding a second Level or LevelConstructor.
void LevelLoader::Awake() {
  if (!level) {
    level = GetComponent<Level>();
    if (!level) level = gameObject().AddComponent<Level>();
  }
  if (!levelConstructor) {
    levelConstructor = GetComponent<LevelConstructor>();
    if (!levelConstructor) levelConstructor = gameObject().AddComponent<LevelConstructor>();
  }
}

// Needs a finished construction, because the hashes, the section data and the part data are all
// read from the constructor here. A null quest config is passed on to the level together with null
// level data.
void LevelLoader::BuildSections(const std::shared_ptr<QuestConfig>& questConfig, int levelInQuest,
                                LevelSnapshotData* loadedSnapshot, const GenerationSettings& generationSettings) {
  Level& lvl = *level;
  LevelConstructor& constructor = *levelConstructor;
  const Quenzo::QuestLevelData* questLevelData =
      questConfig ? questConfig->GetLevelDataForLevel(levelInQuest) : nullptr;
  lvl.Init(questConfig, questLevelData, levelInQuest);
  lvl.SetHashes(constructor.GetPartsHash(), constructor.Rand().GetHash());
  engine::Log::Info("Generated Rand hash = '" + lvl.RandHash() + "'");
  engine::Log::Info("Generated Parts hash = '" + lvl.PartsHash() + "'");
  std::vector<std::string> battleSections;
  // The order of the constructor's section data becomes the battle order used by CheckSnapshot. A
  // battle section without an id still takes a place, so the count of wins stays lined up.
  for (const auto& section : constructor.LevelSectionDatas())
    if (section.IsBattle) battleSections.push_back(section.UniqueID.value_or(""));
  // Must precede SetCompletedBattles: the check may rewrite CompletedLevelBattles, and the level
  // is handed a copy of that list.
  if (loadedSnapshot) CheckSnapshot(*loadedSnapshot, lvl.PartsHash(), battleSections);
  lvl.SetCompletedBattles(loadedSnapshot ? loadedSnapshot->CompletedLevelBattles : std::vector<std::string>());
  lvl.CreateLevelSectionsFromParts(constructor.LevelPartDatas(), generationSettings);
  // Updated only once the sections have been created; a level without a cache skips this.
  if (lvl.LevelAreaCache()) lvl.LevelAreaCache()->UpdateCache();
  engine::Log::Info("[LoadProcGenLevel] LoadedLevelSectionsFromConfig");
}

// The config, record and settings are taken by value because references could dangle while the
// coroutine is suspended. The two snapshot pointers are not copied, so the caller must keep their
// targets alive through construction and BuildSections.
engine::Routine LevelLoader::GenerateLevel(std::shared_ptr<QuestConfig> questConfig, int levelInQuest,
                                           const QuestCheckpointSnapshot* checkpointSnapshot,
                                           LevelSnapshotData* loadedSnapshot, QuestGenerationData questGenerationData,
                                           GenerationSettings generationSettings) {
  if (_isGenerating) engine::Log::Error("ALLREADY GENERATING!!!");
  _isGenerating = true;
  using Profiler = Analytics::LevelLoadProfiler;
  // TotalConstructLevelTime and TotalCreateFromParts are added to with +=, so figures from an
  // earlier build have to be cleared first.
  Profiler::Reset();
  const float began = engine::Time::realtimeSinceStartup();
  Awake();
  // The record is this routine's own copy (its set included), so the caller's is untouched.
  const Quenzo::QuestLevelData* questLevelData =
      questConfig ? questConfig->GetLevelDataForLevel(levelInQuest) : nullptr;
  levelConstructor->Init();
  level->_partsCatalogue = levelConstructor->PartsCatalogueOverride();
  // The set parts need both the flag and a non-empty list; a level with the flag on and an empty
  // list is built from the seed.
  if (questLevelData && questLevelData->UseSetLevelParts && !questLevelData->SetLevelParts.empty())
    co_await levelConstructor->ConstructLevelFromParts(questConfig, questLevelData->SetLevelParts, levelInQuest,
                                                       checkpointSnapshot, questGenerationData, generationSettings);
  else
    co_await levelConstructor->ConstructLevelFromSeed(questConfig, levelInQuest, checkpointSnapshot,
                                                      questGenerationData, generationSettings);
  Profiler::TotalConstructLevelTime += engine::Time::realtimeSinceStartup() - began;
  // Until this assignment GeneratedRecord() still returns what was stored before this build.
  _generatedRecord = levelConstructor->BuildRecord();
  float step = engine::Time::realtimeSinceStartup();
  BuildSections(questConfig, levelInQuest, loadedSnapshot, generationSettings);
  Profiler::TotalCreateFromParts += engine::Time::realtimeSinceStartup() - step;
  co_await engine::NextFrame{};
  level->CalculateAllBounds();
  if (generationSettings.GenerateEnviroment) {
    if (auto* textures = level->GetLevelTextures()) {
      step = engine::Time::realtimeSinceStartup();
      textures->GenerateWalkableAreaTexture();
      Profiler::GenerateWalkableAreaTexture = engine::Time::realtimeSinceStartup() - step;
      // Restarted so that the walkable area time is not counted again. The result is elapsed real
      // time, so frames the routine waits through are included.
      step = engine::Time::realtimeSinceStartup();
      co_await textures->GenerateEnviromentDistanceFieldRoutine();
      Profiler::GenerateEnviromentDistanceField = engine::Time::realtimeSinceStartup() - step;
    }
    co_await engine::NextFrame{};
    // Taken after the frame wait, which therefore counts towards TotalTime but not towards this
    // step.
    step = engine::Time::realtimeSinceStartup();
    co_await level->RefreshEntireEnviromentRoutine();
    Profiler::TotalRefreshEntireEnviromentRoutine = engine::Time::realtimeSinceStartup() - step;
    engine::Log::Info("[LoadProcGenLevel] Refreshed environment");
    co_await engine::NextFrame{};
  } else {
    co_await engine::NextFrame{};
  }
  level->ActivateLevelSectionsAimingTrigger();
  engine::Log::Info("[LoadProcGenLevel] Activated aiming trigger");
  co_await level->ActivateLevelSectionsPathfinding();
  engine::Log::Info("[LoadProcGenLevel] Activated pathfinding");
  Profiler::TotalTime = engine::Time::realtimeSinceStartup() - began;
  // Cleared before Show, so code that reacts to the object becoming active already sees
  // IsGenerating() as false.
  _isGenerating = false;
  Show();
}

// Follows the stage order of GenerateLevel with the constructor's Build calls and the Now
// variants, and records no profiler times.
void LevelLoader::GenerateLevelNow(const std::shared_ptr<QuestConfig>& questConfig, int levelInQuest,
                                   const QuestCheckpointSnapshot* checkpointSnapshot, LevelSnapshotData* loadedSnapshot,
                                   const QuestGenerationData& questGenerationData,
                                   const GenerationSettings& generationSettings) {
  if (_isGenerating) engine::Log::Error("ALLREADY GENERATING!!!");
  _isGenerating = true;
  Awake();
  const Quenzo::QuestLevelData* questLevelData =
      questConfig ? questConfig->GetLevelDataForLevel(levelInQuest) : nullptr;
  levelConstructor->Init();
  level->_partsCatalogue = levelConstructor->PartsCatalogueOverride();
  if (questLevelData && questLevelData->UseSetLevelParts && !questLevelData->SetLevelParts.empty())
    levelConstructor->BuildLevelFromParts(questConfig, questLevelData->SetLevelParts, levelInQuest, checkpointSnapshot,
                                          questGenerationData);
  else
    levelConstructor->BuildLevelFromSeed(questConfig, levelInQuest, checkpointSnapshot, questGenerationData);
  _generatedRecord = levelConstructor->BuildRecord();
  BuildSections(questConfig, levelInQuest, loadedSnapshot, generationSettings);
  level->CalculateAllBounds();
  if (generationSettings.GenerateEnviroment) {
    if (auto* textures = level->GetLevelTextures()) {
      textures->GenerateWalkableAreaTexture();
      textures->GenerateEnviromentDistanceFieldNow();
    }
    // Bounds are computed for the sections in a pass of their own, so the search for the lowest
    // and highest section and the environment pass both start with them complete. Empty references
    // are skipped in both passes.
    for (const auto& ref : level->LevelSections())
      if (auto* section = ref.Get()) section->CalculateLevelSectionBounds();
    level->FindLowestAndHighestSections();
    for (const auto& ref : level->LevelSections())
      if (auto* section = ref.Get()) GenerateSectionEnviroment(*level, *section);
    level->SetupMaterials();
    engine::Log::Info("[LoadProcGenLevel] Refreshed environment");
  }
  level->ActivateLevelSectionsAimingTrigger();
  engine::Log::Info("[LoadProcGenLevel] Activated aiming trigger");
  level->ActivateLevelSectionsPathfindingNow();
  engine::Log::Info("[LoadProcGenLevel] Activated pathfinding");
  _isGenerating = false;
  Show();
}

void LevelLoader::Show() { gameObject().SetActive(true); }

void LevelLoader::Hide() { gameObject().SetActive(false); }

}  // namespace Quenzo

/*
 * Replays a quest up to the wanted level: each earlier level is built for the generation record it
 * leaves behind, and the last record goes to the loader for the level asked for.
 */
#include "shell/boot/StandaloneLevel.h"

#include "config/CatalogueSetup.h"
#include "config/QuestConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "level/generation/GenerationRecords.h"
#include "level/generation/GenerationSettings.h"
#include "level/generation/LevelConstructor.h"
#include "level/generation/LevelLoader.h"
#include "shell/GameScenes.h"

namespace Quenzo {

LevelLoader* BuildQuestLevelAlone(const std::shared_ptr<QuestConfig>& quest, int levelInQuest, int seed) {
  if (!quest) {
    engine::Log::Error("[StandaloneLevel] No quest to build a level of");
    return nullptr;
  }
  if (!InitCatalogues()) {
    engine::Log::Error("[StandaloneLevel] No root configuration; no level can be built");
    return nullptr;
  }
  RegisterGameTemplates();
  auto* loader = engine::GameObject::Create("LevelLoader")->AddComponent<LevelLoader>();
  loader->Awake();
  LevelConstructor* constructor = loader->GetLevelConstructor();
  constructor->Init();
  QuestGenerationData record;
  record.Seed = seed;
  // Levels count from 1. For level 3 this builds 1 and then 2, each from the record the one before
  // left; for level 1 the loop is skipped and the record carries just the seed.
  for (int n = 1; n < levelInQuest; ++n) {
    constructor->BuildLevelFromSeed(quest, n, nullptr, record);
    record = constructor->GetQuestGenerationData();
  }
  loader->GenerateLevelNow(quest, levelInQuest, nullptr, nullptr, record, GenerationSettings());
  return loader;
}

}  // namespace Quenzo

/*
 * Prepares what the generation tests share: a loader with its constructor, a small catalogue of
 * shipped parts, and helpers that build levels and read the results. SetUp wires these together
 * for each test, and TearDown takes the catalogue out again. To build a level with realistic
 * counters, the earlier levels are built one after another and each record is fed into the next.
 * The helpers all work on the one constructor, so each build replaces the last result.
 */
#include "level_generation/GenerationFixture.h"

#include <algorithm>

#include "config/AllQuestsConfig.h"
#include "config/CatalogueSetup.h"
#include "config/ConfigFinder.h"
#include "config/LevelPartConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "level/generation/Level.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"

namespace GenerationTest {

using namespace Quenzo;

// Names in leaveOut must match the short names below exactly; one that matches nothing is ignored.
// Every call makes a new catalogue, but the parts in it are shared assets, so a test that edits a
// part must copy it first.
std::shared_ptr<AllLevelPartsConfig> FixtureCatalogue(const std::vector<std::string>& leaveOut) {
  static const char* const kParts[] = {"Begin-Meadow",
                                       "Path-Straight",
                                       "Path-Narrow",
                                       "Path-Fork",
                                       "Path-Delta",
                                       "River-Stepping",
                                       "Clearing-4x4",
                                       "Gate-6",
                                       "Blank",
                                       "End-Gate",
                                       "End-BossGate",
                                       "SkillChest-Glade",
                                       "SkillUpgrade-Tent",
                                       "MsMammet-Soup",
                                       "Bridge-Long",
                                       "EquipmentChest-Vault",
                                       "Battle-FirstSteps",
                                       "Battle-Hideout",
                                       "Battle-Pillars",
                                       "Boss-OgreKing",
                                       "MiniBossCutsceneTrigger"};
  auto catalogue = std::make_shared<AllLevelPartsConfig>();
  for (const char* name : kParts) {
    if (std::find(leaveOut.begin(), leaveOut.end(), name) != leaveOut.end()) continue;
    auto part = engine::Resources::Load<LevelPartConfig>(std::string("levelparts/LevelPart-") + name);
    // A missing part throws, since a smaller catalogue would quietly change what the seeds build.
    if (!part) throw std::runtime_error(std::string("fixture part missing: ") + name);
    catalogue->AllParts.push_back(part);
    if (std::string(name) == "Blank") catalogue->BlankPart = part;
    if (std::string(name) == "MiniBossCutsceneTrigger") catalogue->MiniBossCutsceneTriggerPart = part;
  }
  catalogue->Init();
  return catalogue;
}

// Quests count from 1, so number 1 is entry 0. Returns null when there is no config or the number
// is out of range.
std::shared_ptr<QuestConfig> ShippedQuest(int number) {
  auto* quests = ConfigFinder::Instance() ? ConfigFinder::Instance()->AllQuestsConfig() : nullptr;
  if (!quests || number < 1 || number > static_cast<int>(quests->QuestConfigs.size())) return nullptr;
  return quests->QuestConfigs[static_cast<size_t>(number - 1)];
}

// Takes one value from the source itself, so callers comparing two counts subtract 1. Floats are
// matched exactly and the first match wins. Returns -1 if the value is not among the first 100000,
// for example when the seed is wrong.
int SamplesTaken(int seed, QuenzoRandom& used) {
  const float next = used.Value();
  QuenzoRandom fresh(seed);
  for (int taken = 0; taken < 100000; ++taken)
    if (fresh.Value() == next) return taken;
  return -1;
}

void GenerationFixture::SetUp() {
  // The catalogues as the boot chain leaves them (equipment weights, brick formations, ...):
  // a seed builds here the level it builds in the game.
  ASSERT_TRUE(InitCatalogues());
  auto* go = engine::GameObject::Create("LevelLoader");
  loader = go->AddComponent<LevelLoader>();
  loader->Awake();
  constructor = loader->GetLevelConstructor();
  catalogue = FixtureCatalogue();
  // The catalogue is handed over before Init runs.
  constructor->UseLevelPartsCatalogue(catalogue);
  constructor->Init();
}

void GenerationFixture::TearDown() { constructor->UseLevelPartsCatalogue(nullptr); }

// For level 1 the loop does not run and the record holds only the seed. For level 3 it builds
// levels 1 and 2 and returns the record left by level 2. The constructor is then left holding
// level 2.
QuestGenerationData GenerationFixture::RecordBefore(const std::shared_ptr<QuestConfig>& quest, int level, int seed) {
  QuestGenerationData record;
  record.Seed = seed;
  for (int n = 1; n < level; ++n) {
    constructor->BuildLevelFromSeed(quest, n, nullptr, record);
    record = constructor->GetQuestGenerationData();
  }
  return record;
}

void GenerationFixture::Build(const std::shared_ptr<QuestConfig>& quest, int level, int seed) {
  // The argument is evaluated before the call, so the requested level is built last and is the one
  // left in the constructor.
  constructor->BuildLevelFromSeed(quest, level, nullptr, RecordBefore(quest, level, seed));
}

std::vector<std::string> GenerationFixture::PartIDs() const {
  std::vector<std::string> ids;
  // A missing ID becomes an empty string, so positions still line up with the parts.
  for (const auto& part : constructor->LevelPartDatas()) ids.push_back(part.UniqueID.value_or(""));
  return ids;
}

std::vector<std::string> GenerationFixture::SectionNames() const {
  std::vector<std::string> names;
  for (const auto& section : constructor->LevelSectionDatas()) names.push_back(section.UniqueID.value_or(""));
  return names;
}

}  // namespace GenerationTest

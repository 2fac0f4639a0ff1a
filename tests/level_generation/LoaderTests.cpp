/*
 * Sends whole quest levels through the loader and compares what comes out: the parts hash, the won
 * battles, the log lines and the textures. The usual path is to generate a level from a quest
 * record, keep its hash, then generate again from the same record, often with a snapshot, and see
 * what was carried over. A snapshot is passed by pointer, and the loader rewrites it when its hash
 * does not fit the new level. Constructor inputs, the catalogue and the settings must be in place
 * before a generation starts, since they shape its result.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "engine/core/Log.h"
#include "level/generation/Level.h"
#include "level/generation/LevelCache.h"
#include "level/generation/LevelTextures.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"
#include "level_generation/GenerationFixture.h"

namespace GenerationTest {

using namespace Quenzo;

class Loader : public ShippedQuestLoad {
 protected:
  Loader() : ShippedQuestLoad(false) {}
  // Reads the constructor's latest build, so it has to be called after a generation. The ids come
  // in level order, so entry i belongs to the section that GetSectionForBattle(i) returns.
  std::vector<std::string> BattleSections() {
    std::vector<std::string> ids;
    for (const auto& section : constructor->LevelSectionDatas())
      if (section.IsBattle) ids.push_back(*section.UniqueID);
    return ids;
  }
};

TEST_F(Loader, ASavedLevelIsRebuiltFromItsRecordWithTheSameHashAndItsWonBattle) {
  auto* game = ConfigFinder::Game();
  // The change is made on the game config itself and not on a copy, so the old value is kept and
  // put back after the loop.
  const bool earn = game->EarnSkillsFromBricksBroken;
  game->EarnSkillsFromBricksBroken = false;  // skill chests draw from the seeded source
  for (int seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // Spreads the seeds over levels 1 to 3: seed 1 gives level 2, seed 2 level 3 and seed 3 level
    // 1.
    const int levelNumber = 1 + seed % 3;
    // The last two values are read back at the end as CharacterAtFullHealth and CharacterLevel.
    constructor->SetLiveInputs({0, 1.0f, true, 1});
    loader->GenerateLevelNow(quest, levelNumber, nullptr, nullptr, RecordBefore(quest, levelNumber, seed), settings);
    const std::string hash = level().PartsHash();
    LevelSnapshotData saved;
    saved.PartsHash = hash;
    saved.CompletedLevelBattles = {BattleSections().at(0)};
    // Record and snapshot both pass through text, so a field lost in writing or parsing would show
    // up as another hash or a missing win.
    const std::string recordText = loader->GeneratedRecord().ToJsonValue().dump();
    const std::string snapshotText = saved.ToJsonValue().dump();

    // By the time the level is resumed the player's state differs.
    constructor->SetLiveInputs({0, 2.5f, false, 7});
    auto record = QuestGenerationData::FromJsonValue(nlohmann::ordered_json::parse(recordText));
    auto snapshot = LevelSnapshotData::FromJsonValue(nlohmann::ordered_json::parse(snapshotText));
    engine::LogCapture log;
    loader->GenerateLevelNow(quest, levelNumber, nullptr, &snapshot, record, settings);
    // The hash must match before the battle checks mean anything, because a mismatch makes the
    // loader clear the snapshot.
    ASSERT_EQ(level().PartsHash(), hash);
    EXPECT_FALSE(log.Contains("does not match")) << log.Dump();
    ASSERT_NE(level().GetSectionForBattle(0), nullptr);
    EXPECT_TRUE(level().GetSectionForBattle(0)->BattleComplete());
    // Battle indexes are clamped, so on a level with one battle this would return the won section
    // and fail. The level therefore needs at least two.
    EXPECT_FALSE(level().GetSectionForBattle(1)->BattleComplete());
    EXPECT_TRUE(constructor->Inputs().CharacterAtFullHealth) << "the recorded state, not the live one";
    EXPECT_EQ(constructor->Inputs().CharacterLevel, 1);
  }
  game->EarnSkillsFromBricksBroken = earn;
}

TEST_F(Loader, AChangedCatalogueClearsTheSnapshotAndKeepsTheCountOfWonBattles) {
  // won is how many battles the snapshot lists, withHash whether it carries a parts hash, and
  // remarked how many battles should be complete afterwards.
  struct Case {
    int won;
    bool withHash;
    int remarked;
  };
  // Five wins are cut to the three battles the rebuilt level has. A snapshot without a hash is
  // treated as a mismatch too, and its one win still counts.
  for (const Case& c : std::vector<Case>{{2, true, 2}, {5, true, 3}, {1, false, 1}}) {
    const auto record = RecordBefore(quest, 2, 31);
    loader->GenerateLevelNow(quest, 2, nullptr, nullptr, record, settings);
    LevelSnapshotData snapshot;
    const std::string saved = c.withHash ? level().PartsHash() : std::string();
    if (c.withHash) snapshot.PartsHash = saved;
    // These ids belong to no section, so only their number can carry over.
    for (int i = 0; i < c.won; ++i) snapshot.CompletedLevelBattles.push_back("won-" + std::to_string(i));
    // Gives the clearing something to remove, which the check for empty section objects relies on.
    snapshot.SectionObjectsData["2-3"] = SpawnableObjectsData();

    auto changed = FixtureCatalogue({"Path-Straight"});
    // The record stays the same, so the different hash comes from the catalogue alone.
    constructor->UseLevelPartsCatalogue(changed);
    engine::LogCapture log;
    loader->GenerateLevelNow(quest, 2, nullptr, &snapshot, record, settings);
    const std::string hash = level().PartsHash();
    EXPECT_NE(hash, saved);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error,
                        "Generated parts hash and loaded parts hash does not match, clearing snapshot data for this "
                        "level. Generated = '" +
                            hash + "', Loaded = '" + saved + "'"))
        << log.Dump();
    const auto battles = BattleSections();
    ASSERT_EQ(static_cast<int>(snapshot.CompletedLevelBattles.size()), c.remarked);
    for (int i = 0; i < c.remarked; ++i) {
      // The made-up ids are replaced by those of the new level's first battles, in order.
      EXPECT_EQ(snapshot.CompletedLevelBattles[static_cast<size_t>(i)], battles[static_cast<size_t>(i)]);
      EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Setting as complete = " + battles[static_cast<size_t>(i)]));
      EXPECT_TRUE(level().GetSectionForBattle(i)->BattleComplete());
    }
    // The hash is present but empty, which is not the same as an optional without a value.
    EXPECT_EQ(snapshot.PartsHash, std::optional<std::string>(""));
    EXPECT_TRUE(snapshot.SectionObjectsData.empty());
    // The next case first generates its saved hash, and needs the unchanged catalogue for that.
    constructor->UseLevelPartsCatalogue(catalogue);
  }
}

TEST_F(Loader, TheRoutineRunsTheStagesInOrderOverFramesAndShowsTheLevel) {
  settings.GenerateEnviroment = true;
  const auto record = RecordBefore(quest, 2, 12);
  // The direct build supplies the hash that the routine, spread over frames, has to reproduce.
  loader->GenerateLevelNow(quest, 2, nullptr, nullptr, record, settings);
  const std::string direct = level().PartsHash();
  // Hidden and with a cleared log, so that the visible level and the stage lines found later can
  // only come from the routine.
  loader->Hide();
  harness.log().Clear();
  loader->GetLevelConstructor()->gameObject().SetActive(true);
  // The routine is hosted by a component on an object of its own, since the loader was just
  // hidden.
  auto* runner = engine::GameObject::Create("Runner")->AddComponent<LevelConstructor>();
  runner->StartRoutine(loader->GenerateLevel(quest, 2, nullptr, nullptr, record, settings));
  harness.Step(1);
  EXPECT_TRUE(loader->IsGenerating()) << "the build spreads over frames";
  ASSERT_TRUE(harness.StepUntil([&] { return !loader->IsGenerating(); }, 600));
  EXPECT_EQ(level().PartsHash(), direct);
  EXPECT_TRUE(loader->gameObject().activeSelf());
  std::vector<std::string> stages;
  // Finding the tag at position 0 makes this a prefix test, so lines that mention it further in
  // are left out.
  for (const auto& line : harness.log().Lines())
    if (line.text.rfind("[LoadProcGenLevel]", 0) == 0) stages.push_back(line.text);
  EXPECT_EQ(stages, (std::vector<std::string>{
                        "[LoadProcGenLevel] LoadedLevelSectionsFromConfig", "[LoadProcGenLevel] Refreshed environment",
                        "[LoadProcGenLevel] Activated aiming trigger", "[LoadProcGenLevel] Activated pathfinding"}));
  ASSERT_NE(level().GetLevelTextures()->WalkableTex(), nullptr);
  // The walkable texture follows the level's bounds, while the environment texture follows the
  // larger bounds with the margin.
  EXPECT_EQ(level().GetLevelTextures()->WalkableTex()->width, level().Bounds().size.x);
  EXPECT_EQ(level().GetLevelTextures()->EnviromentTexture()->height, level().EnviromentBounds().size.z);
}

TEST_F(Loader, ASecondGenerationWhileOneRunsIsReportedOnceAndStillBuilds) {
  const auto record = RecordBefore(quest, 2, 3);
  // Stands in for a generation under way. The call below must report it, build anyway and leave
  // the flag down.
  loader->_isGenerating = true;
  engine::LogCapture log;
  loader->GenerateLevelNow(quest, 2, nullptr, nullptr, record, settings);
  int reports = 0;
  // The comparison adds 1 for a matching line and 0 otherwise.
  for (const auto& line : log.Lines()) reports += line.text == "ALLREADY GENERATING!!!";
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(loader->IsGenerating());
  EXPECT_FALSE(level().PartsHash().empty());
}

TEST_F(Loader, WithoutTheEnvironmentNoTexturesAreBuiltButTheLevelIsReady) {
  const auto record = RecordBefore(quest, 2, 3);
  loader->Hide();
  engine::LogCapture log;
  loader->GenerateLevelNow(quest, 2, nullptr, nullptr, record, settings);
  EXPECT_EQ(level().GetLevelTextures()->WalkableTex(), nullptr);
  EXPECT_EQ(level().GetLevelTextures()->EnviromentTexture(), nullptr);
  // The environment stage is skipped, yet the last stage still runs and the level is shown with
  // its cache ready.
  EXPECT_FALSE(log.Contains("[LoadProcGenLevel] Refreshed environment"));
  EXPECT_TRUE(log.Contains("[LoadProcGenLevel] Activated pathfinding"));
  EXPECT_TRUE(loader->gameObject().activeSelf());
  EXPECT_TRUE(level().LevelAreaCache()->CacheReady());
  EXPECT_EQ(level().TotalSections(), static_cast<int>(constructor->LevelSectionDatas().size()));
}

}  // namespace GenerationTest

/*
 * Builds levels through the fixture's constructor and checks what comes out: parts, sections,
 * progress counters, random draws and logged faults. A build takes a quest, a level number and a
 * record, and its random source starts from the record's seed plus the level number, so tests that
 * count draws recreate the source from that sum. Each build leaves its parts, sections and record
 * in the constructor, where the next build replaces them, so results to be compared later are
 * copied first. Counters pass from level to level through the record, and tests of special parts
 * overwrite them after a build and then call AddSpecialPart directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/LevelPartConfig.h"
#include "engine/core/Log.h"
#include "foundation/HashUtils.h"
#include "level/generation/LevelConstructorBricks.h"
#include "level_generation/GenerationFixture.h"

namespace GenerationTest {

using namespace Quenzo;
using ConnectorType = LevelPartConnectorData::ConnectorType;

using Construction = GenerationFixture;

namespace {
// Only the seed is set and the counters keep their defaults. The build adds the level number to
// this seed, so Seeded(5) at level 2 gives the same random source as Seeded(6) at level 1.
QuestGenerationData Seeded(int seed) {
  QuestGenerationData record;
  record.Seed = seed;
  return record;
}
}  // namespace

// ---------------------------------------------------------------- pinned builds

struct Pinned {
  // The rows of the pinned file fill these fields by position, so their order must stay the same
  // as the order in which the test below writes them out.
  int level;
  int seed;
  const char* partsHash;
  std::vector<const char*> partTypes;
  int sections;
  int totalBattlesAfter;
  int battlesSinceSpecialAfter;
  // The progress as compact JSON text, compared character for character, so a counter that is
  // added, renamed or moved changes every pin.
  const char* progressAfter;
};

// QUENZO_UPDATE_GOLDEN=1 rewrites the pinned file from what the builds give now.
TEST_F(Construction, PinnedSeedsGiveTheirPinnedPartsSectionsHashesAndProgress) {
  auto quest = ShippedQuest(1);
  const std::vector<Pinned> pins = {
#include "level_generation/golden/pinned_builds.inc"
  };
  // Only the presence of the variable counts, so setting it to 0 also turns on the rewrite.
  const bool update = std::getenv("QUENZO_UPDATE_GOLDEN") != nullptr;
  std::ostringstream golden;
  for (const auto& pin : pins) {
    SCOPED_TRACE("level " + std::to_string(pin.level) + " seed " + std::to_string(pin.seed));
    // Builds the earlier levels first with the same seed. A pin for level 3 therefore also depends
    // on what levels 1 and 2 did to the counters.
    Build(quest, pin.level, pin.seed);
    std::vector<std::string> types;
    for (const auto& part : constructor->LevelPartDatas()) types.emplace_back(EnumName(part.PartType));
    const auto record = constructor->GetQuestGenerationData();
    const auto names = SectionNames();
    golden << "    {" << pin.level << ", " << pin.seed << ", \"" << constructor->GetPartsHash() << "\",\n     {";
    for (size_t i = 0; i < types.size(); ++i) golden << (i ? ", " : "") << "\"" << types[i] << "\"";
    std::string progress = ProgressToJsonValue(record.GenerationProgress).dump();
    std::string escaped;
    // The JSON goes inside a C++ string literal in the pinned file, so each quote gets a
    // backslash: {"a":1} is written as {\"a\":1}.
    for (char ch : progress) escaped += ch == '"' ? std::string("\\\"") : std::string(1, ch);
    golden << "},\n     " << names.size() << ", " << record.GenerationProgress.TotalBattles << ", "
           << record.GenerationProgress.BattlesSinceSpecial << ",\n     \"" << escaped << "\"},\n";
    // The row has been written to the golden text by now. Skipping the checks lets an update run
    // through every pin, however far the builds have moved from the old values.
    if (update) continue;
    EXPECT_EQ(types, std::vector<std::string>(pin.partTypes.begin(), pin.partTypes.end()));
    EXPECT_EQ(constructor->GetPartsHash(), pin.partsHash);
    std::string joined;
    for (const auto& id : PartIDs()) joined += id;
    // The parts hash covers the part IDs joined in build order with no separator, so swapping two
    // different parts normally changes it even when the set of parts is the same.
    EXPECT_EQ(constructor->GetPartsHash(), HashUtils::HashString(joined));
    // Has to stop the test on a mismatch, because the loop below indexes names up to the pinned
    // count.
    ASSERT_EQ(static_cast<int>(names.size()), pin.sections);
    // Section names are the level number and a zero-based index across the whole level: level 2
    // has 2-0, 2-1 and so on, without a restart at each part.
    for (int i = 0; i < pin.sections; ++i)
      EXPECT_EQ(names[static_cast<size_t>(i)], std::to_string(pin.level) + "-" + std::to_string(i));
    EXPECT_EQ(record.GenerationProgress.TotalBattles, pin.totalBattlesAfter);
    EXPECT_EQ(record.GenerationProgress.BattlesSinceSpecial, pin.battlesSinceSpecialAfter);
    EXPECT_EQ(ProgressToJsonValue(record.GenerationProgress).dump(), pin.progressAfter);
    ASSERT_TRUE(record.CurrentLevelPartsInOrder.has_value());
    EXPECT_EQ(*record.CurrentLevelPartsInOrder, PartIDs());
    // The hashed text is the seed line alone, with the sum of level and seed in it: level 2 with
    // seed 10 expects '12'. Wording, spaces and the line end all count.
    EXPECT_EQ(constructor->Rand().GetHash(),
              HashUtils::HashString("rand log - seed = '" + std::to_string(pin.level + pin.seed) + "' \n"));
  }
  if (update) {
    // The path comes from this source file's own location. The table is included at compile time,
    // so new values take effect only after the tests are compiled again.
    const std::string path =
        std::string(__FILE__).substr(0, std::string(__FILE__).rfind('/')) + "/golden/pinned_builds.inc";
    std::ofstream(path) << golden.str();
  }
}

// Builds each level twice from one record and compares everything the constructor exposes. State
// left over from the first build, such as counters or parts not reset, would show up as a
// difference in the second.
TEST_F(Construction, TheSameInputsGiveTheSameLevelEveryTime) {
  auto quest = ShippedQuest(1);
  for (int level : {1, 3, 5}) {
    // Computed once and used for both builds. Calling RecordBefore again would rebuild the earlier
    // levels in between and hide whether a repeated build alone gives the same result.
    const auto before = RecordBefore(quest, level, 2024);
    constructor->BuildLevelFromSeed(quest, level, nullptr, before);
    const auto parts = PartIDs();
    const auto names = SectionNames();
    const auto record = constructor->GetQuestGenerationData();
    // A copy, since the second build replaces the constructor's own list. The parts are compared
    // through their JSON text, which also covers their sections.
    const auto first = constructor->LevelPartDatas();
    constructor->BuildLevelFromSeed(quest, level, nullptr, before);
    EXPECT_EQ(PartIDs(), parts);
    EXPECT_EQ(SectionNames(), names);
    EXPECT_EQ(constructor->GetQuestGenerationData(), record);
    ASSERT_EQ(constructor->LevelPartDatas().size(), first.size());
    for (size_t i = 0; i < first.size(); ++i)
      EXPECT_EQ(constructor->LevelPartDatas()[i].ToJson(), first[i].ToJson()) << "part " << i;
  }
}

// ---------------------------------------------------------------- draw counts

namespace {

// Makes a part with the given number of connectors and no sections. Each connector's x is its
// index among its own kind, so a test can tell from the position which one was picked.
LevelPartData PartWithConnectors(int enters, int exits) {
  LevelPartData part;
  part.UniqueID = "test-part";
  part.PartType = LevelPartType::Path;
  for (int i = 0; i < enters; ++i) {
    LevelPartConnectorData c;
    c.Connector = ConnectorType::Enter;
    c.LocalPosition = engine::Vector3(static_cast<float>(i), 0, -1);
    c.Direction = LevelPartConnectorData::LevelPartConnectorDirection::Backwards;
    part.LevelPartConnectorDatas.push_back(c);
  }
  for (int i = 0; i < exits; ++i) {
    LevelPartConnectorData c;
    c.Connector = ConnectorType::Exit;
    c.LocalPosition = engine::Vector3(static_cast<float>(i), 0, 4);
    part.LevelPartConnectorDatas.push_back(c);
  }
  return part;
}

}  // namespace

// Pins both the cost and the range of a connector pick. With n exits, n of two or more, one value
// is drawn and the index lies between 0 and n - 2. An extra or missing draw would shift every
// later choice of a seed.
TEST_F(Construction, AConnectorPickDrawsOnceForTwoOrMoreAndNeverReturnsTheLast) {
  auto quest = ShippedQuest(1);
  struct Case {
    int exits;
    int draws;
    std::set<int> reachable;
  };
  // Two exits still cost a draw although only the first can be returned. One exit costs none.
  for (const Case& c : std::vector<Case>{{1, 0, {0}}, {2, 1, {0}}, {3, 1, {0, 1}}, {4, 1, {0, 1, 2}}}) {
    std::set<int> seen;
    // Sixty seeds are enough to meet every reachable index. The sets must be equal, so an index
    // never seen fails as much as one that should not occur.
    for (int seed = 0; seed < 60; ++seed) {
      // An empty part list still starts a fresh random source, here from seed + 2, the sum
      // SamplesTaken needs below.
      constructor->BuildLevelFromParts(quest, {}, 2, nullptr, Seeded(seed));
      LevelPartData part = PartWithConnectors(1, c.exits);
      // Suppose the source has given 4 values. This returns 4 and takes a fifth, the pick takes a
      // sixth, and the second call returns 6. So 6 - 4 - 1 leaves the 1 draw of the pick.
      const int before = SamplesTaken(seed + 2, constructor->Rand());
      // SamplesTaken drew one value itself.
      const auto* exit = constructor->GetRandomConnectorOfType(&part, ConnectorType::Exit);
      const int after = SamplesTaken(seed + 2, constructor->Rand());
      EXPECT_EQ(after - before - 1, c.draws) << c.exits << " exits";
      ASSERT_NE(exit, nullptr);
      seen.insert(static_cast<int>(exit->LocalPosition.x));
    }
    EXPECT_EQ(seen, c.reachable) << c.exits << " exits";
  }
}

TEST_F(Construction, OnlyTheFirstLevelDrawsTheEightStartingChances) {
  auto quest = ShippedQuest(1);
  // Chances of breakables (a Gaussian: two draws per attempt) and rivers come first on
  // every level; the eight quest defaults follow on level 1 only.
  for (int seed : {3, 17, 512}) {
    constructor->BuildLevelFromParts(quest, {}, 1, nullptr, Seeded(seed));
    const int levelOne = SamplesTaken(seed + 1, constructor->Rand());
    // The seed is one lower because the level is one higher: 3 + 1 and 2 + 2 both start the source
    // at 4. Both builds thus see the same stream, and the difference is purely how many values
    // level 1 takes on top.
    constructor->BuildLevelFromParts(quest, {}, 2, nullptr, Seeded(seed - 1));
    const int levelTwo = SamplesTaken(seed + 1, constructor->Rand());
    EXPECT_EQ(levelOne - levelTwo, 8) << "seed " << seed;
    EXPECT_EQ(levelTwo % 2, 1) << "an even number for the Gaussian, one for rivers";
  }
}

// With no weight to share out, the finder returns the first part of the kind and leaves the random
// source alone, so later choices are not shifted.
TEST_F(Construction, AKindWhoseWeightsSumToZeroIsPickedWithoutADraw) {
  auto quest = ShippedQuest(1);
  auto zero = FixtureCatalogue();
  // Copies, so the shared part assets keep their weights.
  for (auto& part : zero->AllParts) {
    part = std::make_shared<LevelPartConfig>(*part);
    if (part->Type == LevelPartType::Path) part->AppearWeight = 0;
  }
  // Run again because the parts in AllParts have been replaced since FixtureCatalogue ran it.
  zero->Init();
  constructor->UseLevelPartsCatalogue(zero);
  constructor->BuildLevelFromParts(quest, {}, 2, nullptr, Seeded(5));
  // 7 is the seed 5 plus level 2. The count includes one draw by SamplesTaken itself, which is
  // subtracted below.
  const int before = SamplesTaken(7, constructor->Rand());
  auto picked = constructor->GetLevelPartFinder().GetRandomPartOfType(LevelPartType::Path);
  const int after = SamplesTaken(7, constructor->Rand());
  EXPECT_EQ(after - before - 1, 0);
  ASSERT_NE(picked, nullptr);
  EXPECT_EQ(picked, zero->GetLevelPartConfigList(LevelPartType::Path)->front());
}

// Each case pins one side of a threshold. With a chance of 0.4 a chest stays away after 2 battles
// and comes after 3; with 0.3 a store stays away after 4 and comes after 5. A store also stays
// away at one total battle, and soup comes at 12 battles even with the chance at 0.99.
TEST_F(Construction, SpecialPartsComeAtTheirThresholds) {
  auto quest = ShippedQuest(1);  // five levels
  auto* game = ConfigFinder::Game();
  const bool earn = game->EarnSkillsFromBricksBroken;
  // This config is shared beyond the test, so the old value is put back at the end. The loop uses
  // EXPECT rather than ASSERT, so a failed case still reaches that line.
  game->EarnSkillsFromBricksBroken = false;
  struct Case {
    const char* what;
    std::function<void(QuestGenerationProgress&)> set;
    LevelPartType appended;
    bool comes;
  };
  const std::vector<Case> cases = {
      {"chest at 2 of 0.4", [](auto& p) { p.NextSkillChestChance = 0.4f, p.BattlesSinceChest = 2; },
       LevelPartType::SkillChest, false},
      {"chest at 3 of 0.4", [](auto& p) { p.NextSkillChestChance = 0.4f, p.BattlesSinceChest = 3; },
       LevelPartType::SkillChest, true},
      {"store at 4 of 0.3",
       [](auto& p) { p.TotalBattles = 4, p.NextUpgradeStoreChance = 0.3f, p.BattlesSinceUpgradeStore = 4; },
       LevelPartType::SkillUpgrade, false},
      {"store at 5 of 0.3",
       [](auto& p) { p.TotalBattles = 5, p.NextUpgradeStoreChance = 0.3f, p.BattlesSinceUpgradeStore = 5; },
       LevelPartType::SkillUpgrade, true},
      {"store needs two battles",
       [](auto& p) { p.TotalBattles = 1, p.NextUpgradeStoreChance = 0.0f, p.BattlesSinceUpgradeStore = 9; },
       LevelPartType::SkillUpgrade, false},
      {"soup at 11", [](auto& p) { p.NextMsMammetHealthChance = 0.0f, p.BattlesSinceMsMammetHealth = 11; },
       LevelPartType::MsMammet, false},
      {"soup at 12 whatever the chance",
       [](auto& p) { p.NextMsMammetHealthChance = 0.99f, p.BattlesSinceMsMammetHealth = 12; }, LevelPartType::MsMammet,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    constructor->BuildLevelFromParts(quest, {}, 2, nullptr, Seeded(11));
    // A reference into the constructor's own counters. They are overwritten after the build, so
    // AddSpecialPart works from these values and not from those the build left.
    auto& progress = constructor->MutableProgress();
    progress = QuestGenerationProgress();
    // A high chance value holds the three kinds back, so the fields set by the case decide the
    // outcome.
    progress.NextSkillChestChance = progress.NextUpgradeStoreChance = progress.NextMsMammetHealthChance = 0.99f;
    c.set(progress);
    // Only parts appended from here on are searched, so anything the build placed cannot count as
    // a special part.
    const size_t before = constructor->LevelPartDatas().size();
    constructor->AddSpecialPart();
    bool found = false;
    for (size_t i = before; i < constructor->LevelPartDatas().size(); ++i)
      found = found || constructor->LevelPartDatas()[i].PartType == c.appended;
    EXPECT_EQ(found, c.comes);
  }
  game->EarnSkillsFromBricksBroken = earn;
}

// The angel stands once on the road of a quest whose number names an ability, past its first
// level: spent from the start when the hero is due nothing then, absent where the number
// names none.
TEST_F(Construction, TheAngelComesOncePerQuestWhoseNumberNamesAnAbilitySpentWhenNothingIsDue) {
  // The fixture's catalogue lists no angel part, so this test switches to the root catalogue.
  constructor->UseLevelPartsCatalogue(nullptr);
  struct Case {
    const char* what;
    int quest;
    int level;
    // Three states: an ability is due, none is due, or empty, where no query is installed at all.
    // An empty one leaves the angel unspent, just as true does.
    std::optional<bool> due;
    bool comes;
    bool spent;
  };
  const std::vector<Case> cases = {
      {"first quest, an ability due", 1, 2, true, true, false},
      {"first quest, nothing due", 1, 2, false, true, true},
      {"first quest, nobody to ask", 1, 2, std::nullopt, true, false},
      {"first quest's first level", 1, 1, true, false, false},
      {"second quest names none", 2, 2, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto quest = ShippedQuest(c.quest);
    ASSERT_NE(quest, nullptr);
    constructor->BuildLevelFromParts(quest, {}, c.level, nullptr, Seeded(11));
    constructor->MutableProgress() = QuestGenerationProgress();
    int asked = 0;
    // Tests whether the optional holds a value, not the value itself. The case with false still
    // installs a query, one that answers that nothing is due.
    if (c.due)
      constructor->SetAbilityDueQuery([&asked, due = *c.due] {
        ++asked;
        return due;
      });
    else
      constructor->SetAbilityDueQuery(nullptr);
    const size_t before = constructor->LevelPartDatas().size();
    constructor->AddSpecialPart();
    // The second call must add no further angel, which the count of 1 below checks.
    constructor->AddSpecialPart();
    std::vector<bool> granted;
    for (size_t i = before; i < constructor->LevelPartDatas().size(); ++i) {
      if (constructor->LevelPartDatas()[i].PartType != LevelPartType::AbilityAngel) continue;
      for (const auto& section : constructor->LevelPartDatas()[i].LevelSectionDatas)
        for (const auto& angel : section.ObjectsData.AbilityAngelData) granted.push_back(angel.AbilityGranted);
    }
    ASSERT_EQ(granted.empty(), !c.comes);
    // Compares each placed angel's flag with the expected one. Where no angel comes, both lists
    // are empty and this holds trivially.
    EXPECT_EQ(granted, std::vector<bool>(granted.size(), c.spent));
    EXPECT_EQ(constructor->Progress().AbilityAngelCount, c.comes ? 1 : 0);
    EXPECT_EQ(asked, c.due && c.comes ? 1 : 0) << "asked only when an angel is placed";
  }
  // The last query holds a reference to a counter that lived only inside the loop, so it must not
  // stay installed.
  constructor->SetAbilityDueQuery(nullptr);
}

TEST_F(Construction, BrickHealthsFollowTheirFactorsAndTheRowsAwayFromTheLine) {
  struct Case {
    float factor;
    float health;
  };
  LevelSectionData section;
  section.AimingTriggerZPosition = 5;
  section.AttackPlayerZoneDepth = 3;
  auto quest = ShippedQuest(1);
  constructor->BuildLevelFromParts(quest, {}, 2, nullptr, Seeded(1));
  auto* bricks = constructor->GetLevelConstructorBricks();
  ASSERT_NE(bricks, nullptr);
  BrickData far;
  far.ID = "brick-standard";
  far.Health = 100;
  far.PositionZ = 12;
  section.BrickData = {far};
  // Health rises from 100 to 105, which is 100 * (1 + 5 * 0.01). The aiming trigger, the zone
  // depth and the brick's z set above are the inputs for the distance.
  bricks->ApplyTurnsAwayMultiplier(section, 0.01f);
  ASSERT_EQ(section.BrickData.size(), 1u);
  EXPECT_FLOAT_EQ(section.BrickData[0].Health, 105.0f);
  BrickData unknown;
  unknown.ID = "no-such-brick";
  // The local brick still has health 100, because the earlier call changed the section's copy.
  // Doubling therefore gives 200 and not 210.
  section.BrickData = {unknown, far};
  bricks->ApplyMultiplier(section, 2.0f);
  ASSERT_EQ(section.BrickData.size(), 1u) << "a brick of no known kind is dropped";
  EXPECT_FLOAT_EQ(section.BrickData[0].Health, 200.0f);
}

// ---------------------------------------------------------------- faults

TEST_F(Construction, AMalformedPartIsLoggedAndLeftOutAndTheLevelStillBuilds) {
  auto quest = ShippedQuest(1);
  auto broken = std::make_shared<LevelPartConfig>(*catalogue->GetLevelPartConfigList(LevelPartType::Path)->front());
  broken->UniqueID = "broken-path";
  // Drops the data already parsed for the copied part, so that the cut-off JSON below is what has
  // to be read.
  broken->Data.reset();
  broken->JSON = "{\"UniqueID\": \"broken-path\", \"LevelSectionDatas\": [";
  catalogue->AllParts.push_back(broken);
  engine::LogCapture log;
  catalogue->Init();
  EXPECT_TRUE(log.Contains("has JSON that cannot be read")) << log.Dump();
  for (const auto& part : *catalogue->GetLevelPartConfigList(LevelPartType::Path)) EXPECT_NE(part, broken);
  // Clears the message from Init, so the next check can be met only by what AppendPart logs.
  log.Clear();
  EXPECT_EQ(constructor->AppendPart(broken), nullptr);
  EXPECT_TRUE(log.Contains("part 'broken-path' does not parse, left out")) << log.Dump();
  // The broken part is still in AllParts, so this shows that a full build gets to its end part
  // with it there.
  Build(quest, 2, 8);
  EXPECT_EQ(constructor->LevelPartDatas().back().PartType, LevelPartType::LevelEnd);
}

TEST_F(Construction, AConnectorWithNoMatchIsLoggedAndThePartStaysWhereItWasAuthored) {
  auto quest = ShippedQuest(1);
  auto end = catalogue->GetLevelPartConfigList(LevelPartType::LevelEnd)->front();
  auto path = catalogue->GetLevelPartConfigList(LevelPartType::Path)->front();
  engine::LogCapture log;
  // Puts a path after an end part, which has no exit to join to. The path is still added, and its
  // first section stays at the origin.
  constructor->BuildLevelFromParts(quest, {end, path}, 2, nullptr, Seeded(4));
  EXPECT_TRUE(log.Has(engine::LogLevel::Error,
                      "No connectors found of type 'Exit' for config 'LevelEnd', id = " + end->UniqueID))
      << log.Dump();
  ASSERT_EQ(constructor->LevelPartDatas().size(), 2u);
  EXPECT_EQ(constructor->LevelPartDatas()[1].LevelSectionDatas.front().Position, engine::Vector3Int(0, 0, 0));
  EXPECT_EQ(constructor->GetRandomConnectorOfType(nullptr, ConnectorType::Exit), nullptr);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "The LevelPartData is null passed into GetRandomConnectorOfType"));
}

TEST_F(Construction, AKindWithNoPartsAndAnEmptyBattleListLogAndTheBuildEnds) {
  auto quest = ShippedQuest(1);
  // Leaves out all four paths and all three battles, so both lookups run dry in the same build.
  auto bare = FixtureCatalogue({"Path-Straight", "Path-Narrow", "Path-Fork", "Path-Delta", "Battle-FirstSteps",
                                "Battle-Hideout", "Battle-Pillars"});
  constructor->UseLevelPartsCatalogue(bare);
  engine::LogCapture log;
  // RecordBefore builds level 1 inside this call, after the capture has begun, so its messages are
  // captured too.
  constructor->BuildLevelFromSeed(quest, 2, nullptr, RecordBefore(quest, 2, 6));
  EXPECT_TRUE(log.Contains("NULL levelPartConfig passed into AppendPart..")) << log.Dump();
  EXPECT_TRUE(log.Contains("Fallback 3: Cant find a level with the constraints battleType")) << log.Dump();
  EXPECT_FALSE(constructor->IsConstructing());
  EXPECT_EQ(constructor->LevelPartDatas().front().PartType, LevelPartType::LevelBegin);
  EXPECT_EQ(constructor->LevelPartDatas().back().PartType, LevelPartType::LevelEnd);
  for (const auto& part : constructor->LevelPartDatas()) EXPECT_NE(part.PartType, LevelPartType::Battle);
}

TEST_F(Construction, APreBuildOfTheLongerQuestsStopsWhenItsLevelsAddNoBattles) {
  auto quest = ShippedQuest(1);
  // Without battle parts the battle total cannot grow, so a pre-build that waits for a number of
  // battles needs its own stop.
  auto noBattles = FixtureCatalogue({"Battle-FirstSteps", "Battle-Hideout", "Battle-Pillars"});
  constructor->UseLevelPartsCatalogue(noBattles);
  engine::LogCapture log;
  constructor->BuildQuest(quest, nullptr, 3, true);
  EXPECT_TRUE(log.Contains("levels before its battle count; pre-build stopped")) << log.Dump();
  // The levels built before the stop are kept.
  EXPECT_FALSE(constructor->EntireQuestLevelPartData().empty());
}

TEST_F(Construction, APreBuildMatchesTheLevelsPlayBuildsAndFindsNoCheckpointWithoutTheSystem) {
  auto quest = ShippedQuest(1);
  constructor->BuildQuest(quest, nullptr, 77, false);
  // A copy, so the builds in the loop cannot change what they are compared with.
  const auto all = constructor->EntireQuestLevelPartData();
  ASSERT_EQ(static_cast<int>(all.size()), quest->TotalLevelsInQuest());
  QuestGenerationData record;
  record.Seed = 77;
  for (size_t i = 0; i < all.size(); ++i) {
    // Each level starts from the record the previous one left, as in play. The index is zero-based
    // and levels count from 1, so entry 0 is rebuilt as level 1.
    constructor->BuildLevelFromSeed(quest, static_cast<int>(i) + 1, nullptr, record);
    record = constructor->GetQuestGenerationData();
    EXPECT_EQ(record, all[i].QuestGenerationData) << "level " << i + 1;
    EXPECT_EQ(constructor->LevelPartDatas().size(), all[i].LevelPartDatas.size());
  }
  engine::LogCapture log;
  QuestCheckpointSnapshot checkpoint{2};
  // A checkpoint that is not found gives level 1 along with the logged error.
  EXPECT_EQ(constructor->GetLevelOfCheckpoint(&checkpoint, all), 1);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Could not find checkpoint in quest for checkPointNumber '2'"));
}

}  // namespace GenerationTest

/*
 * Pins down the overworld's rules with small hand-made inputs: where props land, which level
 * spots, checkpoint markers and quest rows show, which names pass, and when the boss reward and
 * cutscene steps come. Randomness is replaced by a scripted source whose log of calls makes the
 * draw order itself testable. Expected errors are read back from a log capture opened before the
 * call that raises them. One test reads the real quest files and layouts from the content
 * directory, so editing content can fail it; the cutscene test steps a harness until the finish
 * callback fires.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "combat/RewardGrants.h"
#include "config/EnviromentPropsConfig.h"
#include "config/QuestConfig.h"
#include "config/ResourceConfig.h"
#include "config/ResourceQuantityData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "progression/CheckpointRow.h"
#include "progression/CutsceneOverworldBossComplete.h"
#include "progression/DisplayNameRules.h"
#include "progression/LevelSpotPlan.h"
#include "progression/OverworldLandscape.h"
#include "progression/OverworldLandscapeProps.h"
#include "progression/QuestSelectScrollData.h"

namespace Quenzo {
namespace {

// A scripted source: every Value is `value`, every Range its min; it counts the draws in order.
class ScriptedDraws : public PropDraws {
 public:
  // At the default 0 a prop's chance test passes for every frequency above 0, because the
  // frequency must exceed the draw.
  float value = 0;
  // One letter per call, 'v' for Value and 'r' for Range, so its length is also the total number
  // of draws.
  std::string order;
  float Value() override {
    order += 'v';
    return value;
  }
  float Range(float min, float /*max*/) override {
    order += 'r';
    return min;
  }
};

// Gives every cell the same red. Cells are stored row by row, with cell (x, z) at x + z * width,
// which is the index the tests below use to change single cells.
DistanceFieldPixels Field(int w, int d, float red) {
  DistanceFieldPixels field;
  field.width = w;
  field.depth = d;
  field.red.assign(static_cast<std::size_t>(w * d), red);
  return field;
}

// The low end of Scale is what ScriptedDraws::Range returns, so a made prop is expected to have
// scale 2. The yaw takes a Value draw, not a Range one, which is why it shows as the last 'v' in
// the order checked below.
PropConfig Rule(float frequency, engine::Vector2 visible) {
  PropConfig rule;
  rule.Frequency = frequency;
  rule.VisableRange = visible;
  rule.Scale = {2, 3};
  rule.DistanceScaleFactor = {1, 1};
  rule.RandomizeRotationY = 90;
  return rule;
}

// Position comes first, then size. x and z shift the area in the world without changing its cell
// count.
OverworldBounds Bounds(int w, int d, int x = 0, int z = 0) { return {{x, 0, z}, {w, 1, d}}; }

TEST(OverworldLandscapeProps, ScatterOnSyntheticTexture) {
  struct Case {
    const char* what;
    float red;
    engine::Vector2 visible;
    float frequency;
    // Expected number of props; 64 is one for every cell of the 8 by 8 field.
    std::size_t props;
  };
  // Falloff 10: a red of 0.5 scales to 5.
  for (const Case& c : {Case{"every cell inside the range", 0.5f, {2, 10}, 0.5f, 64},
                        Case{"an all-zero red channel", 0.0f, {0, 10}, 1.0f, 0},
                        Case{"the range's ends are strict", 0.5f, {5, 10}, 1.0f, 0},
                        Case{"frequency must exceed the draw", 0.5f, {2, 10}, 0.0f, 0}}) {
    // Fresh for each case, so the recorded order starts empty and its length counts this case
    // alone.
    ScriptedDraws draws;
    const auto made =
        OverworldLandscapeProps::Scatter({Rule(c.frequency, c.visible)}, Field(8, 8, c.red), Bounds(8, 8), 10, draws);
    EXPECT_EQ(made.size(), c.props) << c.what;
    // One draw per cell, two more per prop made: u, s, w.
    EXPECT_EQ(draws.order.size(), 64 + 2 * c.props) << c.what;
  }
}

TEST(OverworldLandscapeProps, DrawOrderIsUThenScaleThenYawAndCellsGoColumnByColumn) {
  DistanceFieldPixels field = Field(8, 8, 0);
  // Only cells (0, 1) and (1, 0) are in range.
  field.red[static_cast<std::size_t>(0 + 1 * 8)] = 0.5f;
  // Index 1 is cell (1, 0) and index 8 is cell (0, 1). Storage order would therefore visit this
  // cell first, so the order of the results tells column-by-column scanning from row-by-row.
  field.red[static_cast<std::size_t>(1 + 0 * 8)] = 0.5f;
  ScriptedDraws draws;
  // The origin (10, 20) differs from zero so that positions show the offset: cell (0, 1) becomes x
  // = 10 + 0, z = 20 + 1.
  const auto made = OverworldLandscapeProps::Scatter({Rule(1, {2, 10})}, field, Bounds(8, 8, 10, 20), 10, draws);
  ASSERT_EQ(made.size(), 2u);
  // x = 0 is visited for every z before x = 1.
  EXPECT_EQ(made[0].position, engine::Vector3(10, 0, 21));
  EXPECT_EQ(made[1].position, engine::Vector3(11, 0, 20));
  EXPECT_EQ(draws.order.substr(0, 4), "vvrv");  // (0,0) u; (0,1) u, s, w
  EXPECT_FLOAT_EQ(made[0].scale, 2);
}

TEST(OverworldLandscapeProps, AConfigurationStopsAtTwoHundredAndOneProps) {
  engine::LogCapture log;
  ScriptedDraws draws;
  // A 16 by 16 field offers 256 suitable cells to each rule, more than the limit, so both rules
  // have to be cut off.
  const auto made = OverworldLandscapeProps::Scatter({Rule(1, {2, 10}), Rule(1, {2, 10})}, Field(16, 16, 0.5f),
                                                     Bounds(16, 16), 10, draws);
  // Each configuration stops on its own: 201 and 201, not 200.
  EXPECT_EQ(made.size(), 2u * OverworldLandscapeProps::cMaxPropsPerConfig);
  // The last prop belongs to the second rule, so reaching the limit in the first one ends that
  // rule and not the whole scatter.
  EXPECT_EQ(made.back().configIndex, 1);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Too many props made, stopping"));
}

TEST(OverworldLandscapeProps, FieldDirectionPointsDownTheField) {
  DistanceFieldPixels field = Field(3, 3, 0);
  for (int z = 0; z < 3; ++z)
    for (int x = 0; x < 3; ++x) field.red[static_cast<std::size_t>(x + z * 3)] = static_cast<float>(x);
  // Red grows with x, so the three cells at x = 0 tie for the lowest value around the centre. The
  // answer must still point straight along -x, without a diagonal part.
  EXPECT_EQ(OverworldLandscapeProps::FieldDirection(field, 1, 1), engine::Vector3(-1, 0, 0));
  // A flat field, and a corner with no lower neighbour: the zero vector.
  EXPECT_EQ(OverworldLandscapeProps::FieldDirection(Field(3, 3, 1), 1, 1), engine::Vector3::zero);
  EXPECT_EQ(OverworldLandscapeProps::FieldDirection(field, 0, 0), engine::Vector3::zero);
}

TEST(LevelSpotPlan, SpotNumbersCountOverQuests) {
  struct Case {
    int level, questIndex, overall;
  };
  // The quests at index 0 and 1 add 3 and 5 levels to the count, so level 3 at index 2 is 3 + 5 +
  // 3 = 11. The level itself is not clamped: level 5 at index 0 gives 5, although index 1 already
  // starts at 4.
  for (const Case& c : {Case{1, 0, 1}, Case{5, 0, 5}, Case{1, 1, 4}, Case{1, 2, 9}, Case{3, 2, 11}})
    EXPECT_EQ(LevelSpotPlan::OverallLevelNumber(c.level, c.questIndex), c.overall)
        << "level " << c.level << " of quest index " << c.questIndex;
}

TEST(LevelSpotPlan, LastLevelIsTheCastleAndTheCurrentOneIsActive) {
  // The arguments are the quest's level count, the spots available, the zero-based quest index and
  // the one-based current level. The sixth spot stays out of the plan, and level 2 becomes active
  // index 1.
  const LevelSpotPlan plan = LevelSpotPlan::Make(5, 6, 1, 2);
  ASSERT_EQ(plan.spots.size(), 5u);
  EXPECT_EQ(plan.spots[0].overallLevel, 4);
  EXPECT_TRUE(plan.spots[4].castle);
  EXPECT_FALSE(plan.spots[3].castle);
  EXPECT_EQ(plan.activeSpotIndex, 1);
  EXPECT_TRUE(plan.spots[1].active);
}

TEST(LevelSpotPlan, MoreLevelsThanSpotsLogsEachMissingSpotAndShowsTowers) {
  engine::LogCapture log;
  // Levels 4 and 5 get no spot. The castle belongs to the quest's last level, not to the last spot
  // that exists, so none of the three shown is a castle.
  const LevelSpotPlan plan = LevelSpotPlan::Make(5, 3, 0, 1);
  EXPECT_EQ(plan.spots.size(), 3u);
  EXPECT_EQ(plan.missingSpots, 2);
  for (const auto& spot : plan.spots) EXPECT_FALSE(spot.castle);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "To many levels in quest '5' for the amount of level spots '3'"));
}

TEST(CheckpointRow, MarkersAndLines) {
  // Two checkpoints, the first reached.
  CheckpointRow row = CheckpointRow::Make(2, false, 1);
  EXPECT_EQ(row.markersReached, (std::vector<bool>{true, false}));
  EXPECT_FALSE(row.bossReached);
  // In both rows a line is filled when the marker after it is reached. With one of two reached,
  // the first line leads to an unreached marker and stays empty; the last line has no marker after
  // it and stays empty even once the boss is reached.
  EXPECT_EQ(row.linesFilled, (std::vector<bool>{false, false}));
  // Complete without a snapshot: every marker and the boss; every line but the last.
  row = CheckpointRow::Make(3, true, std::nullopt);
  EXPECT_EQ(row.markersReached, (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(row.bossReached);
  EXPECT_EQ(row.linesFilled, (std::vector<bool>{true, true, false}));
  // Complete but played again to a checkpoint: the boss is not reached in this run.
  EXPECT_FALSE(CheckpointRow::Make(3, true, 2).bossReached);
}

TEST(QuestSelectScrollData, TwentyQuestsWithQuestFiveNext) {
  std::vector<std::shared_ptr<QuestConfig>> quests;
  for (int i = 0; i < 20; ++i) quests.push_back(std::make_shared<QuestConfig>());
  // Arguments: quest count, one-based number of the next quest, lookup by zero-based index,
  // completion test, and the quest being viewed. Completion is recognised by the config's address,
  // so the lookup must hand out the same objects each time.
  const auto rows = QuestSelectScrollData::Refresh(
      20, 5, [&](int index) -> const QuestConfig* { return quests[static_cast<std::size_t>(index)].get(); },
      [&](const QuestConfig& q) { return &q == quests[0].get() || &q == quests[1].get(); }, quests[4].get());
  ASSERT_EQ(rows.size(), 21u);
  EXPECT_TRUE(rows[0].ComingSoonArea);
  EXPECT_TRUE(QuestSelectRowLook::For(rows[0], 20).comingSoon);
  for (std::size_t d = 1; d < rows.size(); ++d) {
    // Rows run from the newest quest down, after the coming-soon row: row 1 is quest 20, row 16 is
    // quest 5 and row 20 is quest 1.
    const int quest = 20 - static_cast<int>(d) + 1;
    const auto& row = rows[d];
    const auto look = QuestSelectRowLook::For(row, 20);
    EXPECT_EQ(row.QuestIndex + 1, quest);
    EXPECT_EQ(row.Locked, quest > 5) << quest;
    EXPECT_EQ(look.selectable, quest <= 5) << quest;
    EXPECT_EQ(look.grows, quest == 5) << quest;
    EXPECT_EQ(row.CurrentViewed, quest == 5) << quest;
    if (quest > 5) {
      // Among locked quests just the one right after the next quest is previewed, dimmed to 0.6.
      // That is row 15 here, the row used again at the end with the level-list flag set.
      EXPECT_EQ(look.infoShown, quest == 6) << quest;
      EXPECT_FLOAT_EQ(look.infoAlpha, quest == 6 ? 0.6f : 0.0f) << quest;
      EXPECT_EQ(look.background, QuestSelectRowLook::Background::Locked) << quest;
    } else {
      EXPECT_TRUE(look.infoShown);
      // Quests 3 and 4 are expected to look completed although the completion test above accepts
      // only 1 and 2: lying below the next quest is enough.
      EXPECT_EQ(look.background,
                quest == 5 ? QuestSelectRowLook::Background::Current : QuestSelectRowLook::Background::Completed)
          << quest;
    }
    EXPECT_EQ(look.pathDownShown, quest != 1) << quest;
    EXPECT_EQ(look.pathUpShown, quest != 20) << quest;
    EXPECT_EQ(QuestSelectRowLook::NumberText(row), "Quest " + std::to_string(quest));
    EXPECT_EQ(QuestSelectRowLook::NumberText(row, true), std::to_string(quest));
  }
  // The level list never previews a locked row.
  EXPECT_FALSE(QuestSelectRowLook::For(rows[15], 20, true).infoShown);
}

TEST(QuestSelectScrollData, ACompletedNextQuestShowsCurrentAndAHoleIsLogged) {
  engine::LogCapture log;
  QuestConfig firstQuest, secondQuest;
  const QuestConfig* first = &firstQuest;
  const QuestConfig* second = &secondQuest;
  const auto rows = QuestSelectScrollData::Refresh(
      3, 1, [&](int index) -> const QuestConfig* { return index == 0   ? first
                                                          : index == 2 ? second
                                                                       : nullptr; },
      [](const QuestConfig&) { return true; }, nullptr);
  // The missing config yields no row at all, leaving coming soon, quest 3 and quest 1. Row
  // position therefore can't be turned into a quest number once there is a hole; QuestIndex has to
  // be used.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Refresh(): NULL quest config for index '1'"));
  // Row 2 is quest 1, the next quest. The completion test says yes to everything, so this shows
  // that being next wins over being completed.
  EXPECT_EQ(QuestSelectRowLook::For(rows[2], 3).background, QuestSelectRowLook::Background::Current);
}

TEST(DisplayNameRules, ChecksInOrder) {
  struct Case {
    const char* name;
    const char* term;  // null: passes
  };
  // The accepted length is 3 to 11, tested on both sides of each end. An empty name is also too
  // short, yet it must report the missing name, so that check comes first. The six Cyrillic
  // letters take 12 bytes in UTF-8 and would be refused as too long if bytes were counted.
  for (const Case& c :
       {Case{"", "name-change-error-no-name"}, Case{"ab", "name-change-error-too-short"}, Case{"abc", nullptr},
        Case{"abcdefghijk", nullptr}, Case{"abcdefghijkl", "name-change-error-too-long"},
        Case{"Hero1", "name-change-error-same-name"}, Case{"two words", "name-change-error-alpha-numeric"},
        Case{"hi!", "name-change-error-alpha-numeric"},
        // Letters of any script pass; length counts UTF-16 units, not bytes.
        Case{"Ĳsbrand", nullptr}, Case{"ЖукЖук", nullptr}, Case{"日本語", nullptr},
        Case{"ab?", "name-change-error-alpha-numeric"}}) {
    // The second argument is the player's present name, which the "Hero1" case repeats.
    const auto term = DisplayNameRules::Validate(c.name, "Hero1");
    if (c.term)
      EXPECT_EQ(term.value_or("passes"), c.term) << c.name;
    else
      EXPECT_FALSE(term.has_value()) << c.name << ": " << term.value_or("");
  }
  EXPECT_EQ(DisplayNameRules::Utf16Length("日本語"), 3);
  // Four bytes and one code point, but a surrogate pair in UTF-16, so it uses up two units of the
  // allowed length.
  EXPECT_EQ(DisplayNameRules::Utf16Length("\xF0\x9F\x98\x80"), 2);  // outside the basic plane
  EXPECT_FALSE(DisplayNameRules::CanConfirm("ab"));
  EXPECT_TRUE(DisplayNameRules::CanConfirm("abc"));
}

TEST(OverworldLandscape, TheShippedLayoutsHoldASpotPerLevelAndAPath) {
  engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
  // Every variant of a quest (the more-battles one included) shares its quest's layout.
  std::map<std::string, int> mostLevels;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(QUENZO_CONTENT_DIR) + "/quests")) {
    const std::string stem = entry.path().stem().string();
    // rfind with position 0 can match only at the start, which makes this a prefix test that skips
    // other files in the folder.
    if (stem.rfind("QuestConfig-", 0) != 0) continue;
    const auto json = engine::Resources::LoadJson("quests/" + stem);
    ASSERT_TRUE(json && json->is_object()) << stem;
    // A new entry starts at 0, so the first file's count always replaces it or equals it. A file
    // without an ID would be gathered under the empty string and upset the count of quests below.
    int& most = mostLevels[json->value("ID", std::string())];
    most = std::max(most, json->value("LevelCount", 0));
  }
  // Counts distinct IDs, not files. Adding a quest with a new ID means raising this number and
  // supplying a layout for it.
  ASSERT_EQ(mostLevels.size(), 2u);
  for (const auto& [quest, levels] : mostLevels) {
    const auto layout = OverworldLandscape::LoadLayout(quest);
    ASSERT_TRUE(layout.has_value()) << quest;
    EXPECT_GE(layout->spots.size(), static_cast<std::size_t>(levels)) << quest;
    EXPECT_GT(levels, 5) << quest << ": the more-battles variant is among the quest configurations";
    EXPECT_GE(layout->path.size(), layout->spots.size()) << quest;
    // The field is clear (0) on the path and grows away from it.
    const DistanceFieldPixels field = OverworldLandscape::MakeDistanceField(*layout, 20);
    ASSERT_EQ(field.red.size(), static_cast<std::size_t>(layout->bounds.size.x * layout->bounds.size.z));
    const engine::Vector3 first = layout->spots.front();
    // Spots are in world coordinates while the field is indexed from its own corner, so the
    // bounds' position is subtracted first. With an origin of (10, 20), world (11, 20) would be
    // cell (1, 0).
    EXPECT_FLOAT_EQ(field.At(static_cast<int>(first.x) - layout->bounds.position.x,
                             static_cast<int>(first.z) - layout->bounds.position.z),
                    0.0f)
        << quest;
    EXPECT_GT(field.At(0, 0), 0.5f) << quest << ": the corner is far from the path";
  }
  // Opened after the loop, so the message can come only from the unknown quest and not from
  // loading the real layouts.
  engine::LogCapture log;
  EXPECT_FALSE(OverworldLandscape::LoadLayout("no-such-quest").has_value());
  EXPECT_TRUE(log.Contains("No overworld layout"));
}

// The reward path, counting what it grants by resource.
class CountingGrants : public RewardGrants {
 public:
  std::map<std::string, int> granted;
  void ProcessItem(const ResourceQuantityData& data, bool) override {
    // Adds up instead of overwriting, so a reward paid twice shows as a doubled amount. A grant
    // without a resource is kept under "none".
    granted[data.ResourceConfig ? data.ResourceConfig->UniqueID : "none"] += data.Quantity;
  }
};

TEST(CutsceneOverworldBossComplete, TheBossRewardIsPaidOncePerQuest) {
  ClientServerShared::TextSet claimed;
  CountingGrants grants;
  auto rune = std::make_shared<ResourceConfig>();
  rune->UniqueID = "rune";
  auto gem = std::make_shared<ResourceConfig>();
  gem->UniqueID = "gem";
  EXPECT_TRUE(CutsceneOverworldBossComplete::PayBossReward("quest-1", claimed, grants, rune, gem));
  // A second start, or a start after a quit with the mark saved, pays nothing more.
  EXPECT_FALSE(CutsceneOverworldBossComplete::PayBossReward("quest-1", claimed, grants, rune, gem));
  EXPECT_EQ(grants.granted["rune"], 500);
  EXPECT_EQ(grants.granted["gem"], 3);
  // The mark is stored under a key derived from the quest, which is what lets one set serve
  // several quests.
  EXPECT_TRUE(claimed.Contains(CutsceneOverworldBossComplete::RewardKey("quest-1")));
  // Another quest's boss pays its own.
  EXPECT_TRUE(CutsceneOverworldBossComplete::PayBossReward("quest-2", claimed, grants, rune, gem));
  EXPECT_EQ(grants.granted["rune"], 1000);
}

TEST(CutsceneOverworldBossComplete, EachStepComesAtItsTimeOnTheGameClock) {
  engine::testing::Harness harness;
  std::vector<std::pair<std::string, float>> steps;
  auto* cutscene = engine::GameObject::Create("Cutscene")->AddComponent<CutsceneOverworldBossComplete>();
  CutsceneOverworldBossComplete::Steps hooks;
  // Copied into every hook below. It notes the step with the cutscene's own elapsed time, so the
  // hooks share one list and one clock; the list is held by reference and must outlive them.
  auto at = [&steps, cutscene](std::string what) {
    steps.emplace_back(std::move(what), cutscene->TimeSinceCutsceneStart());
  };
  hooks.showBossCompleteScreen = [at](bool shown) { at(shown ? "panel shown" : "panel hidden"); };
  hooks.showQuestInfo = [at](bool shown) { at(shown ? "info shown" : "info hidden"); };
  hooks.openChest = [at] { at("chest"); };
  hooks.cloudTransition = [at](bool shown) { at(shown ? "clouds in" : "clouds out"); };
  // The co_await makes this lambda a coroutine, and a coroutine lambda reads its captures from the
  // lambda object rather than from its own frame. That object has to stay alive until the routine
  // has finished.
  hooks.loadNextQuest = [at]() -> engine::Routine {
    at("next quest");
    co_await engine::NextFrame();
  };
  // Must come before PlayCutscene, since the first two steps are due at time 0.
  cutscene->SetSteps(hooks);
  QuestConfig quest;
  quest.ID = "quest-1";
  bool done = false;
  cutscene->PlayCutscene(quest, [&done] { done = true; });
  // The limit keeps a cutscene that never finishes from hanging the test, and the assert stops
  // before half-recorded steps are compared.
  ASSERT_TRUE(harness.StepUntil([&] { return done; }, 2000));
  EXPECT_FALSE(cutscene->IsPlaying());
  const std::vector<std::pair<std::string, float>> expected = {
      {"panel shown", 0},  {"info hidden", 0}, {"info shown", 0.5f}, {"chest", 1},
      {"panel hidden", 5}, {"clouds in", 5},   {"next quest", 6.5f}, {"clouds out", 6.5f}};
  // Has to be an assert: the loop indexes both lists by the recorded count, so extra steps would
  // read past the expected ones.
  ASSERT_EQ(steps.size(), expected.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].first, expected[i].first);
    // One frame of the clock either way.
    EXPECT_NEAR(steps[i].second, expected[i].second, 0.05f) << steps[i].first;
  }
}

}  // namespace
}  // namespace Quenzo

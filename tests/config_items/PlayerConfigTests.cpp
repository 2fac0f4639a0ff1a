/*
 * Checks how the player configuration picks rows, skills and abilities for a character level. Init
 * hands it the game settings, the skill catalogue and the ability catalogue, and later queries
 * work from those, so each test passes what its queries need and null for the rest. Levels count
 * from 1 while table rows count from 0, so row 3 holds level 4. Problems are reported through the
 * log, which the tests read with a LogCapture.
 */
#include <gtest/gtest.h>

#include <set>

#include "config/AbilityConfig.h"
#include "config/AllAbilitiesConfig.h"
#include "config/AllSkillsConfig.h"
#include "config/ConfigJson.h"
#include "config/GameConfig.h"
#include "config/PlayerConfig.h"
#include "config/SkillConfig.h"
#include "engine/core/Log.h"

namespace Quenzo {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Makes rows that Health tells apart: level n gets health + n - 1, so the value alone shows which
// row was read.
std::vector<CharacterLevelStats> Rows(int count, int health) {
  std::vector<CharacterLevelStats> rows(count);
  for (int i = 0; i < count; ++i) rows[i].Health = health + i;
  return rows;
}

TEST(PlayerLevels, TheManualTabReadsTheRebalancedTableAndALevelPastItGivesItsLastRow) {
  GameConfig game;
  game.CharacterManualLevelUpTab = true;
  PlayerConfig player;
  player.CharacterStatsForLevelControl = Rows(10, 100);
  player.CharacterStatsForLevelRebalancedAB = Rows(30, 500);
  player.Init(&game, nullptr, nullptr);
  EXPECT_EQ(player.GetMaxLevelForCharacter(), 30);
  EXPECT_EQ(player.GetCharacterLevelStatsForLevel(1).Health, 500);
  LogCapture log;
  // Level 31 is past the 30 rows, so the last row answers, 500 + 29 = 529, and the error names the
  // requested level.
  EXPECT_EQ(player.GetCharacterLevelStatsForLevel(31).Health, 529);
  EXPECT_TRUE(log.Has(LogLevel::Error, "That level exceeds the max: 31"));

  // The flag is read at query time: flipping it switches to the 10-row table without another Init,
  // so the settings object must outlive the queries.
  game.CharacterManualLevelUpTab = false;
  EXPECT_EQ(player.GetMaxLevelForCharacter(), 10);
  EXPECT_EQ(player.GetCharacterLevelStatsForLevel(4).Health, 103);
}

class PlayerSkills : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::shared_ptr<SkillConfig>> list;
    for (const char* id : {"projectile-standard", "more-health-20", "aiming-guide", "projectile-fire"}) {
      auto s = std::make_shared<SkillConfig>();
      s->UniqueID = id;
      list.push_back(s);
    }
    skills.SetAllSkillConfigs(list);
    player.Init(nullptr, &skills, nullptr);
  }
  // Collects ids into a set so that the comparison doesn't depend on the order of the returned
  // skills.
  static std::set<std::string> Ids(const std::vector<std::shared_ptr<SkillConfig>>& list) {
    std::set<std::string> ids;
    for (const auto& s : list) ids.insert(s->UniqueID);
    return ids;
  }
  AllSkillsConfig skills;
  PlayerConfig player;
};

TEST_F(PlayerSkills, OneTimeBoostsAreLeftOutAtFullHealthOnly) {
  EXPECT_EQ(Ids(player.GetAllAvailableSkillConfigsAtCharacterLevel(1, 100, 100)),
            (std::set<std::string>{"projectile-standard", "projectile-fire"}));
  EXPECT_EQ(player.GetAllAvailableSkillConfigsAtCharacterLevel(1, 99, 100).size(), 4u);
}

TEST_F(PlayerSkills, AnEmptyOrFilteredOutCatalogueGivesNoneWithAFixLine) {
  AllSkillsConfig onlyBoosts;
  auto boost = std::make_shared<SkillConfig>();
  boost->UniqueID = "aiming-guide";
  onlyBoosts.SetAllSkillConfigs({boost});
  player.Init(nullptr, &onlyBoosts, nullptr);
  LogCapture log;
  // Health is full, so the lone boost is filtered out and nothing is left. This case and the empty
  // catalogue below have different messages, so one capture can serve both.
  EXPECT_TRUE(player.GetAllAvailableSkillConfigsAtCharacterLevel(7, 10, 10).empty());
  EXPECT_TRUE(log.Has(LogLevel::Error, "[FIX] No skills bundles available at level: 7"));
  AllSkillsConfig empty;
  player.Init(nullptr, &empty, nullptr);
  EXPECT_TRUE(player.GetAllAvailableSkillConfigsAtCharacterLevel(2, 10, 10).empty());
  EXPECT_TRUE(log.Has(LogLevel::Error, "[FIX] No skills available at level: 2"));
}

TEST_F(PlayerSkills, TheLegacyTableEndsAfterItsLastLevel) {
  // Two rows cover levels 1 and 2; level 3 has none and gives null, not an empty list.
  player.CharacterSkillsPerLevelWithLegacyAB = {{skills.AllSkillConfigs()[0]}, {}};
  ASSERT_NE(player.GetSkillsUnlockedAtCharacterLevel(1), nullptr);
  EXPECT_EQ(player.GetSkillsUnlockedAtCharacterLevel(1)->size(), 1u);
  EXPECT_EQ(player.GetSkillsUnlockedAtCharacterLevel(3), nullptr);
}

class PlayerAbilities : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* id : {"ability-bomb", "ability-shield"}) {
      auto a = std::make_shared<AbilityConfig>();
      a->UniqueID = id;
      abilities.AllAbilityConfigs.push_back(a);
    }
    player.CharacterStatsForLevelControl = Rows(6, 100);
    // Bomb belongs to level 2 and shield to level 4. Init gets no game settings here, and the
    // control table is the one that is read.
    player.CharacterStatsForLevelControl[1].AbilityID = "ability-bomb";
    player.CharacterStatsForLevelControl[3].AbilityID = "ability-shield";
    player.Init(nullptr, nullptr, &abilities);
  }
  AllAbilitiesConfig abilities;
  PlayerConfig player;
};

TEST_F(PlayerAbilities, TheFirstAbilityNotOwnedIsDue) {
  LogCapture log;
  // Levels 1 to 5 take in both abilities. The callback reports bomb as owned, so shield is the one
  // still due, and a single due ability is logged nowhere.
  auto [due, ability] = player.GetIfPlayerHasAbilityAvailableToGrantAtCharacterLevel(
      5, [](const AbilityConfig& a) { return a.UniqueID == "ability-bomb"; });
  EXPECT_TRUE(due);
  EXPECT_EQ(ability->UniqueID, "ability-shield");
  EXPECT_TRUE(log.Lines().empty()) << log.Dump();
}

TEST_F(PlayerAbilities, TwoAbilitiesDueAreReportedAndTheFirstIsGiven) {
  LogCapture log;
  // Nothing is owned, so bomb and shield are both due by level 5, and the one from the lower level
  // is returned.
  auto [due, ability] =
      player.GetIfPlayerHasAbilityAvailableToGrantAtCharacterLevel(5, [](const AbilityConfig&) { return false; });
  EXPECT_TRUE(due);
  EXPECT_EQ(ability->UniqueID, "ability-bomb");
  EXPECT_TRUE(
      log.Has(LogLevel::Error, "More than one ability available to grant for Character Level, this should not happen"));
}

// The first level and a later one may name the same ability: one ability is due, not two.
TEST_F(PlayerAbilities, AnAbilityTwoLevelsNameIsDueOnce) {
  player.CharacterStatsForLevelControl[0].AbilityID = "ability-bomb";
  LogCapture log;
  // Level 3 stops short of shield at level 4, so the two bomb rows are the sole candidates.
  auto [due, ability] =
      player.GetIfPlayerHasAbilityAvailableToGrantAtCharacterLevel(3, [](const AbilityConfig&) { return false; });
  EXPECT_TRUE(due);
  ASSERT_NE(ability, nullptr);
  EXPECT_EQ(ability->UniqueID, "ability-bomb");
  EXPECT_TRUE(log.Lines().empty()) << log.Dump();
}

TEST_F(PlayerAbilities, AnUnknownAbilityIsReportedAndSkipped) {
  // Set after Init, so the error checked below comes from the query and not from Init's own check
  // of the ability ids.
  player.CharacterStatsForLevelControl[0].AbilityID = "ability-missing";
  LogCapture log;
  auto [due, ability] =
      player.GetIfPlayerHasAbilityAvailableToGrantAtCharacterLevel(1, [](const AbilityConfig&) { return false; });
  EXPECT_FALSE(due);
  EXPECT_EQ(ability, nullptr);
  EXPECT_TRUE(log.Has(LogLevel::Error, "Ability not found with ID: ability-missing"));
  // This query looks at one row: level 4 names shield, while level 3 has no id and gives null
  // although lower levels do name abilities.
  EXPECT_EQ(player.GetNewAbilityGrantedAtCharacterLevel(4)->UniqueID, "ability-shield");
  EXPECT_EQ(player.GetNewAbilityGrantedAtCharacterLevel(3), nullptr);
}

TEST(PlayerConfigAbilities, ALevelRowNamingAnAbilityNobodyHasIsReportedWithItsField) {
  AllAbilitiesConfig abilities;
  auto bomb = std::make_shared<AbilityConfig>();
  bomb->UniqueID = "ability-bomb";
  abilities.AllAbilityConfigs.push_back(bomb);
  PlayerConfig player;
  player.SetName("player/PlayerConfig");
  player.CharacterStatsForLevelControl.resize(4);
  player.CharacterStatsForLevelControl[1].AbilityID = "ability-bomb";
  player.CharacterStatsForLevelControl[2].AbilityID = "ability-nobody-has";
  player.CharacterStatsForLevelRebalancedAB.resize(2);
  player.CharacterStatsForLevelRebalancedAB[0].AbilityID = "ability-bomb";
  // The capture must be open before Init, which is where the ids are checked. Rows without an id
  // aren't reported, so the count is 1. The field text uses the zero-based row index: [2] is level
  // 3.
  LogCapture log;
  player.Init(nullptr, nullptr, &abilities);
  EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();
  EXPECT_TRUE(log.Has(LogLevel::Error,
                      "[PlayerConfig] 'player/PlayerConfig' field 'CharacterStatsForLevelControl[2].AbilityID': no "
                      "ability has the id 'ability-nobody-has'"))
      << log.Dump();
}

}  // namespace
}  // namespace Quenzo

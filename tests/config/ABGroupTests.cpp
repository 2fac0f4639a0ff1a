/*
 * Checks which catalogue variant ConfigFinder hands out for the player's A/B group. GameConfig
 * works the group out from the cohort and the first app version, and the finder's general
 * accessors choose by it, while accessors named after a variant return that variant directly. The
 * tests write a root configuration in which each variant is a separate asset, set the two inputs,
 * and compare what comes back by pointer or by name. The choice is made on each access, so inputs
 * can change without reloading anything.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ConfigTestContent.h"
#include "config/AllDamageablesConfig.h"
#include "config/AllLevelPartsConfig.h"
#include "config/AllQuestsConfig.h"
#include "config/AllSkillsConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Quenzo {
namespace {

using testing::ConfigTestContent;
using testing::SetCohort;

// Stands in for a catalogue type the root only names; proves which name the root chose.
struct NamedCatalogue : ConfigAsset {
  // The JSON is ignored, as the tests look at nothing but the asset's name.
  static std::shared_ptr<NamedCatalogue> FromJson(const nlohmann::json&) { return std::make_shared<NamedCatalogue>(); }
};

// A root whose every variant is its own asset, so the choice shows in which one comes back.
class ABGroupTest : public ::testing::Test {
 protected:
  // The root, the GameConfig and an empty asset for every name the root mentions are written
  // before the finder is first asked for, so that its lookups find them.
  void SetUp() override {
    content.Write("ConfigFinder", R"({
      "_gameConfig": "GameConfig",
      "_allLevelPartsConfigLegacy": "LP-Legacy",
      "_allLevelPartsConfigLegacyNewQuest1": "LP-LegacyNewQuest1",
      "_allLevelPartsConfigBrickProgressionAB": "LP-BrickProgression",
      "_allLevelPartsConfigReworkMode": "LP-Rework",
      "_allLevelPartsConfigNewMetaMoreBattlesAB": "LP-MoreBattles",
      "_allLevelPartsConfigNewMetaMode": "LP-NewMeta",
      "_allQuestsConfigControl": "Q-Control",
      "_allQuestsConfigNewMeta": "Q-NewMeta",
      "_allQuestsConfigNewMetaMoreBattles": "Q-MoreBattles",
      "_controlAllSkillsConfig": "Skills-Control",
      "_newMetaABAllSkillsConfig": "Skills-NewMeta",
      "_allDamageablesConfig": "Damageables-Plain",
      "_allDamageablesConfigBrickProgressionAB": "Damageables-BrickProgression",
      "_allDamageablesConfigControl": "Damageables-Control",
      "_storeConfigControl": "Store-Control",
      "_storeConfigNewMeta": "Store-NewMeta"
    })");
    content.Write("GameConfig", "{}");
    for (const char* name :
         {"LP-Legacy", "LP-LegacyNewQuest1", "LP-BrickProgression", "LP-Rework", "LP-MoreBattles", "LP-NewMeta",
          "Q-Control", "Q-NewMeta", "Q-MoreBattles", "Skills-Control", "Skills-NewMeta", "Damageables-Plain",
          "Damageables-BrickProgression", "Damageables-Control", "Store-Control", "Store-NewMeta"})
      content.Write(name, "{}");
    finder = ConfigFinder::Instance();
    ASSERT_NE(finder, nullptr) << log.Dump();
    // The tests dereference the GameConfig without a check; a fatal failure here keeps their
    // bodies from running.
    ASSERT_NE(finder->GameConfig(), nullptr);
  }

  // Declared before the content and the finder, so it is already capturing when the configuration
  // is loaded and is destroyed after the content.
  engine::LogCapture log;
  ConfigTestContent content;
  ConfigFinder* finder = nullptr;
};

// The three outcomes a group can have. NewMeta and MoreBattles both count as new meta mode and
// share the skills and store catalogues, but differ in level parts and quests.
enum class Variant { Control, NewMeta, MoreBattles };

struct GroupCase {
  const char* cohort;
  const char* firstAppVersion;
  const char* group;
  Variant expected;
};

// A first version of exactly "1.18" overrides the cohort and gives the group rework_v1.15, which
// gets the control catalogues; "1.17" and "1.180" do not. Cohort names are matched by case:
// "newmetaab" comes back unchanged as the group but chooses Control, as does an unknown name.
const GroupCase cGroupCases[] = {
    {"", "", "", Variant::Control},
    {"NewMetaAB", "", "NewMetaAB", Variant::NewMeta},
    {"NewMetaMoreBattlesAB", "", "NewMetaMoreBattlesAB", Variant::MoreBattles},
    {"newmetaab", "", "newmetaab", Variant::Control},
    {"NEWMETAMOREBATTLESAB", "", "NEWMETAMOREBATTLESAB", Variant::Control},
    {"rework_v1.15", "", "rework_v1.15", Variant::Control},
    {"SomeOtherCohort", "", "SomeOtherCohort", Variant::Control},
    {"NewMetaAB", "1.18", "rework_v1.15", Variant::Control},
    {"NewMetaMoreBattlesAB", "1.18", "rework_v1.15", Variant::Control},
    {"", "1.18", "rework_v1.15", Variant::Control},
    {"NewMetaAB", "1.17", "NewMetaAB", Variant::NewMeta},
    {"NewMetaMoreBattlesAB", "1.180", "NewMetaMoreBattlesAB", Variant::MoreBattles},
};

TEST_F(ABGroupTest, EveryGroupGetsItsCatalogueOfEachKind) {
  for (const auto& c : cGroupCases) {
    SCOPED_TRACE(std::string("cohort '") + c.cohort + "', first app version '" + c.firstAppVersion + "'");
    // Both inputs are set for every row, empty ones included, so nothing carries over from the row
    // before.
    SetCohort(c.cohort);
    ABGroups::SetFirstTimeAppVersion(c.firstAppVersion);
    const GameConfig& game = *finder->GameConfig();
    EXPECT_EQ(game.DetermineABGroup(), c.group);

    bool newMeta = c.expected != Variant::Control;
    EXPECT_EQ(game.NewMetaMode(), newMeta);
    EXPECT_EQ(game.NoLevelConfigMode(), newMeta);
    EXPECT_EQ(game.NewMetaAB(), c.expected == Variant::NewMeta);
    EXPECT_EQ(game.NewMetaMoreBattlesAB(), c.expected == Variant::MoreBattles);

    // The expected catalogue comes from the accessor named after the variant, so the comparison
    // below shows that the general accessor returns that very object and not just an equal one.
    const AllLevelPartsConfig* parts = c.expected == Variant::NewMeta ? finder->AllLevelPartsConfigNewMetaMode()
                                       : c.expected == Variant::MoreBattles
                                           ? finder->AllLevelPartsConfigNewMetaMoreBattlesAB()
                                           : finder->AllLevelPartsConfigLegacy();
    const AllQuestsConfig* quests = c.expected == Variant::NewMeta       ? finder->AllQuestsConfigNewMeta()
                                    : c.expected == Variant::MoreBattles ? finder->AllQuestsConfigNewMetaMoreBattles()
                                                                         : finder->AllQuestsConfigControl();
    EXPECT_EQ(finder->AllLevelPartsConfig(), parts);
    EXPECT_EQ(finder->AllQuestsConfig(), quests);
    EXPECT_EQ(finder->AllSkillsConfig()->name(), newMeta ? "Skills-NewMeta" : "Skills-Control");
    EXPECT_EQ(finder->StoreConfig<NamedCatalogue>()->name(), newMeta ? "Store-NewMeta" : "Store-Control");
    // The same for every group, although the root also names a plain and a brick progression
    // variant.
    EXPECT_EQ(finder->AllDamageablesConfig()->name(), "Damageables-Control");

    // These modes stay off in every row; ReworkMode is false even where the group is rework_v1.15.
    EXPECT_FALSE(game.BrickProgressionAB());
    EXPECT_FALSE(game.ReworkMode());
    EXPECT_FALSE(game.MoreEncountersAB());
    EXPECT_FALSE(game.CheckpointSystemAB());
    EXPECT_FALSE(game.NoRunMode());
    EXPECT_FALSE(game.AbilityEarnedVideoMode());
    EXPECT_FALSE(game.SkillProgressionMode());
    EXPECT_FALSE(game.UseOverworld());
    EXPECT_FALSE(game.AddNewSkillsToBottomOfStack());
  }
  // Checked after all rows, so an error logged while loading any of the catalogues fails the test.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
}

// The root names these three, but no group in the table above leads to them; their own accessors
// must still load them.
TEST_F(ABGroupTest, VariantsNoRuleChoosesStayReachableByName) {
  EXPECT_EQ(finder->AllLevelPartsConfigLegacyNewQuest1()->name(), "LP-LegacyNewQuest1");
  EXPECT_EQ(finder->AllLevelPartsConfigBrickProgressionAB()->name(), "LP-BrickProgression");
  EXPECT_EQ(finder->AllLevelPartsConfigReworkMode()->name(), "LP-Rework");
}

TEST_F(ABGroupTest, ACohortChangeSwitchesTheNextAccess) {
  int asked = 0;
  std::string cohort = "NewMetaAB";
  // The lambda captures by reference, so assigning to `cohort` below changes the next answer
  // without registering a provider again.
  ABGroups::SetCohortProvider([&] {
    ++asked;
    return cohort;
  });
  EXPECT_EQ(finder->AllQuestsConfig(), finder->AllQuestsConfigNewMeta());
  cohort = "";
  EXPECT_EQ(finder->AllQuestsConfig(), finder->AllQuestsConfigControl());
  cohort = "NewMetaMoreBattlesAB";
  EXPECT_EQ(finder->AllLevelPartsConfig(), finder->AllLevelPartsConfigNewMetaMoreBattlesAB());
  EXPECT_TRUE(finder->GameConfig()->NewMetaMode());
  // Nothing is remembered: every access above asked the cohort afresh.
  EXPECT_GE(asked, 5);
}

// The fixture sets no cohort, so this is the state before any provider is known: an empty group,
// which falls back to the legacy level parts.
TEST_F(ABGroupTest, WithoutACohortSourceTheGroupIsEmpty) {
  EXPECT_EQ(ABGroups::Cohort(), "");
  EXPECT_EQ(finder->GameConfig()->DetermineABGroup(), "");
  EXPECT_EQ(finder->AllLevelPartsConfig(), finder->AllLevelPartsConfigLegacy());
}

TEST_F(ABGroupTest, DesignTimeToolsSeeNoGroupAndTheControlCatalogues) {
  SetCohort("NewMetaAB");
  // The cohort stays set, but while the application is not playing the group reads as empty and
  // the legacy catalogue is chosen.
  engine::Application::SetPlaying(false);
  EXPECT_EQ(finder->GameConfig()->DetermineABGroup(), "");
  EXPECT_EQ(finder->AllLevelPartsConfig(), finder->AllLevelPartsConfigLegacy());
  // Puts the global flag back for later tests, and shows that the cohort was only hidden, not
  // lost.
  engine::Application::SetPlaying(true);
  EXPECT_EQ(finder->GameConfig()->DetermineABGroup(), "NewMetaAB");
}

// Uses no fixture, because ABGroupTest's SetUp writes a GameConfig and insists on having one.
TEST(ABGroupRoot, RootWithoutGameConfigHandsOutNoChosenLevelPartsOrQuests) {
  engine::LogCapture log;
  ConfigTestContent content;
  content.Write("ConfigFinder", R"({"_allQuestsConfigControl": "Q", "_allLevelPartsConfigLegacy": "LP"})");
  content.Write("Q", "{}");
  content.Write("LP", "{}");
  // The root still loads without a GameConfig and reports it as an error, so the log capture has
  // to exist before this call.
  auto* finder = ConfigFinder::Instance();
  ASSERT_NE(finder, nullptr);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "[ConfigFinder] The root configuration holds no GameConfig"))
      << log.Dump();
  // Without a GameConfig there is no group to choose by, so the general accessors return null even
  // though the root names a control and a legacy catalogue. Callers have to expect that null.
  EXPECT_EQ(finder->AllQuestsConfig(), nullptr);
  EXPECT_EQ(finder->AllLevelPartsConfig(), nullptr);
  // Accessors named after a variant need no group and go on working.
  EXPECT_NE(finder->AllQuestsConfigControl(), nullptr);
}

}  // namespace
}  // namespace Quenzo

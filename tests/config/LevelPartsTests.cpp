/*
 * Builds a throw-away catalogue of level parts and checks how AllLevelPartsConfig sorts, weighs,
 * searches and edits them, and how a single part reads its JSON record. SetUp writes the root, the
 * parts and the damageables, then fetches the catalogue through ConfigFinder. Loading only fills
 * AllParts; the lists by kind are filled by Init, so tests that read those call it first. Loaded()
 * gives the same objects the catalogue holds, so what Init did to a part can be seen through it.
 */
#include <gtest/gtest.h>

#include "ConfigTestContent.h"
#include "config/AllDamageablesConfig.h"
#include "config/AllLevelPartsConfig.h"
#include "config/BattleFormationConfig.h"
#include "config/BrickConfig.h"
#include "config/ConfigAssets.h"
#include "config/ConfigFinder.h"
#include "config/ConfigJsonTree.h"
#include "config/EnemyConfig.h"
#include "config/LevelPartConfig.h"
#include "engine/core/Log.h"

namespace Quenzo {
namespace {

using engine::LogLevel;
using testing::ConfigTestContent;

// Returns the asset text of one part. Both hashes are derived from the id, so lookups have
// predictable keys: 'b3' gets 'H-b3' and 'S-b3'. `extra` is pasted in unchecked after the section
// hash, so it must be empty or start with a comma and hold whole JSON members.
std::string Part(const std::string& uniqueID, const std::string& type, float weight, const std::string& extra = "") {
  return R"({"UniqueID": ")" + uniqueID + R"(", "Type": ")" + type + R"(", "AppearWeight": )" + std::to_string(weight) +
         R"(, "Hash": "H-)" + uniqueID + R"(", "SectionHash": "S-)" + uniqueID + "\"" + extra +
         R"(, "JSON": {"UniqueID": ")" + uniqueID + R"(", "LevelSectionDatas": []}})";
}

// Gives each test its own content folder, log and freshly loaded catalogue. `finder` and `parts`
// are plain pointers that own nothing. After a further Write the next Instance() loads anew, so a
// test that changes the catalogue's files has to fetch both again.
class LevelPartsTest : public ::testing::Test {
 protected:
  // The files come first because Instance() loads the root and its catalogues at once. A failed
  // ASSERT in here keeps the test body from running, so the tests can use both pointers unchecked.
  void SetUp() override {
    content.Write("ConfigFinder", R"({"_gameConfig": "GameConfig", "_allLevelPartsConfigLegacy": "Parts",
                                      "_allDamageablesConfigControl": "Damageables"})");
    content.Write("GameConfig", "{}");
    content.Write("Parts", R"({"BlankPart": "Blank", "AllParts": ["Battle-1", "Battle-2", "Battle-3", "Hidden",
        "Bridge", "Boss", "Wall", "Off", "Broken", "Missing", "Odd"]})");
    content.Write("Battle-1", Part("b1", "Battle", 1));
    content.Write("Battle-2", Part("b2", "Battle", 1));
    content.Write("Battle-3", Part("b3", "Battle", 2));
    // The weight is large on purpose of the sums: if this part were counted, the battle total
    // would be 9 and not 4.
    content.Write("Hidden", Part("hidden", "Battle", 5, R"(, "CanAppear": false)"));
    content.Write("Bridge", Part("bridge", "LongBridge", 1));
    content.Write("Boss", Part("boss", "BossBattle", 1));
    content.Write("Wall", Part("wall", "CastleWall", 1));
    content.Write("Off", Part("off", "Path", 1, R"(, "Disabled": true)"));
    content.Write("Blank", Part("blank", "None", 1));
    // Written by hand because Part() can only give the type as a name, and this one needs a number
    // that stands for no kind.
    content.Write("Odd", R"({"UniqueID": "odd", "Type": 40, "JSON": {"LevelSectionDatas": []}})");
    // A part whose record text is broken: reported by name, the rest still loads.
    content.Write("Broken", R"({"UniqueID": "broken", "Type": "Path", "JSON": "{\"LevelSectionDatas\": [ oops"})");
    // Records refer to bricks and enemies by the ID inside the config, such as 'rock', not by the
    // asset name 'Brick-Rock'. This catalogue is where those IDs are looked up.
    content.Write("Damageables", R"({"AllBricks": [{"Prefab": "Brick", "BrickConfig": "Brick-Rock"},
                                                   {"Prefab": "Brick", "BrickConfig": "Brick-Wood"}],
                                     "AllEnemies": [{"Prefab": "Bat", "EnemyConfig": "Enemy-Bat"},
                                                    {"Prefab": "Frog", "EnemyConfig": "Enemy-Frog"}]})");
    content.Write("Brick-Rock", R"({"ID": "rock"})");
    content.Write("Brick-Wood", R"({"ID": "wood"})");
    content.Write("Enemy-Bat", R"({"ID": "bat"})");
    content.Write("Enemy-Frog", R"({"ID": "frog"})");
    finder = ConfigFinder::Instance();
    ASSERT_NE(finder, nullptr) << log.Dump();
    parts = finder->AllLevelPartsConfig();
    ASSERT_NE(parts, nullptr) << log.Dump();
  }

  // Loads by asset name, not by UniqueID, and gives null when the asset cannot be read.
  std::shared_ptr<LevelPartConfig> Loaded(const std::string& name) { return LoadConfigAsset<LevelPartConfig>(name); }

  // Declared before `content`, so it is already capturing when the first file is written and is
  // destroyed last. Error counts in the tests therefore include what was logged during SetUp,
  // unless the test clears it.
  engine::LogCapture log;
  ConfigTestContent content;
  ConfigFinder* finder = nullptr;
  AllLevelPartsConfig* parts = nullptr;
};

TEST_F(LevelPartsTest, InitSortsUsablePartsByKindAndSumsTheirWeights) {
  parts->Init();
  const auto* battles = parts->GetLevelPartConfigList(LevelPartType::Battle);
  ASSERT_NE(battles, nullptr);
  ASSERT_EQ(battles->size(), 3u);
  EXPECT_EQ((*battles)[0]->UniqueID, "b1");
  EXPECT_EQ((*battles)[2]->UniqueID, "b3");
  EXPECT_FLOAT_EQ(parts->GetTotalWeightForType(LevelPartType::Battle), 4);
  // The chance is a percentage of the kind's total: the battles weigh 1 + 1 + 2 = 4, so weight 2
  // gives 50 and weight 1 gives 25.
  EXPECT_FLOAT_EQ(Loaded("Battle-3")->AppearChance(), 50);
  EXPECT_FLOAT_EQ(Loaded("Battle-1")->AppearChance(), 25);

  // Not appearing: parsed all the same, but in no list and of no weight.
  EXPECT_NE(Loaded("Hidden")->Data, nullptr);
  // A disabled part is skipped before its record is parsed, unlike one that merely cannot appear.
  EXPECT_EQ(Loaded("Off")->Data, nullptr);
  // Both Path parts, 'Off' and 'Broken', were left out. The kind still has a list, which is empty
  // and not null.
  EXPECT_EQ(parts->GetLevelPartConfigList(LevelPartType::Path)->size(), 0u);
  EXPECT_FLOAT_EQ(parts->GetTotalWeightForType(LevelPartType::Path), 0);
  // The part has weight 1 while its kind totals 0. The answer is 0, where a plain division would
  // give infinity.
  EXPECT_FLOAT_EQ(Loaded("Off")->AppearChance(), 0);
}

TEST_F(LevelPartsTest, KindTableServesLongBridgeFromBossRiverCrossingsAndHidesBossAndWallLists) {
  parts->Init();
  ASSERT_EQ(parts->BossRiverCrossingParts.size(), 1u);
  // Compares addresses: the catalogue hands out its own list, not a copy.
  EXPECT_EQ(parts->GetLevelPartConfigList(LevelPartType::LongBridge), &parts->BossRiverCrossingParts);
  EXPECT_EQ(parts->BossBattles.size(), 1u);
  // The list has an entry, yet the lookup gives null, as it does for CastleWall, None and numbers
  // outside the known kinds. Callers have to check for null before using the result.
  EXPECT_EQ(parts->GetLevelPartConfigList(LevelPartType::BossBattle), nullptr);
  EXPECT_EQ(parts->CastleWallParts.size(), 1u);
  EXPECT_EQ(parts->GetLevelPartConfigList(LevelPartType::CastleWall), nullptr);
  EXPECT_EQ(parts->GetLevelPartConfigList(LevelPartType::None), nullptr);
  EXPECT_EQ(parts->GetLevelPartConfigList(static_cast<LevelPartType>(40)), nullptr);
  EXPECT_EQ(parts->GetLevelPartConfigList(LevelPartType::Gate), &parts->GateParts);
  EXPECT_EQ(parts->BlankPart->UniqueID, "blank");
}

TEST_F(LevelPartsTest, BadPartsAreReportedAndTheRestLoad) {
  parts->Init();
  // The missing asset: the loader names the file; the catalogue passes over the empty slot.
  EXPECT_TRUE(log.Contains("No asset named 'Missing'")) << log.Dump();
  // The match stops at the colon because the text after it is the reason for the failure.
  EXPECT_TRUE(log.Contains("[AllLevelPartsConfig] LevelPartConfig 'Broken' has JSON that cannot be read, left out: "))
      << log.Dump();
  EXPECT_TRUE(log.Has(LogLevel::Error, "Nothing to handle the LevelPartConfig 'Odd' found with the type '40'"))
      << log.Dump();
  EXPECT_EQ(Loaded("Broken")->Data, nullptr);
  // 'Broken' names Path as its type, but a part whose record cannot be parsed is not put into the
  // list of its kind.
  EXPECT_EQ(parts->GetLevelPartConfigList(LevelPartType::Path)->size(), 0u);
  EXPECT_EQ(parts->GetLevelPartConfigList(LevelPartType::Battle)->size(), 3u);

  // Init again, as the level loader does: the lists are rebuilt, not appended to.
  parts->Init();
  EXPECT_EQ(parts->GetLevelPartConfigList(LevelPartType::Battle)->size(), 3u);
}

TEST_F(LevelPartsTest, MalformedPartAssetNamesItsFileAndTheFault) {
  // Replaces the eleven-part list from SetUp. The Write also makes the root load again, so the
  // test goes on with `reloaded` and leaves `parts` alone.
  content.Write("Parts", R"({"AllParts": ["Battle-1", "Garbled"]})");
  content.Write("Garbled", R"({"UniqueID": "garbled", "Type": )");
  content.Write("Wrong", R"({"UniqueID": "wrong", "AppearWeight": "heavy"})");
  log.Clear();
  auto* reloaded = ConfigFinder::Instance()->AllLevelPartsConfig();
  ASSERT_NE(reloaded, nullptr);
  reloaded->Init();
  EXPECT_TRUE(log.Contains("Malformed JSON in '" + (content.Root() / "Garbled.json").string() + "'")) << log.Dump();
  EXPECT_EQ(reloaded->GetLevelPartConfigList(LevelPartType::Battle)->size(), 1u);

  // 'Wrong' is not listed in the catalogue, so this call is its first load. A field of the wrong
  // type makes the whole asset null; there is no half-filled part.
  EXPECT_EQ(Loaded("Wrong"), nullptr);
  EXPECT_TRUE(
      log.Contains("Cannot read 'Wrong' (" + (content.Root() / "Wrong.json").string() + "): field 'AppearWeight'"))
      << log.Dump();
}

TEST_F(LevelPartsTest, LookupsScanAllPartsAndNameTheMiss) {
  // No Init here: the lookups go through AllParts itself and do not need the lists by kind.
  EXPECT_EQ(parts->GetPartFromUniqueID("b2")->UniqueID, "b2");
  EXPECT_EQ(parts->GetPartFromHash("H-b3")->UniqueID, "b3");
  EXPECT_EQ(parts->FindPartWithSectionHash("S-bridge")->UniqueID, "bridge");
  // The three parts found so far stand before the empty slot of 'Missing', so each scan ended
  // before reaching it and logged nothing.
  EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();  // the missing asset, while loading
  // The scan passes over the empty slot of the missing asset on its way to the last part.
  EXPECT_EQ(parts->GetPartFromUniqueID("odd")->UniqueID, "odd");
  EXPECT_TRUE(log.Has(LogLevel::Error, "NULL LevelPartConfig was found in the AllParts list")) << log.Dump();

  log.Clear();
  // Ids are compared with regard to case, so 'B2' does not find 'b2'.
  EXPECT_EQ(parts->GetPartFromUniqueID("B2"), nullptr);
  EXPECT_TRUE(log.Has(LogLevel::Error, "Could not find a part with uniqueID 'B2'"));
  EXPECT_EQ(parts->GetPartFromHash("nope"), nullptr);
  EXPECT_TRUE(log.Has(LogLevel::Error, "Could not find a part with hash 'nope'"));
  log.Clear();
  EXPECT_EQ(parts->GetPartFromHash(""), nullptr);
  // Exactly one line shows that an empty hash returns before the scan; otherwise the empty slot
  // would have been logged as well.
  ASSERT_EQ(log.Lines().size(), 1u) << log.Dump();
  EXPECT_EQ(log.Lines()[0].text, "Empty hash passed into GetPartFromHash");
  log.Clear();
  EXPECT_EQ(parts->FindPartWithSectionHash("nope"), nullptr);
  // Unlike the other two lookups, this one is silent, both about a miss and about the empty slot
  // it passes. A null result is the only sign.
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(LevelPartsTest, AddingAndRemovingPartsKeepsTheListFreeOfEmptySlots) {
  auto extra = std::make_shared<LevelPartConfig>();
  extra->UniqueID = "extra";
  parts->AddPartConfig(extra);
  // Adding the same part twice must leave one entry. Adding also clears out the empty slot left by
  // 'Missing'.
  parts->AddPartConfig(extra);
  EXPECT_TRUE(log.Has(LogLevel::Info, "Added level part with ID: extra"));
  EXPECT_TRUE(log.Has(LogLevel::Info, "Found Level Part which is Null. Removing from all parts config"));
  EXPECT_EQ(std::count(parts->AllParts.begin(), parts->AllParts.end(), extra), 1);
  EXPECT_EQ(std::count(parts->AllParts.begin(), parts->AllParts.end(), nullptr), 0);

  parts->RemovePartConfig(extra.get());
  EXPECT_TRUE(log.Has(LogLevel::Info, "Removed level part with ID: extra"));
  // The pointer is still valid after the removal because `extra` keeps the part alive. A second
  // removal is logged as an error and changes nothing.
  parts->RemovePartConfig(extra.get());
  EXPECT_TRUE(log.Has(LogLevel::Error, "Level part mot found AllLevelPartsConfig"));

  // This part came in with the catalogue, so adding it through its own method must not list it
  // twice.
  Loaded("Battle-2")->AddToAllLevelPartsConfig(*parts);
  EXPECT_EQ(std::count(parts->AllParts.begin(), parts->AllParts.end(), Loaded("Battle-2")), 1);
}

TEST_F(LevelPartsTest, WeightsComeFromListsWhosePartsShareOneKind) {
  // A catalogue filled by hand, apart from the one in the fixture. The totals are worked out from
  // whatever the lists hold at that moment, without Init.
  AllLevelPartsConfig catalogue;
  auto make = [](LevelPartType kind, float weight) {
    auto part = std::make_shared<LevelPartConfig>();
    part->Type = kind;
    part->AppearWeight = weight;
    return part;
  };
  // All of AllParts is of one kind while its own list is empty: AllParts decides.
  catalogue.AllParts = {make(LevelPartType::Path, 2), make(LevelPartType::Path, 3)};
  catalogue.CalculateTotalWeights();
  EXPECT_FLOAT_EQ(catalogue.GetTotalWeightForType(LevelPartType::Path), 5);
  // Its own list then replaces the value.
  catalogue.PathParts = {catalogue.AllParts[0]};
  catalogue.CalculateTotalWeights();
  EXPECT_FLOAT_EQ(catalogue.GetTotalWeightForType(LevelPartType::Path), 2);
  // A list of mixed kinds adds nothing.
  catalogue.AllParts.push_back(make(LevelPartType::Gate, 7));
  // Only AllParts is left, now with two Path parts and one Gate part, so it no longer decides for
  // any kind. Path has to fall from 2 to 0, which shows that totals start afresh on each
  // calculation.
  catalogue.PathParts.clear();
  catalogue.CalculateTotalWeights();
  EXPECT_FLOAT_EQ(catalogue.GetTotalWeightForType(LevelPartType::Path), 0);
  EXPECT_FLOAT_EQ(catalogue.GetTotalWeightForType(LevelPartType::Gate), 0);
  // Parts of weight 0 give a kind of weight 0, and no part of it a chance.
  catalogue.GateParts = {make(LevelPartType::Gate, 0)};
  catalogue.CalculateTotalWeights();
  // 0 out of 0 would be NaN in floating point, so the zero total needs its own answer.
  EXPECT_FLOAT_EQ(catalogue.GetPercentChanceOfPartAppearing(*catalogue.GateParts[0]), 0);
}

// Reuses the fixture because the records below name bricks and enemies that are looked up in its
// damageables catalogue.
class LevelPartContentsTest : public LevelPartsTest {
 protected:
  // Makes a part in memory, without an asset behind it, and parses the record into Data. It sets
  // both the id and the name because messages quote one or the other: an unknown enemy is reported
  // by UniqueID, an unreadable record by name.
  std::shared_ptr<LevelPartConfig> WithRecord(const std::string& record) {
    auto part = std::make_shared<LevelPartConfig>();
    part->UniqueID = "u-test";
    part->SetName("LevelPart-Test");
    part->JSON = record;
    part->LoadDataFromJSON();
    return part;
  }
};

TEST_F(LevelPartContentsTest, EnemiesAreDistinctKindsOfEverySectionInOrderMet) {
  auto part = WithRecord(R"({"LevelSectionDatas": [
      {"EnemyData": [{"ID": "frog"}, {"ID": "bat"}, {"ID": "frog"}]},
      {"EnemyData": [null, {"ID": "bat"}, {"ID": "unknown"}]}]})");
  auto enemies = part->EnemiesInLevelPart();
  // Traced: frog and bat are new, the second frog is dropped, null is logged, the second bat is
  // dropped, and 'unknown' is logged because no config has that ID. That leaves frog, bat.
  ASSERT_EQ(enemies.size(), 2u);
  EXPECT_EQ(enemies[0]->ID, "frog");
  EXPECT_EQ(enemies[1]->ID, "bat");
  EXPECT_TRUE(part->DoesPartHaveEnemies());
  EXPECT_TRUE(log.Has(LogLevel::Error, "EnemyData is NULL"));
  EXPECT_TRUE(log.Has(LogLevel::Error,
                      "Enemy with ID 'unknown' found in LevelPartConfig 'u-test' but no config can be found for it in "
                      "damageablesConfig"))
      << log.Dump();

  EXPECT_FALSE(WithRecord(R"({"LevelSectionDatas": [{"BrickData": [{"ID": "rock"}]}]})")->DoesPartHaveEnemies());
}

TEST_F(LevelPartContentsTest, CountsCoverEverySectionOfThePart) {
  auto part = WithRecord(R"({"LevelSectionDatas": [
      {"BrickData": [{"ID": "rock"}, {"ID": "wood"}, {"ID": "rock"}], "EnemyData": [{"ID": "bat"}]},
      {"BrickData": [{"ID": "rock"}], "EnemyData": []}]})");
  part->UpdateBrickAndEnemyCounts();
  ASSERT_EQ(part->BrickCounts.size(), 2u);
  EXPECT_EQ(part->BrickCounts[0].first->ID, "rock");
  // Rock occurs twice in the first section and once in the second. Entries stand in the order
  // first met, so wood follows with 1.
  EXPECT_EQ(part->BrickCounts[0].second, 3);
  EXPECT_EQ(part->BrickCounts[1].second, 1);
  ASSERT_EQ(part->EnemyCounts.size(), 1u);
  EXPECT_EQ(part->EnemyCounts[0].second, 1);

  auto broken = std::make_shared<LevelPartConfig>();
  broken->SetName("LevelPart-Broken");
  broken->JSON = "not json";
  // Data was not loaded beforehand. The method tries to load it itself, and a record that cannot
  // be parsed ends in a log line, not an exception.
  broken->UpdateBrickAndEnemyCounts();
  EXPECT_TRUE(log.Has(LogLevel::Error, "Could not load Data for LevelPartConfig 'LevelPart-Broken'")) << log.Dump();
}

TEST_F(LevelPartContentsTest, RecordTextMayBeAuthoredAsTextOrAsAnObject) {
  // The same kind of record in its two written forms: a string with escaped quotes, and a nested
  // object. Both must parse to the same shape in Data.
  content.Write("AsText", R"({"JSON": "{\"UniqueID\": \"t\"}"})");
  content.Write("AsObject", R"({"JSON": {"UniqueID": "o"}})");
  auto asText = Loaded("AsText");
  auto asObject = Loaded("AsObject");
  asText->LoadDataFromJSON();
  asObject->LoadDataFromJSON();
  EXPECT_EQ((*asText->Data)["UniqueID"], "t");
  EXPECT_EQ((*asObject->Data)["UniqueID"], "o");
  // The record holds no connector, and the answer is then the zero vector.
  EXPECT_EQ(asObject->GetEntraceConnectorPositionLocal(), engine::Vector3::zero);
}

TEST_F(LevelPartContentsTest, FormationParsesItsSection) {
  content.Write("Formation", R"({"UniqueID": "f1", "ID": "stack", "IsBattle": true, "BrickCount": 2,
      "JSON": {"UniqueID": "f1", "LevelSectionData": {"BrickData": [{"ID": "rock"}, {"ID": "wood"}]}}})");
  auto formation = LoadConfigAsset<BattleFormationConfig>("Formation");
  ASSERT_NE(formation, nullptr) << log.Dump();
  // Loading the asset does not parse its record. The section is null until LoadDataFromJSON has
  // run, so callers have to do that first.
  EXPECT_EQ(formation->SectionData(), nullptr);
  formation->LoadDataFromJSON();
  ASSERT_NE(formation->SectionData(), nullptr);
  // A formation keeps one section under 'LevelSectionData', where a level part keeps a list under
  // 'LevelSectionDatas'.
  EXPECT_EQ((*formation->SectionData())["BrickData"].size(), 2u);

  formation->JSON = "{";
  // Here the parse error reaches the caller, who has to catch it.
  EXPECT_THROW(formation->LoadDataFromJSON(), nlohmann::json::parse_error);
}

}  // namespace
}  // namespace Quenzo

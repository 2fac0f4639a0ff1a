#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "TempContent.h"
#include "config/AllEquipmentConfig.h"
#include "config/AllSkillsConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigAssets.h"
#include "config/CsvTable.h"
#include "config/EquipmentConfig.h"
#include "config/PlayerConfig.h"
#include "config/PlayerLoadoutBoosterConfig.h"
#include "config/ProjectileConfig.h"
#include "config/TableImport.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"

namespace Quenzo {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using nlohmann::json;

TEST(CsvTables, RowsKeepTheirLineNumbersAndTypedCells) {
  const auto table = CsvTable::Parse("Name,Count,Share\r\nfirst,3,0.5\r\n\r\n,9,9\r\n\"a, b\",x,12%\n", "t.csv");
  ASSERT_TRUE(table.Rejected.empty());
  EXPECT_EQ(table.Columns, (std::vector<std::string>{"Name", "Count", "Share"}));
  ASSERT_EQ(table.Rows.size(), 2u);
  EXPECT_EQ(table.Rows[0].LineNumber, 2);
  EXPECT_EQ(std::get<int>(*table.Rows[0].Find("Count")), 3);
  EXPECT_EQ(std::get<float>(*table.Rows[0].Find("Share")), 0.5f);
  EXPECT_EQ(table.Rows[1].LineNumber, 5);
  EXPECT_EQ(std::get<std::string>(*table.Rows[1].Find("Name")), "a, b");
  // A cell such as 12% is turned into a fraction only when it is read as a percentage.
  EXPECT_FLOAT_EQ(*CsvCells::Percent(*table.Rows[1].Find("Share")), 0.12f);
}

TEST(CsvTables, AMalformedRowIsRejectedWithItsLineNumber) {
  LogCapture log;
  const auto table = CsvTable::Parse("A,B,C\n1,2,3\n4,5\n6,\"7,8\n9,10,11\n", "bad.csv");
  ASSERT_EQ(table.Rejected.size(), 2u);
  EXPECT_EQ(table.Rejected[0].LineNumber, 3);
  EXPECT_EQ(table.Rejected[1].LineNumber, 4);
  EXPECT_TRUE(log.Has(LogLevel::Error, "[CsvTable] bad.csv:3: row has 2 fields, the header has 3"));
  EXPECT_TRUE(log.Has(LogLevel::Error, "[CsvTable] bad.csv:4: unclosed quote"));
  ASSERT_EQ(table.Rows.size(), 2u);
  EXPECT_EQ(table.Rows[1].LineNumber, 5);
}

class EquipmentImport : public ::testing::Test {
 protected:
  // Builds the smallest tree the equipment imports need: one skill with one level, two tiers of
  // the same helmet, and the two lists that refer to them. HelmetIcon and Sprite are in no table,
  // so they show whether an import preserves keys it does not own.
  void SetUp() override {
    content.Write("skills/ball-1", {{"$type", "ProjectileConfig"}, {"DamageMultiplier", 5}});
    content.Write(
        "skills/ball",
        {{"$type", "SkillConfig"}, {"UniqueID", "projectile-standard"}, {"SkillElements", {"skills/ball-1"}}});
    content.Write("skills/All", {{"AllSkillConfigs", {"skills/ball"}}});
    // The two records share an EquipmentID and differ by tier, so a row has to match on both. The
    // UniqueID "old" is a marker: a core stats row replaces it with id and tier, as in helm_Rare,
    // so finding "old" afterwards means that no such row reached the record.
    for (const char* tier : {"Common", "Rare"})
      content.Write(std::string("eq/helm_") + tier, {{"$type", "EquipmentConfig"},
                                                     {"EquipmentID", "helm"},
                                                     {"ItemTier", tier},
                                                     {"UniqueID", "old"},
                                                     {"Sprite", "icon-helm"}});
    content.Write("eq/All", {{"AllEquipmentConfigs", {"eq/helm_Common", "eq/helm_Rare"}}, {"HelmetIcon", "icon"}});
  }
  // Runs an import with the fixture's assets and leaves Write at its default, so files are really
  // changed. The CSV name is the prefix expected in error positions, as in table.csv:2:4.
  TableImportResult Import(TableKind kind, const std::string& csv) {
    TableImportRequest request;
    request.Kind = kind;
    request.CsvText = csv;
    request.CsvName = "table.csv";
    request.ContentRoot = content.Root();
    request.TargetAsset = "eq/All";
    request.SkillsAsset = "skills/All";
    return RunTableImport(request);
  }
  // Parses the file anew on every call, so a test sees what is on disk at that moment. The file
  // must exist, because the result of the read is dereferenced unchecked.
  json File(const std::string& name) { return json::parse(*engine::ReadTextFile(content.Root() / (name + ".json"))); }
  TempContent content;
};

TEST_F(EquipmentImport, CoreStatsSetIdsPercentagesAndValuesAndKeepOtherKeys) {
  LogCapture log;
  auto result = Import(TableKind::EquipmentCoreStats,
                       "Unique ID,Item Tier,Health %,Health Value,Attack %,Attack Value,Item Weight,Item Name\n"
                       "helm,Rare,12.5%,7.9,3%,-2.5,4,Iron Helm\n"
                       "helm,Shiny,1%,1,1%,1,1,Nope\n");
  ASSERT_TRUE(result.Succeeded) << result.Error;
  // An unknown tier costs only its own row; the Rare row before it is still imported and the run
  // succeeds.
  EXPECT_TRUE(log.Has(LogLevel::Error, "Cannot parse enum for: Shiny"));
  const auto rare = File("eq/helm_Rare");
  EXPECT_EQ(rare["UniqueID"], "helm_Rare");
  // Percentages are stored as fractions: 12.5% becomes 0.125.
  EXPECT_EQ(rare["HealthPercent"], 0.125);
  // Fractions are cut toward zero, not rounded: 7.9 gives 7 and the attack value -2.5 gives -2,
  // where rounding down would give -3.
  EXPECT_EQ(rare["HealthValue"], 7);
  EXPECT_EQ(rare["AttackPercent"], 0.03);
  EXPECT_EQ(rare["AttackValue"], -2);
  EXPECT_EQ(rare["RarityWeight"], 4);
  EXPECT_EQ(rare["Name"], "Iron Helm");
  EXPECT_EQ(rare["Sprite"], "icon-helm");
  EXPECT_EQ(File("eq/helm_Common")["UniqueID"], "old") << "rows apply to their own tier only";
}

TEST_F(EquipmentImport, TemporariesLeftByAnImportStoppedBeforeItsRenamesAreRemovedByTheNextImport) {
  // What a crash between writing and renaming leaves: the new text beside the old file.
  content.WriteText("eq/helm_Rare.json.import", "{\"UniqueID\": \"half-done\"}");
  content.WriteText("eq/notes.import", "kept: not an asset's temporary");
  LogCapture log;
  auto result = Import(TableKind::EquipmentCoreStats,
                       "Unique ID,Item Tier,Health %,Health Value,Attack %,Attack Value,Item Weight,Item Name\n"
                       "helm,Rare,12.5%,7.9,3%,-2.5,4,Iron Helm\n");
  ASSERT_TRUE(result.Succeeded) << result.Error;
  // The leftover's text must be dropped, not finished: the record ends up with the id from this
  // table, not "half-done".
  EXPECT_FALSE(std::filesystem::exists(content.Root() / "eq/helm_Rare.json.import"));
  EXPECT_TRUE(std::filesystem::exists(content.Root() / "eq/notes.import"));
  EXPECT_TRUE(log.Contains("helm_Rare.json.import', left by an import that did not finish")) << log.Dump();
  EXPECT_EQ(File("eq/helm_Rare")["UniqueID"], "helm_Rare");
}

TEST_F(EquipmentImport, ADryRunLeavesEvenStaleTemporariesAlone) {
  content.WriteText("eq/helm_Rare.json.import", "{}");
  TableImportRequest request;
  request.Kind = TableKind::EquipmentCoreStats;
  request.CsvText =
      "Unique ID,Item Tier,Health %,Health Value,Attack %,Attack Value,Item Weight,Item Name\n"
      "helm,Rare,12.5%,7.9,3%,-2.5,4,Iron Helm\n";
  request.CsvName = "table.csv";
  request.ContentRoot = content.Root();
  request.TargetAsset = "eq/All";
  request.SkillsAsset = "skills/All";
  // The request is spelled out here because the Import helper has no way to turn writing off. A
  // dry run still reports success, but it must not touch the disk, and that includes the clean-up
  // of leftovers.
  request.Write = false;
  ASSERT_TRUE(RunTableImport(request).Succeeded);
  EXPECT_TRUE(std::filesystem::exists(content.Root() / "eq/helm_Rare.json.import"));
}

TEST_F(EquipmentImport, CostTablesGetOneEntryPerRowForEveryTier) {
  std::string csv =
      "Level,Common Runes,UnCommon Runes,Rare Runes,Legendary Runes,Epic Runes,"
      "Common Scrolls,UnCommon Scrolls,Rare Scrolls,Legendary Scrolls,Epic Scrolls\n";
  for (int level = 2; level <= 10; ++level) {
    csv += std::to_string(level);
    // Each cost encodes its position as level * 10 + column, with columns 0 to 4 for runes and 5
    // to 9 for scrolls, so a swapped tier, row or currency shows up as a wrong number.
    for (int i = 0; i < 10; ++i) csv += "," + std::to_string(level * 10 + i);
    csv += "\n";
  }
  auto result = Import(TableKind::EquipmentLevellingCosts, csv);
  ASSERT_TRUE(result.Succeeded) << result.Error;
  const auto all = File("eq/All");
  ASSERT_EQ(all["UpgradeRuneCostPerLevelUpgradeAB"].size(), 5u);
  // The outer index is the tier in column order and the inner one is the row, so the nine rows for
  // levels 2 to 10 sit at 0 to 8.
  EXPECT_EQ(all["UpgradeRuneCostPerLevelUpgradeAB"][2].size(), 9u);
  // Tier 2 is Rare and row 0 is level 2, giving 2 * 10 + 2 = 22.
  EXPECT_EQ(all["UpgradeRuneCostPerLevelUpgradeAB"][2][0], 22);
  // Tier 4 is Epic and row 8 is level 10. Its scroll column is number 9, giving 10 * 10 + 9 = 109.
  EXPECT_EQ(all["UpgradeScrollCostPerLevelUpgradeAB"][4][8], 109);
  EXPECT_EQ(all["HelmetIcon"], "icon");
}

TEST_F(EquipmentImport, BallColumnsBecomeExtraBallsOfTheSkillsFirstLevel) {
  LogCapture log;
  auto result = Import(TableKind::EquipmentProjectileAttributeStats,
                       "Unique ID,Item Tier,Standard Projectiles Attribute,Fire Projectiles Attribute\n"
                       "helm,Common,2,0\n");
  ASSERT_TRUE(result.Succeeded) << result.Error;
  EXPECT_TRUE(log.Has(LogLevel::Error, "1 = Count"));
  const auto common = File("eq/helm_Common");
  // The entry refers to the skill's first level element, not to the skill itself. The 0 in the
  // fire column adds no entry, so the list holds just the two standard balls.
  EXPECT_EQ(common["ExtraProjectileAttributes"],
            json::parse(R"([{"ProjectileConfig":"skills/ball-1","ProjectileQuantity":2}])"));
}

TEST_F(EquipmentImport, ReimportingATableLeavesNoStaleRowsAndReportsEveryFileWritten) {
  const std::string csv =
      "Unique ID,Item Tier,Standard Projectiles Attribute,Fire Projectiles Attribute\n"
      "helm,Common,2,0\n";
  ASSERT_TRUE(Import(TableKind::EquipmentProjectileAttributeStats, csv).Succeeded);
  auto again = Import(TableKind::EquipmentProjectileAttributeStats, csv);
  ASSERT_TRUE(again.Succeeded) << again.Error;
  // Importing the same table twice must replace the list; appending would leave two entries here.
  EXPECT_EQ(File("eq/helm_Common")["ExtraProjectileAttributes"].size(), 1u);
  std::set<std::string> written;
  for (const auto& path : again.WrittenFiles) written.insert(path.filename().string());
  // The Rare record is written too, although the table has no row for it.
  EXPECT_EQ(written, (std::set<std::string>{"helm_Common.json", "helm_Rare.json"}));

  // A shorter cost table replaces the longer one: no row of the old one stays behind.
  auto costs = [](int levels) {
    std::string text =
        "Level,Common Runes,UnCommon Runes,Rare Runes,Legendary Runes,Epic Runes,"
        "Common Scrolls,UnCommon Scrolls,Rare Scrolls,Legendary Scrolls,Epic Scrolls\n";
    for (int level = 2; level < 2 + levels; ++level) text += std::to_string(level) + ",1,1,1,1,1,1,1,1,1,1\n";
    return text;
  };
  ASSERT_TRUE(Import(TableKind::EquipmentLevellingCosts, costs(6)).Succeeded);
  ASSERT_TRUE(Import(TableKind::EquipmentLevellingCosts, costs(3)).Succeeded);
  EXPECT_EQ(File("eq/All")["UpgradeRuneCostPerLevelUpgradeAB"][0].size(), 3u);
}

TEST_F(EquipmentImport, AMalformedRowRejectsTheWholeTableWithItsLineNumber) {
  LogCapture log;
  auto before = File("eq/helm_Rare");
  auto result = Import(TableKind::EquipmentCoreStats, "Unique ID,Item Tier,Health %\nhelm,Common,5%\nhelm,Rare\n");
  EXPECT_FALSE(result.Succeeded);
  ASSERT_EQ(result.RejectedRows.size(), 1u);
  EXPECT_EQ(result.RejectedRows[0].LineNumber, 3);
  EXPECT_TRUE(log.Has(LogLevel::Error, "[CsvTable] table.csv:3: row has 2 fields, the header has 3"));
  EXPECT_TRUE(result.WrittenFiles.empty());
  EXPECT_EQ(File("eq/helm_Rare"), before);
  EXPECT_EQ(File("eq/helm_Common")["UniqueID"], "old");
}

TEST(CharacterLevelImport, RowsBecomeLevelsAndPercentTextsLoseTheirSign) {
  const auto table = CsvTable::Parse(
      "Character Level,Level,Health,Attack,Ability ID,Ability Quantity,Upgrade Cost,XP For Level,"
      "Percent Increase From Quest 2\n"
      "1,1,100,10,,0,0,0,0\n"
      "2,2,110,12,ability-bomb,1,150,20,15%\n"
      "3,3,120,x,7,1,300,35,15\n",
      "levels.csv");
  PlayerConfig player;
  // Row three mixes good and bad cells on purpose. A cell of the wrong type gives its field an
  // empty value and the row is kept, so all three levels exist.
  player.UpdateCharacterStatsForLevelRebalancedAB(table);
  ASSERT_EQ(player.CharacterStatsForLevelRebalancedAB.size(), 3u);
  const auto& two = player.CharacterStatsForLevelRebalancedAB[1];
  EXPECT_EQ(two.Health, 110);
  EXPECT_EQ(two.AbilityID, "ability-bomb");
  EXPECT_EQ(two.UpgradeCost, 150);
  EXPECT_EQ(two.XPRequiredForLevel, 20);
  EXPECT_EQ(two.PercentIncreaseFromLevel2, 15);
  const auto& three = player.CharacterStatsForLevelRebalancedAB[2];
  EXPECT_EQ(three.Attack, 0) << "not a whole number";
  // The cell 7 is read as a number, and a number is not accepted where an id is expected.
  EXPECT_EQ(three.AbilityID, "") << "not a text";
  // Only a text ending in a percent sign counts: 15% in the row above gives 15, while a plain 15
  // is a number and gives 0.
  EXPECT_EQ(three.PercentIncreaseFromLevel2, 0) << "a bare number gives 0";

  // The same table is used again, so the 150 for level 2 is present but has to be ignored. The
  // player had no control levels beforehand from which a cost could be kept, which leaves 0.
  player.UpdateCharacterControlLevelsFromCSV(table);
  EXPECT_EQ(player.CharacterStatsForLevelControl[1].UpgradeCost, 0) << "the control table has no costs";
}

TEST(CharacterLevelImport, ARowWithoutTheLevelColumnIsReportedAndSkipped) {
  // The key column is Character Level. A column named just Level does not stand in for it, so the
  // row is dropped and no level is made from its health.
  const auto table = CsvTable::Parse("Level,Health\n4,100\n", "levels.csv");
  PlayerConfig player;
  LogCapture log;
  player.UpdateCharacterControlLevelsFromCSV(table);
  EXPECT_TRUE(player.CharacterStatsForLevelControl.empty());
  EXPECT_TRUE(log.Has(LogLevel::Error, "Cannot parse level for: 4"));
}

TEST(CommaListImport, TheExtraBallPricesKeepOnlyWholeNumbersAndAreWrittenBack) {
  TempContent content;
  content.Write("booster", {{"RedeemCountBeforeRestrictions", 4}, {"ExtraBallCostsPerLevel", {1}}});
  // The empty value and abc are left out without leaving a gap, so the two good numbers become
  // neighbours. They replace the old list [1] instead of extending it, and the other key of the
  // file survives.
  auto result = RunCommaListImport(CommaListKind::ExtraBallCosts, "100,,250,abc", "booster", content.Root());
  ASSERT_TRUE(result.Succeeded) << result.Error;
  const auto written = json::parse(*engine::ReadTextFile(content.Root() / "booster.json"));
  EXPECT_EQ(written["ExtraBallCostsPerLevel"], json::parse("[100, 250]"));
  EXPECT_EQ(written["RedeemCountBeforeRestrictions"], 4);
}

TEST(CharacterLevelImport, PercentTextsPaddedWithSpacesAreRead) {
  // Covers a space before the sign's number, one after the sign and, inside quotes, one between
  // number and sign as well.
  for (const char* cell : {"15%", " 15%", "15% ", "\" 15 %\""}) {
    const auto table = CsvTable::Parse(
        std::string("Character Level,Level,Health,Attack,Ability ID,Ability Quantity,Upgrade Cost,XP For Level,"
                    "Percent Increase From Quest 2\n2,2,110,12,,1,150,20,") +
            cell + "\n",
        "levels.csv");
    PlayerConfig player;
    player.UpdateCharacterStatsForLevelRebalancedAB(table);
    ASSERT_EQ(player.CharacterStatsForLevelRebalancedAB.size(), 1u) << cell;
    EXPECT_EQ(player.CharacterStatsForLevelRebalancedAB[0].PercentIncreaseFromLevel2, 15) << cell;
  }
}

TEST(CommaListImport, ValuesPaddedWithSpacesAreRead) {
  const std::vector<int> expected{4, 6, 8};
  for (const char* text : {"4, 6, 8", " 4 ,6 , 8 "}) {
    PlayerLoadoutBoosterConfig booster;
    booster.SetExtraBallCostsPerLevelFromCommaString(text);
    EXPECT_EQ(booster.ExtraBallCostsPerLevel, expected) << text;
    CardConfig card;
    // The two setters fill different halves of the same pair: booster card requirements go to
    // first and soft currency requirements to second. Each must leave the other's half alone.
    card.SetBoosterCardUnlockRequirementsFromCommaSeperatedString(text);
    card.SetSoftCurrencyUnlockRequirementsFromCommaSeperatedString(text);
    EXPECT_EQ(card.CardRequirementParameters.UpgradeCostsPerLevel.first, expected) << text;
    EXPECT_EQ(card.CardRequirementParameters.UpgradeCostsPerLevel.second, expected) << text;
  }
}

// A number a whole-number field cannot hold is not cut to fit: the import names the cell and
// writes nothing, not even the rows that were fine.
TEST_F(EquipmentImport, WholeNumbersOutOfRangeRefuseTheImportNamingRowAndColumn) {
  // Pairs the cell as typed with the form quoted in the error. The message shows the number after
  // it was read, so 3000000000 appears as 3e+09.
  struct Case {
    const char* cell;
    const char* read;  // as the table reads it
  };
  for (const Case c :
       {Case{"1e30", "1e+30"}, Case{"3000000000", "3e+09"}, Case{"-3000000000", "-3e+09"}, Case{"-1e30", "-1e+30"}}) {
    // Compares the raw text, so even a rewrite with the same values but another layout would be
    // noticed.
    const std::string before = engine::ReadTextFile(content.Root() / "eq/helm_Rare.json").value_or("");
    LogCapture log;
    auto result = Import(TableKind::EquipmentCoreStats, std::string("Unique ID,Item Tier,Health %,Attack Value\n") +
                                                            "helm,Rare,5%," + c.cell + "\nhelm,Common,1%,7\n");
    EXPECT_FALSE(result.Succeeded) << c.cell;
    EXPECT_EQ(result.Error,
              std::string("table.csv:2:4: 'Attack Value' is out of range: '") + c.read + "'; nothing was imported")
        << c.cell;
    EXPECT_TRUE(log.Contains("[CsvTable] table.csv:2:4: 'Attack Value' is out of range")) << log.Dump();
    EXPECT_EQ(engine::ReadTextFile(content.Root() / "eq/helm_Rare.json").value_or(""), before) << c.cell;
    // The Common row holds a perfectly good 7, and the fixture's record starts without this key,
    // so its absence shows that the good row was held back as well.
    EXPECT_FALSE(File("eq/helm_Common").contains("AttackValue")) << c.cell;
  }
  // The edges of the range are whole numbers like any other.
  auto result = Import(TableKind::EquipmentCoreStats,
                       "Unique ID,Item Tier,Attack Value,Health Value\nhelm,Rare,2147483647,-2147483648\n");
  ASSERT_TRUE(result.Succeeded) << result.Error;
  // A float would round this to 2147483648, so the value has to travel as an integer all the way
  // from the cell to the file.
  EXPECT_EQ(File("eq/helm_Rare")["AttackValue"], 2147483647);
  EXPECT_EQ(File("eq/helm_Rare")["HealthValue"], -2147483648LL);
}

// The table the fault was found with, as a file: two cells no whole number holds.
TEST_F(EquipmentImport, TheOutOfRangeTableIsRefusedWhole) {
  const auto csv = engine::ReadTextFile(std::filesystem::path(QUENZO_CONTENT_DIR).parent_path() / "tests" /
                                        "config_items" / "faults" / "equipment-out-of-range.csv");
  ASSERT_TRUE(csv);
  const std::string rare = engine::ReadTextFile(content.Root() / "eq/helm_Rare.json").value_or("");
  const std::string common = engine::ReadTextFile(content.Root() / "eq/helm_Common.json").value_or("");
  auto result = Import(TableKind::EquipmentCoreStats, *csv);
  EXPECT_FALSE(result.Succeeded);
  EXPECT_EQ(result.Error, "table.csv:2:4: 'Health Value' is out of range: '1e+30'; nothing was imported");
  ASSERT_EQ(result.BadCells.size(), 2u);
  EXPECT_EQ(result.BadCells[1].LineNumber, 3);
  EXPECT_EQ(result.BadCells[1].ColumnNumber, 5);
  EXPECT_EQ(engine::ReadTextFile(content.Root() / "eq/helm_Rare.json").value_or(""), rare);
  EXPECT_EQ(engine::ReadTextFile(content.Root() / "eq/helm_Common.json").value_or(""), common);
}

// Describes a table with exactly one bad cell, the position at which it must be reported, and a
// key that the remaining good cells must still produce.
struct BadCellCase {
  const char* name;
  TableKind kind;
  std::string csv;
  int line;
  int column;
  std::string goodFile;  // a file the good cells still reach
  std::string goodKey;
};

// Inherits the equipment fixture, so each case starts from its own fresh content tree and can use
// the same helpers.
class EquipmentBadCell : public EquipmentImport, public ::testing::WithParamInterface<BadCellCase> {};

TEST_P(EquipmentBadCell, IsLoggedWithLineAndColumnAndSkippedWhileTheRestIsImported) {
  const auto& c = GetParam();
  LogCapture log;
  auto result = Import(c.kind, c.csv);
  // A cell of the wrong kind does not fail the import, unlike a number that is out of range or a
  // row that is malformed.
  ASSERT_TRUE(result.Succeeded) << result.Error;
  ASSERT_EQ(result.BadCells.size(), 1u) << log.Dump();
  EXPECT_EQ(result.BadCells[0].LineNumber, c.line);
  EXPECT_EQ(result.BadCells[0].ColumnNumber, c.column);
  EXPECT_TRUE(log.Contains("[CsvTable] table.csv:" + std::to_string(c.line) + ":" + std::to_string(c.column) + ": '" +
                           result.BadCells[0].Column + "'"))
      << log.Dump();
  // The fixture's files start without these keys, so finding one proves that the import wrote it.
  EXPECT_TRUE(File(c.goodFile).contains(c.goodKey));
}

INSTANTIATE_TEST_SUITE_P(
    Importers, EquipmentBadCell,
    ::testing::Values(BadCellCase{"PercentText", TableKind::EquipmentCoreStats,
                                  "Unique ID,Item Tier,Health %,Attack %\nhelm,Rare,abc,3%\nhelm,Common,1%,1%\n", 2, 3,
                                  "eq/helm_Rare", "AttackPercent"},
                      BadCellCase{"Tier", TableKind::EquipmentCoreStats,
                                  "Unique ID,Item Tier,Health %\nhelm,Shiny,1%\nhelm,Rare,2%\n", 2, 2, "eq/helm_Rare",
                                  "HealthPercent"},
                      BadCellCase{"BallCount", TableKind::EquipmentProjectileAttributeStats,
                                  "Unique ID,Item Tier,Fire Projectiles Attribute,Standard Projectiles Attribute\n"
                                  "helm,Common,two,2\nhelm,Rare,0,1\n",
                                  2, 3, "eq/helm_Common", "ExtraProjectileAttributes"},
                      BadCellCase{"Cost", TableKind::EquipmentLevellingCosts,
                                  "Level,Common Runes,UnCommon Runes,Rare Runes,Legendary Runes,Epic Runes,"
                                  "Common Scrolls,UnCommon Scrolls,Rare Scrolls,Legendary Scrolls,Epic Scrolls\n"
                                  "2,1,1,1,1,1,1,1,1,1,1\n3,x,1,1,1,1,1,1,1,1,1\n",
                                  3, 2, "eq/All", "UpgradeScrollCostPerLevelUpgradeAB"},
                      BadCellCase{"Boost", TableKind::EquipmentLevellingBoosts,
                                  "Level,Common,UnCommon,Rare,Legendary,Epic\n2,0.5,1,1,1,1\n3,0.5,1,big,1,1\n", 3, 4,
                                  "eq/All", "UpgradeBoostValuesPerLevel"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CharacterLevelImport, BadCellsAreReportedWithLineAndColumn) {
  LogCapture log;
  const auto table = CsvTable::Parse(
      "Character Level,Level,Health,Attack,Ability ID,Ability Quantity\n1,1,100,x,,0\n2,2,110,12,7,1\n", "levels.csv");
  PlayerConfig player;
  player.UpdateCharacterControlLevelsFromCSV(table);
  ASSERT_EQ(player.CharacterStatsForLevelControl.size(), 2u);
  EXPECT_EQ(player.CharacterStatsForLevelControl[1].Health, 110);
  ASSERT_EQ(table.BadCells.size(), 2u);
  EXPECT_EQ(std::tie(table.BadCells[0].LineNumber, table.BadCells[0].ColumnNumber), std::make_tuple(2, 4));
  EXPECT_EQ(std::tie(table.BadCells[1].LineNumber, table.BadCells[1].ColumnNumber), std::make_tuple(3, 5));
  EXPECT_TRUE(log.Has(LogLevel::Error, "[CsvTable] levels.csv:2:4: 'Attack' is not a whole number: 'x'")) << log.Dump();
}

TEST(CommaListImport, BadValuesAreReportedNotDroppedSilently) {
  TempContent content;
  content.Write("booster", {{"ExtraBallCostsPerLevel", {1}}});
  LogCapture log;
  auto result = RunCommaListImport(CommaListKind::ExtraBallCosts, "25,abc,75", "booster", content.Root());
  ASSERT_TRUE(result.Succeeded) << result.Error;
  ASSERT_EQ(result.BadCells.size(), 1u);
  // A comma list has no lines, so the position of the value, counted from 1, serves as the column,
  // and the message names the asset instead of a CSV file.
  EXPECT_EQ(result.BadCells[0].ColumnNumber, 2);
  EXPECT_TRUE(log.Has(LogLevel::Error, "[TableImport] booster: value 2 is not a whole number: 'abc'")) << log.Dump();
}

struct RefusedCase {
  const char* name;
  TableKind kind;
  std::string csv;
};

class EquipmentRefusedTable : public EquipmentImport, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(EquipmentRefusedTable, IsRefusedWholeAndNothingIsWritten) {
  const auto& c = GetParam();
  // Holds the parsed content of the three equipment files, so a partial write to one of them fails
  // the comparison at the end.
  const auto before = std::make_tuple(File("eq/All"), File("eq/helm_Common"), File("eq/helm_Rare"));
  LogCapture log;
  auto result = Import(c.kind, c.csv);
  EXPECT_FALSE(result.Succeeded);
  EXPECT_FALSE(result.Error.empty());
  EXPECT_TRUE(result.WrittenFiles.empty());
  EXPECT_TRUE(log.Contains("[TableImport] table.csv: ")) << log.Dump();
  EXPECT_EQ(std::make_tuple(File("eq/All"), File("eq/helm_Common"), File("eq/helm_Rare")), before);
}

// These tables have no rows, lack a needed column or leave a column without one usable cell. In
// the last case Health % holds only abc and -, which refuses the table although both Attack %
// cells are good. The binary text passes its length of 10 because it contains zero bytes, at which
// a plain literal would end. It is split after \x7f because the E that follows is a hex digit and
// would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    DataLoss, EquipmentRefusedTable,
    ::testing::Values(
        RefusedCase{"Empty", TableKind::EquipmentLevellingCosts, ""},
        RefusedCase{"HeaderOnly", TableKind::EquipmentLevellingBoosts, "Level,Common,UnCommon,Rare,Legendary,Epic\n"},
        RefusedCase{"Binary", TableKind::EquipmentCoreStats,
                    std::string("\x7f"
                                "ELF\x02\x01\x01\0\0\0",
                                10)},
        RefusedCase{"AllText", TableKind::EquipmentLevellingBoosts,
                    "Level,Common,UnCommon,Rare,Legendary,Epic\nx,a,b,c,d,e\ny,a,b,c,d,e\n"},
        RefusedCase{"MissingTierColumn", TableKind::EquipmentLevellingBoosts, "Level,Common,Rare\n2,0.5,1\n"},
        RefusedCase{"MissingKeyColumn", TableKind::EquipmentCoreStats, "Item Tier,Health %\nRare,5%\n"},
        RefusedCase{"EveryCellOfAColumnBad", TableKind::EquipmentCoreStats,
                    "Unique ID,Item Tier,Health %,Attack %\nhelm,Rare,abc,3%\nhelm,Common,-,1%\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CharacterLevelImport, ReimportingTheShippedControlSheetKeepsTheXPAndCosts) {
  // Works on a copy of the shipped player file, so the import cannot change the real content. The
  // request names no target asset, and the result is expected in player/PlayerConfig.json under
  // the content root.
  TempContent copy;
  std::filesystem::create_directories(copy.Root() / "player");
  std::filesystem::copy_file(std::filesystem::path(QUENZO_CONTENT_DIR) / "player/PlayerConfig.json",
                             copy.Root() / "player/PlayerConfig.json");
  const auto before = json::parse(*engine::ReadTextFile(copy.Root() / "player/PlayerConfig.json"));
  TableImportRequest request;
  request.Kind = TableKind::CharacterLevelsControl;
  request.CsvText =
      *engine::ReadTextFile(std::filesystem::path(QUENZO_CONTENT_DIR) / "tables/character_levels_control.csv");
  request.CsvName = "character_levels_control.csv";
  request.ContentRoot = copy.Root();
  auto result = RunTableImport(request);
  ASSERT_TRUE(result.Succeeded) << result.Error;
  EXPECT_TRUE(result.BadCells.empty());
  const auto after = json::parse(*engine::ReadTextFile(copy.Root() / "player/PlayerConfig.json"));
  const auto& levelsBefore = before["CharacterStatsForLevelControl"];
  const auto& levelsAfter = after["CharacterStatsForLevelControl"];
  ASSERT_EQ(levelsAfter.size(), levelsBefore.size());
  int nonZero = 0;
  for (size_t i = 0; i < levelsAfter.size(); ++i) {
    // Both values must come through from the levels already in the file, so re-importing the sheet
    // must not reset them to 0.
    EXPECT_EQ(levelsAfter[i]["XPRequiredForLevel"], levelsBefore[i]["XPRequiredForLevel"]) << "level " << i + 1;
    EXPECT_EQ(levelsAfter[i]["UpgradeCost"], levelsBefore[i]["UpgradeCost"]) << "level " << i + 1;
    // Counts levels with a real XP value, because the comparison would prove nothing if they were
    // all 0 to begin with.
    nonZero += levelsBefore[i]["XPRequiredForLevel"] != 0;
  }
  EXPECT_GT(nonZero, 0) << "the shipped levels need XP";
}

TEST(CommaListImport, AListWithoutAnyWholeNumberIsRefusedAndNothingIsWritten) {
  TempContent content;
  content.Write("booster", {{"ExtraBallCostsPerLevel", {1, 2, 3}}});
  const auto before = *engine::ReadTextFile(content.Root() / "booster.json");
  // None of these yields a single whole number. Writing the result would replace the three stored
  // prices with an empty list, so the import has to fail, unlike a list such as 25,abc,75 that
  // still has good values.
  for (const char* values : {"", " ", "abc", ",,", "x,y"}) {
    LogCapture log;
    auto result = RunCommaListImport(CommaListKind::ExtraBallCosts, values, "booster", content.Root());
    EXPECT_FALSE(result.Succeeded) << "'" << values << "'";
    EXPECT_TRUE(result.WrittenFiles.empty());
    EXPECT_EQ(*engine::ReadTextFile(content.Root() / "booster.json"), before) << "'" << values << "'";
  }
}

TEST_F(EquipmentImport, ACellThatIsNotUtf8RejectsTheTableAndNothingIsWritten) {
  // Each text breaks UTF-8 differently: a byte that never occurs in it, a sequence cut short, an
  // overlong form, an encoded surrogate and a continuation byte with no lead byte.
  for (const char* text : {"\xff", "Helm \xc3", "\xc0\xaf", "\xed\xa0\x80", "a\x80z"}) {
    LogCapture log;
    const auto before = File("eq/helm_Rare");
    auto result = Import(TableKind::EquipmentCoreStats,
                         std::string("Unique ID,Item Tier,Item Name\nhelm,Common,Cap\nhelm,Rare,") + text + "\n");
    EXPECT_FALSE(result.Succeeded);
    ASSERT_EQ(result.RejectedRows.size(), 1u);
    EXPECT_EQ(result.RejectedRows[0].LineNumber, 3);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[CsvTable] table.csv:3: column 3 is not UTF-8 text")) << log.Dump();
    EXPECT_TRUE(result.WrittenFiles.empty());
    EXPECT_EQ(File("eq/helm_Rare"), before);
    EXPECT_EQ(File("eq/helm_Common")["UniqueID"], "old");
  }
}

TEST_F(EquipmentImport, AFileThatCannotBeWrittenLeavesEveryOtherFileAsItWas) {
  const auto common = File("eq/helm_Common");
  const auto rare = File("eq/helm_Rare");
  const std::string csv = "Unique ID,Item Tier,Health %\nhelm,Common,5%\nhelm,Rare,6%\n";
  // A folder where the temporary of the second record would go makes its write fail.
  std::filesystem::create_directories(content.Root() / "eq/helm_Rare.json.import");
  auto result = Import(TableKind::EquipmentCoreStats, csv);
  EXPECT_FALSE(result.Succeeded);
  EXPECT_TRUE(result.WrittenFiles.empty());
  // Even the record whose own temporary could be written stays unchanged, so no file may be
  // renamed into place until the temporaries of all of them exist.
  EXPECT_EQ(File("eq/helm_Common"), common);
  EXPECT_EQ(File("eq/helm_Rare"), rare);
  // A failed import also clears away the temporaries it did manage to write.
  EXPECT_FALSE(std::filesystem::exists(content.Root() / "eq/helm_Common.json.import"));
}

}  // namespace
}  // namespace Quenzo

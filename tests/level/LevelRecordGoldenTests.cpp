// The written text of the level records, pinned: every shipped level part and formation
// reads and writes back to the text it was shipped with, and a record of awkward values
// writes its golden text byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/FileUtil.h"
#include "engine/core/Harness.h"
#include "foundation/HashUtils.h"
#include "level/sections/LevelPartData.h"
#include "level/sections/LevelRecordJson.h"
#include "level/sections/LevelSectionData.h"

namespace LevelTest {
namespace {

using Quenzo::LevelRecordJson::Json;
namespace fs = std::filesystem;

// The folder must exist, because directory_iterator throws when it cannot open it. Searching with
// rfind from position 0 can match only at the front of the name, so a file that merely contains
// the prefix further on is left out.
std::vector<fs::path> ContentFiles(const char* folder, const std::string& prefix) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(QUENZO_CONTENT_DIR) / folder))
    if (entry.path().extension() == ".json" && entry.path().filename().string().rfind(prefix, 0) == 0)
      files.push_back(entry.path());
  // directory_iterator promises no order. The callers join their results into one golden text, so
  // without the sort that text could differ from one machine to the next.
  std::sort(files.begin(), files.end());
  return files;
}

// An unreadable file gives a null value and malformed text gives a discarded one, since the parse
// runs with exceptions off. Both answer false to contains(), so a caller's assertion fails cleanly
// instead of the test ending in a parse exception.
Json ReadJson(const fs::path& path) {
  const auto text = engine::ReadTextFile(path);
  if (!text) return Json();
  return Json::parse(*text, nullptr, false);
}

// The golden folder is found beside this source file through the path the compiler put into
// __FILE__. If that path is relative, it resolves only from the directory it was relative to at
// compile time.
fs::path GoldenPath(const std::string& name) { return fs::path(__FILE__).parent_path() / "golden" / name; }

// The golden file's text; QUENZO_UPDATE_GOLDEN=1 first writes `actual` as the new golden.
std::string Golden(const std::string& name, const std::string& actual) {
  const fs::path path = GoldenPath(name);
  // The variable only has to be set; its value is not looked at. The temporary stream is closed at
  // the end of this statement, so the read below sees the finished file, and binary mode keeps the
  // newlines as they are.
  if (std::getenv("QUENZO_UPDATE_GOLDEN")) std::ofstream(path, std::ios::binary) << actual;
  const auto text = engine::ReadTextFile(path);
  // A missing golden becomes a text no record writes, so the comparison fails and shows the path
  // that was looked for.
  return text ? *text : "<missing golden " + path.string() + ">";
}

Quenzo::BrickData AwkwardBrick() {
  Quenzo::BrickData b;
  b.ID = "brick-\"quoted\"\\é\n";
  b.BrickHealthLevel = 42;  // no name: written as its number
  b.Health = 0.1f;
  b.HealthMultiplier = 1e-7f;
  b.ForceNotRolling = true;
  b.PositionX = -2147483647;
  b.PositionY = 7;
  b.PositionZ = 2147483647;
  b.XLocalRotation = 359;
  b.OccupiedPositions = std::vector<engine::Vector3Int>{{-1, 0, 3}, {0, -5, 2}};
  return b;
}

Quenzo::LevelData AwkwardLevel() {
  using namespace Quenzo;
  LevelData level;
  level.UniqueID = std::string();
  level.StarsUnlockedOnLevel = -3;
  level.CurrentHighScore = 2147483647;
  level.IsCompleted = true;
  level.EnviromentOffset = -12;

  LevelSectionData empty;  // every default, nothing in any list
  level.LevelSectionDatas.push_back(empty);

  LevelSectionData s;
  s.UniqueID = "s\ttab";
  s.GridSize = {0, -1};
  s.Position = {-4, 9, 1000000};
  s.AllowGeneratedEnemies = false;
  s.IsCutout = true;
  s.HasPathfinding = true;
  s.MovingAimingTrigger = true;
  s.IsBattle = true;
  s.AimingTriggerZPosition = -1;
  s.AttackPlayerZoneDepth = 0;
  s.DamageableEnterSectionOffset = 99;
  s.BrickData.push_back(AwkwardBrick());
  BrickData environment;
  environment.Type = BrickType::Enviroment;
  environment.EnvBrickType = static_cast<int>(EnviromentBrickType::Hole);
  environment.EnviromentHoleType = EnviromentBrickHoleType::Lava;
  // Negative zero compares equal to zero, so only the written text can show whether the sign was
  // kept.
  environment.Health = -0.0f;
  environment.HealthMultiplier = 3.4e38f;
  s.BrickData.push_back(environment);
  BrickData flags;
  flags.Type = BrickType::Enviroment;
  flags.EnvBrickType = 1 | 8 | 64;  // a flag without a name
  // reset() leaves no list at all, which is a different state from a list without entries;
  // AwkwardBrick covers the case where positions are present.
  flags.OccupiedPositions.reset();
  s.BrickData.push_back(flags);
  // This list holds shared pointers where BrickData holds values. make_shared copies the brick, so
  // the same content is written along both routes.
  s.EnviromentBrickData.push_back(std::make_shared<BrickData>(environment));
  EnemyData enemy;
  enemy.ID = "bat";
  enemy.EnemyLevel = 0;
  enemy.Size = 1.25f;
  enemy.PathfindingWidthSearchSize = 3;
  enemy.GridPosition = {0.5f, -0.25f, 1e10f};
  enemy.Rotation = {0, 180, 359.99f};
  enemy.TakeOwnershipOfDamagablesAbove = true;
  enemy.IsStationary = true;
  enemy.DropsResource = true;
  enemy.ResourceCountToDrop = 5;
  enemy.DropResourceID = "coin";
  enemy.FSMLocation = "";
  enemy.EnemyHealthLevel = 17;
  s.EnemyData.push_back(enemy);
  s.EnemyData.push_back(EnemyData());
  s.CustomSectionLogicData.push_back({"logic"});
  s.CustomSectionLogicData.push_back({std::nullopt});
  HittableData hittable;
  hittable.ID = "breakable-pot";
  hittable.MaxHealth = 12;
  hittable.Health = 2.5f;
  hittable.GridPosition = {1, 0, 2};
  hittable.Rotation = {0, 90, 0};
  s.HittableData.push_back(hittable);
  // push_back copies the section, so it has to be complete by this point.
  level.LevelSectionDatas.push_back(s);
  return level;
}

}  // namespace

// What is pinned is the written text of each shipped part: its SHA-256 for every part, the
// whole text for a few.
TEST(LevelRecordGolden, EveryShippedLevelPartWritesItsGoldenTextAndReadsBackToIt) {
  engine::testing::Harness harness;
  const auto files = ContentFiles("levelparts", "LevelPart-");
  // A wrong or nearly empty folder would otherwise pass with nothing compared. A failed ASSERT
  // leaves the test before Golden is called, so an update run cannot store hashes gathered from
  // only some of the parts.
  ASSERT_GT(files.size(), 40u);
  std::string hashes, texts;
  for (const auto& path : files) {
    SCOPED_TRACE(path.filename().string());
    const Json file = ReadJson(path);
    // On a const value, operator[] needs the key to exist, so contains() must come first and the
    // && must short-circuit.
    ASSERT_TRUE(file.contains("JSON") && file["JSON"].is_object());
    const std::string text = Quenzo::LevelPartData::FromJsonValue(file["JSON"]).ToJson();
    hashes += path.filename().string() + " " + Quenzo::HashUtils::HashString(text) + "\n";
    const std::string name = path.filename().string();
    if (name == "LevelPart-Battle-Grove.json" || name == "LevelPart-Boss-OgreKing.json" ||
        name == "LevelPart-Path-Long.json")
      texts += text + "\n";
    // The second pass goes through text instead of a parsed value and is compared with the first
    // pass's output, so writing, reading and writing again must change nothing.
    const auto again = Quenzo::LevelPartData::FromJson(text);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ToJson(), text);
  }
  EXPECT_EQ(hashes, Golden("shipped_part_hashes.txt", hashes));
  EXPECT_EQ(texts, Golden("shipped_part_texts.json", texts));
  EXPECT_EQ(harness.log().Count(engine::LogLevel::Error), 0) << harness.log().Dump();
}

// The formations' written form is pinned by a golden text.
TEST(LevelRecordGolden, EveryShippedFormationSectionWritesItsGoldenText) {
  engine::testing::Harness harness;
  const auto files = ContentFiles("formations", "Formation-");
  ASSERT_FALSE(files.empty());
  Json sections = Json::array();
  for (const auto& path : files) {
    SCOPED_TRACE(path.filename().string());
    const Json file = ReadJson(path);
    ASSERT_TRUE(file.contains("JSON") && file["JSON"].contains("LevelSectionData"));
    // Only the section inside the formation file is taken; the fields around it play no part in
    // this golden text.
    sections.push_back(Quenzo::LevelSectionData::FromJsonValue(file["JSON"]["LevelSectionData"]).ToJsonValue());
  }
  const std::string text = Quenzo::LevelRecordJson::Write(sections);
  EXPECT_EQ(text, Golden("formation_sections.json", text));
  for (const auto& section : sections) {
    const auto again = Quenzo::LevelSectionData::FromJson(Quenzo::LevelRecordJson::Write(section));
    ASSERT_NE(again, nullptr);
    // This round trip compares JSON values, whereas the golden check above compares the text.
    EXPECT_EQ(again->ToJsonValue(), section);
  }
}

TEST(LevelRecordGolden, ARecordOfAwkwardValuesWritesItsGoldenTextAndReadsBackToIt) {
  engine::testing::Harness harness;
  const std::string text = AwkwardLevel().ToJson();
  EXPECT_EQ(text, Golden("level_record_awkward.json", text));
  const auto read = Quenzo::LevelData::FromJson(text);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->ToJson(), text);
}

TEST(LevelRecordGolden, TheHandMadeSectionWritesItsGoldenText) {
  engine::testing::Harness harness;
  const auto text = engine::ReadTextFile(fs::path(QUENZO_CONTENT_DIR) / "sections" / "first-battle.json");
  ASSERT_TRUE(text);
  const auto section = Quenzo::LevelSectionData::FromJson(*text);
  ASSERT_NE(section, nullptr);
  // The file holds the section itself, without the "JSON" wrapper the shipped parts have. The
  // golden pins what the writer makes of it, not the file's own layout.
  const std::string written = section->ToJson();
  EXPECT_EQ(written, Golden("first_battle_section.json", written));
}

}  // namespace LevelTest

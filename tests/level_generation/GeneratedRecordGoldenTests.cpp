// The written text of a generated level's records, pinned byte for byte: the section records
// generation builds a level of the shipped first quest from, and the level's record of what
// stands on its sections.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/FileUtil.h"
#include "level/generation/Level.h"
#include "level/sections/LevelRecordJson.h"
#include "level/sections/LevelSectionData.h"
#include "level_generation/GenerationFixture.h"

namespace GenerationTest {

using namespace Quenzo;

namespace {

// The golden file's text; QUENZO_UPDATE_GOLDEN=1 first writes `actual` as the new golden.
std::string Golden(const std::string& name, const std::string& actual) {
  const auto path = std::filesystem::path(__FILE__).parent_path() / "golden" / name;
  if (std::getenv("QUENZO_UPDATE_GOLDEN")) std::ofstream(path, std::ios::binary) << actual;
  const auto text = engine::ReadTextFile(path);
  return text ? *text : "<missing golden " + path.string() + ">";
}

}  // namespace

class GeneratedRecords : public ShippedQuestLoad {
 protected:
  GeneratedRecords() : ShippedQuestLoad(true) {}
};

TEST_F(GeneratedRecords, AGeneratedLevelWritesItsGoldenRecordsAndReadsBackToThem) {
  loader->GenerateLevelNow(quest, 2, nullptr, nullptr, RecordBefore(quest, 2, 12), settings);
  LevelRecordJson::Json sections = LevelRecordJson::Json::array();
  for (const auto& section : constructor->LevelSectionDatas()) sections.push_back(section.ToJsonValue());
  ASSERT_GT(sections.size(), 3u);
  const std::string sectionsText = LevelRecordJson::Write(sections);
  EXPECT_EQ(sectionsText, Golden("generated_sections_q1_l2_seed12.json", sectionsText));

  const std::string levelText = LevelData(level()).ToJson();
  EXPECT_EQ(levelText, Golden("generated_level_q1_l2_seed12.json", levelText));
  const auto read = LevelData::FromJson(levelText);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->ToJson(), levelText);
  for (const auto& section : constructor->LevelSectionDatas()) {
    const auto again = LevelSectionData::FromJson(section.ToJson());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ToJson(), section.ToJson());
  }
}

}  // namespace GenerationTest

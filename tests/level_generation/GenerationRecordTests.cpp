/*
 * Checks that a generation record keeps its values through JSON and through the save record type.
 * A golden text is parsed into a record, then written back, sent through the save types, or
 * damaged on purpose before reading.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "data/JsonSerializer.h"
#include "data/SaveRecords.h"
#include "engine/core/FileUtil.h"
#include "level/generation/GenerationRecords.h"

namespace GenerationTest {

using namespace Quenzo;

namespace {
// A record with every counter set to a value of its own, as the game writes it.
std::string GoldenRecord() {
  // Found from this source file's location. If it is missing, the returned text is not JSON, so
  // the parse in each test throws and that test fails.
  auto path = std::filesystem::path(__FILE__).parent_path() / "golden" / "generation_record.json";
  auto text = engine::ReadTextFile(path);
  return text ? *text : "<missing " + path.string() + ">";
}
}  // namespace

TEST(GenerationRecord, ReadsAndWritesItsGoldenTextUnchanged) {
  const std::string golden = GoldenRecord();
  // The ordered JSON type keeps keys in the order they were written, which the exact text
  // comparison below relies on.
  const auto record = QuestGenerationData::FromJsonValue(nlohmann::ordered_json::parse(golden));
  EXPECT_EQ(record.ToJsonValue().dump(2), golden);

  // Each counter landed in its own field, not merely passed through.
  const auto& p = record.GenerationProgress;
  EXPECT_EQ(record.Seed, -17);
  EXPECT_EQ(p.TotalBattles, 1);
  EXPECT_EQ(p.BattlesSinceOneShot, 3);
  EXPECT_EQ(p.MsMammetAttackCount, 25);
  EXPECT_EQ(p.BattlesSinceCheckpoint, 29);
  EXPECT_FLOAT_EQ(p.NextAbilityAngelChance, 15 / 64.0f);
  // Compared exactly: the text must be read back to the very float that 0.1f is.
  EXPECT_EQ(p.NextSkillShopChance, 0.1f);
  ASSERT_TRUE(p.BattleSectionsSoFar);
  EXPECT_EQ(p.BattleSectionsSoFar->size(), 3u);
  ASSERT_TRUE(record.LevelInputs);
  EXPECT_EQ(record.LevelInputs->CharacterLevel, 4);
  EXPECT_FALSE(record.LevelInputs->CharacterAtFullHealth);
}

TEST(GenerationRecord, CountersSurviveTheSaveRecordBothWays) {
  namespace CS = ClientServerShared;
  const auto record = QuestGenerationData::FromJsonValue(nlohmann::ordered_json::parse(GoldenRecord()));
  CS::QuestGenerationData saved;
  CS::detail::ReadContext context{CS::SerializerSettings::LibraryDefaults(), {}};
  CS::detail::ReadValue(record.ToJsonValue(), saved, context);
  // Zero faults means that every value fitted its field in the save type.
  EXPECT_EQ(context.faults, 0);

  const auto back =
      QuestGenerationData::FromJsonValue(CS::detail::WriteValue(saved, CS::SerializerSettings::LibraryDefaults()));
  EXPECT_EQ(back.Seed, record.Seed);
  EXPECT_EQ(back.CurrentLevelPartsInOrder, record.CurrentLevelPartsInOrder);
  EXPECT_EQ(back.GenerationProgress, record.GenerationProgress);
}

TEST(GenerationRecord, ABadCounterIsLoggedAndKeepsItsDefault) {
  auto j = nlohmann::ordered_json::parse(GoldenRecord());
  j["GenerationProgress"]["SkillChests"] = "many";
  j["GenerationProgress"]["NextTradeOfferChance"] = nullptr;
  // Mixes a number into a list of strings. Only the bad entry is dropped, so two of the three
  // remain.
  j["GenerationProgress"]["BattleSectionsSoFar"] = {"x", 3, "y"};
  const auto record = QuestGenerationData::FromJsonValue(j);
  EXPECT_EQ(record.GenerationProgress.SkillChests, 0);
  EXPECT_EQ(record.GenerationProgress.NextTradeOfferChance, 0.0f);
  EXPECT_EQ(record.GenerationProgress.BattlesSinceChest, 6) << "the fields around it are read";
  ASSERT_TRUE(record.GenerationProgress.BattleSectionsSoFar);
  EXPECT_EQ(record.GenerationProgress.BattleSectionsSoFar->size(), 2u);
}

}  // namespace GenerationTest

/*
 * Parses one stored save text into a LegacySaveData record, writes the record back to JSON and
 * copies it, checking fields and exact text on the way. The golden text "legacy_save" is the input
 * of the first two tests, so a change to it moves the expected values in both. The last test needs
 * no save text and looks only at the serializer settings the record type gives out.
 */
#include <gtest/gtest.h>

#include "Golden.h"
#include "data/JsonSerializer.h"
#include "data/LegacySaveData.h"

namespace Quenzo::ClientServerShared {
namespace {

TEST(LegacySaveData, AnOldSaveTextReadsIntoTheExpectedFields) {
  auto legacy = LegacySaveData::FromJson(Tests::Golden("legacy_save"));
  ASSERT_TRUE(legacy);
  EXPECT_EQ(legacy->LastUpdated.ToIso(), "2021-06-01T08:30:00.5Z");
  EXPECT_EQ(legacy->LastWrittenToDisk, RecordDateTime{});
  EXPECT_EQ(legacy->Version, "1.4.2");
  EXPECT_EQ(legacy->FirstTimeAppVersion, "none");
  EXPECT_TRUE(legacy->HasStartedGame);
  EXPECT_FALSE(legacy->InOverworld);
  EXPECT_EQ(legacy->EquipedCharacter, "char_knight");
  // The size is asserted, not just expected, because indexing an empty vector in the next check
  // would be undefined behaviour.
  ASSERT_EQ(legacy->EquipedProjectiles.size(), 1u);
  EXPECT_EQ(legacy->EquipedProjectiles[0].CurrentLevel, 2);
  EXPECT_EQ(legacy->OwnedAbilities.at("bomb"), 2);
  ASSERT_EQ(legacy->OwnedEquipmentV3.size(), 2u);
  EXPECT_EQ(legacy->OwnedEquipmentV3[0].ItemTier, ItemTier::Legendary);
  EXPECT_EQ(legacy->OwnedEquipmentV3[1].ItemTier, ItemTier::Epic);
  EXPECT_EQ(legacy->OwnedEquipmentV3[1].EquipmentType, EquipmentType::Armour);
  ASSERT_EQ(legacy->EquippedItemsV2.size(), 1u);
  EXPECT_EQ(legacy->SoftCurrency, 1200);
  EXPECT_EQ(legacy->HardCurrency, 35);
  EXPECT_EQ(legacy->CharacterHealth, 100.0f);
  EXPECT_EQ(legacy->CharacterLevel, 6);
  ASSERT_TRUE(legacy->QuestProgressData);
  EXPECT_EQ(legacy->QuestProgressData->CurrentLevel, 3);
  EXPECT_EQ(legacy->QuestProgressData->LevelStars->at("quest_2_2"), 1);
  EXPECT_EQ(legacy->QuestHistory.at("quest_1")->LevelStars->at("quest_1_1"), 2);
  EXPECT_TRUE(legacy->ClaimedLevelRewards.Contains("quest_1_1"));
  EXPECT_EQ(legacy->CharacterAngle, 45.5f);
  EXPECT_EQ(legacy->QuestViewingIndex, 0);
}

TEST(LegacySaveData, ARecordWrittenAndReadBackKeepsItsEquipmentWithTierNames) {
  auto legacy = LegacySaveData::FromJson(Tests::Golden("legacy_save"));
  const std::string text = legacy->ToJson();
  // Enum values are stored by name, not by number, so renaming an enumerator would change the save
  // format.
  EXPECT_NE(text.find("\"ItemTier\": \"Legendary\""), std::string::npos);
  EXPECT_NE(text.find("\"EquipmentType\": \"Armour\""), std::string::npos);
  EXPECT_EQ(text.find("SomeRetiredKey"), std::string::npos);
  auto copy = LegacySaveData::DeepCopy(*legacy);
  EXPECT_EQ(copy->OwnedEquipmentV3, legacy->OwnedEquipmentV3);
  EXPECT_EQ(copy->EquippedItemsV2, legacy->EquippedItemsV2);
  // Comparing the whole text covers the fields that are written but not compared one by one above.
  EXPECT_EQ(copy->ToJson(), text);
  // Keys in their stored order, the first and the last.
  EXPECT_EQ(text.rfind("{\n  \"LastUpdated\"", 0), 0u);
  // The closing brace straight after the value is what makes this the last key. In the check
  // before, rfind with start 0 can match only at the very beginning.
  EXPECT_NE(text.find("\"QuestViewingIndex\": 0\n}"), std::string::npos);
}

TEST(LegacySaveData, SettingsAreNewPerCallAndShareOneRule) {
  auto a = LegacySaveData::GetJsonSerializerSettings();
  auto b = LegacySaveData::GetJsonSerializerSettings();
  // Two calls must not hand out the same settings object, while the resolver inside is the same
  // for both.
  EXPECT_NE(a, b);
  EXPECT_EQ(a->ContractResolver, b->ContractResolver);
}

}  // namespace
}  // namespace Quenzo::ClientServerShared

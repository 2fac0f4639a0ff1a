/*
 * Keeps a player's progress, equipment, currencies and quest state as plain public fields, and
 * pairs each field with its JSON name in one table. The static functions supply the settings and
 * rebuild the record from text, and a deep copy is made by the same round trip. The initialisers
 * describe a player who has not started: in the overworld, level 1, 100 health, nothing owned. A
 * new field needs both a declaration and a row in the table.
 */
#pragma once
// The whole save as earlier versions kept it in one record under "entitydata". The game
// only reads it to carry it over into the five save parts.
#include <memory>
#include <string>
#include <string_view>

#include "data/SaveRecords.h"

namespace Quenzo::ClientServerShared {

// A declaration is enough here, since the class only names the type inside a shared_ptr return;
// code that looks into the settings needs the full definition.
struct JsonSerializerSettings;

class LegacySaveData {
 public:
  static constexpr std::string_view PLAYFAB_KEY = "data";
  static constexpr std::string_view cPrefsKey = "entitydata";

  // Starts as the zero date-time, which orders before any later reading, so a record that was
  // never stamped compares as the oldest.
  RecordDateTime LastUpdated;
  RecordDateTime LastWrittenToDisk;
  Text Version;
  // Starts as the text "none", not as null like Version, so has_value() is true even on a fresh
  // record.
  Text FirstTimeAppVersion = "none";
  bool HasStartedGame = false;
  bool InOverworld = true;
  Text EquipedCharacter;
  std::vector<ProjectileData> EquipedProjectiles;
  // Lookup by key is a linear search, because the map keeps its entries in insertion order.
  TextMap<int> OwnedAbilities;
  std::vector<CharacterSkillsAndLevel> ActiveEquipableSkills;
  TextMap<int> StoreItemRVAwardedCountForDay;
  int DaysSinceEpochOnLastSave = 0;
  std::vector<CharacterEquipmentData> OwnedEquipmentV3;
  std::vector<CharacterEquipmentData> EquippedItemsV2;
  int StoreChestOpenedCount = 0;
  int SoftCurrency = 0;
  int HardCurrency = 0;
  float CharacterHealth = 100.0f;
  int CharacterLevel = 1;
  int NumberOfTimesRevivedDuringCurrentQuest = 0;
  bool InQuest = false;
  // Null until there is progress to hold, so test it before use. The type is written with its
  // namespace because the member has the same name and hides it inside the class.
  std::shared_ptr<ClientServerShared::QuestProgressData> QuestProgressData;
  Text LastStartedQuestID;
  TextMap<std::shared_ptr<CompletedQuestData>> QuestHistory;
  int FurthestLevelReachedInCurrentQuest = 0;
  TextMap<int> Resources;
  std::vector<std::string> CompletedLevelSections;
  TextMap<ClientServerShared::LevelSectionData> LevelSectionData;
  TextMap<ClientServerShared::LevelData> LevelData;
  // Adding a text twice keeps one entry, unlike the plain vector of CompletedLevelSections.
  // Equality depends on order: a set filled with "a", "b" differs from one filled with "b", "a".
  TextSet ClaimableLevelRewards;
  TextSet ClaimedLevelRewards;
  int CurrentPointsThisLevelAttempt = 0;
  int BricksBrokenInQuest = 0;
  Text CurrentLevelID;
  Text CurrentLevelSectionID;
  float CharacterLocalPositionInSectionX = 0.0f;
  float CharacterLocalPositionInSectionZ = 0.0f;
  float CharacterAngle = 0.0f;
  int QuestViewingIndex = 0;

  std::string ToJson() const;
  // Read with the same settings it is written with; throws JsonReadError on bad text.
  static std::shared_ptr<LegacySaveData> FromJson(std::string_view text);
  static std::shared_ptr<LegacySaveData> DeepCopy(const LegacySaveData& data);
  // A new object per call; all share this record's one contract rule.
  static std::shared_ptr<JsonSerializerSettings> GetJsonSerializerSettings();

  // The return type is deduced, so nothing can call this before the definition below has been
  // seen; that definition has to stay in the header.
  static constexpr auto Members();
};

constexpr auto LegacySaveData::Members() {
  using L = LegacySaveData;
  // Rows follow the order of the declarations. Each quoted name is a string of its own, so
  // renaming a member does not change it; keep spellings such as "EquipedCharacter", as they are
  // the names in the saved text.
  return MemberTable(
      Field("LastUpdated", &L::LastUpdated), Field("LastWrittenToDisk", &L::LastWrittenToDisk),
      Field("Version", &L::Version), Field("FirstTimeAppVersion", &L::FirstTimeAppVersion),
      Field("HasStartedGame", &L::HasStartedGame), Field("InOverworld", &L::InOverworld),
      Field("EquipedCharacter", &L::EquipedCharacter), Field("EquipedProjectiles", &L::EquipedProjectiles),
      Field("OwnedAbilities", &L::OwnedAbilities), Field("ActiveEquipableSkills", &L::ActiveEquipableSkills),
      Field("StoreItemRVAwardedCountForDay", &L::StoreItemRVAwardedCountForDay),
      Field("DaysSinceEpochOnLastSave", &L::DaysSinceEpochOnLastSave), Field("OwnedEquipmentV3", &L::OwnedEquipmentV3),
      Field("EquippedItemsV2", &L::EquippedItemsV2), Field("StoreChestOpenedCount", &L::StoreChestOpenedCount),
      Field("SoftCurrency", &L::SoftCurrency), Field("HardCurrency", &L::HardCurrency),
      Field("CharacterHealth", &L::CharacterHealth), Field("CharacterLevel", &L::CharacterLevel),
      Field("NumberOfTimesRevivedDuringCurrentQuest", &L::NumberOfTimesRevivedDuringCurrentQuest),
      Field("InQuest", &L::InQuest), Field("QuestProgressData", &L::QuestProgressData),
      Field("LastStartedQuestID", &L::LastStartedQuestID), Field("QuestHistory", &L::QuestHistory),
      Field("FurthestLevelReachedInCurrentQuest", &L::FurthestLevelReachedInCurrentQuest),
      Field("Resources", &L::Resources), Field("CompletedLevelSections", &L::CompletedLevelSections),
      Field("LevelSectionData", &L::LevelSectionData), Field("LevelData", &L::LevelData),
      Field("ClaimableLevelRewards", &L::ClaimableLevelRewards), Field("ClaimedLevelRewards", &L::ClaimedLevelRewards),
      Field("CurrentPointsThisLevelAttempt", &L::CurrentPointsThisLevelAttempt),
      Field("BricksBrokenInQuest", &L::BricksBrokenInQuest), Field("CurrentLevelID", &L::CurrentLevelID),
      Field("CurrentLevelSectionID", &L::CurrentLevelSectionID),
      Field("CharacterLocalPositionInSectionX", &L::CharacterLocalPositionInSectionX),
      Field("CharacterLocalPositionInSectionZ", &L::CharacterLocalPositionInSectionZ),
      Field("CharacterAngle", &L::CharacterAngle), Field("QuestViewingIndex", &L::QuestViewingIndex));
}

}  // namespace Quenzo::ClientServerShared

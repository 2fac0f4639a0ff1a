/*
 * Implements JSON reading and writing for the five save parts and builds the containers that carry
 * them. Each part goes through the same two templates, so they share one set of writing rules and
 * one set of reading rules. The containers treat a null pointer or null text as a part that is
 * absent, and the stamping methods skip such parts.
 */
#include "data/SaveRecords.h"

#include "data/EntityRecords.h"
#include "data/JsonSerializer.h"

namespace Quenzo::ClientServerShared {

namespace {
template <class T>
std::string PartToJson(const T& part) {
  return RecordJson::Serialize(part, *ProfileEntityData::GetJsonSerializerSettings());
}
template <class T>
std::shared_ptr<T> PartFromJson(std::string_view text) {
  // Reads with the library defaults, not with the settings PartToJson writes with.
  return RecordJson::Deserialize<std::shared_ptr<T>>(text, SerializerSettings::LibraryDefaults());
}
// The null test has to come first, since the text is dereferenced after it.
bool HasText(const Text& t) { return t && !t->empty(); }
}  // namespace

// Defines the two methods that QUENZO_SAVE_PART_JSON declares in the header. A part missing from
// the list below compiles but fails to link once it is used.
#define QUENZO_PART_JSON(T)                                   \
  std::string T::ToJson() const { return PartToJson(*this); } \
  std::shared_ptr<T> T::FromJson(std::string_view text) { return PartFromJson<T>(text); }

QUENZO_PART_JSON(PlayerGeneralData)
QUENZO_PART_JSON(PlayerEquipmentData)
QUENZO_PART_JSON(PlayerActiveQuestData)
QUENZO_PART_JSON(PlayerQuestHistoryData)
QUENZO_PART_JSON(PlayerCurrencyData)

#undef QUENZO_PART_JSON

void LevelSnapshotData::Clear() {
  LevelHash = "";
  PartsHash = "";
  RandHash = "";
  CompletedLevelBattles = {};
  SectionObjectsData.clear();
}

// A part whose text is null or empty stays a null pointer. If one text does not parse, the
// exception leaves this method and the caller gets no container at all, not even the parts read
// before it.
PlayerDataContainer PlayerDataContainer::FromIndividualJSON(const Text& general, const Text& equipment,
                                                            const Text& activeQuest, const Text& questHistory,
                                                            const Text& currency) {
  PlayerDataContainer c;
  if (HasText(general)) c.PlayerGeneralData = PlayerGeneralData::FromJson(*general);
  if (HasText(equipment)) c.PlayerEquipmentData = PlayerEquipmentData::FromJson(*equipment);
  if (HasText(activeQuest)) c.PlayerActiveQuestData = PlayerActiveQuestData::FromJson(*activeQuest);
  if (HasText(questHistory)) c.PlayerQuestHistoryData = PlayerQuestHistoryData::FromJson(*questHistory);
  if (HasText(currency)) c.PlayerCurrencyData = PlayerCurrencyData::FromJson(*currency);
  return c;
}

std::string PlayerDataContainer::ToJson() const { return PartToJson(*this); }

PlayerDataContainer PlayerDataContainer::FromJSON(std::string_view text) {
  return RecordJson::Deserialize<PlayerDataContainer>(text);
}

void PlayerDataContainer::SetAllAsInitizedRemotely() {
  if (PlayerGeneralData) PlayerGeneralData->SetAsInitizedRemotely();
  if (PlayerEquipmentData) PlayerEquipmentData->SetAsInitizedRemotely();
  if (PlayerActiveQuestData) PlayerActiveQuestData->SetAsInitizedRemotely();
  if (PlayerQuestHistoryData) PlayerQuestHistoryData->SetAsInitizedRemotely();
}

void PlayerDataContainer::SetLastUploadedTime(RecordDateTime time) {
  if (PlayerGeneralData) PlayerGeneralData->SetLastUploadedTime(time);
  if (PlayerEquipmentData) PlayerEquipmentData->SetLastUploadedTime(time);
  if (PlayerActiveQuestData) PlayerActiveQuestData->SetLastUploadedTime(time);
  if (PlayerQuestHistoryData) PlayerQuestHistoryData->SetLastUploadedTime(time);
}

PlayerDataJSONContainer PlayerDataJSONContainer::FromJSON(const Text& general, const Text& equipment,
                                                          const Text& activeQuest, const Text& questHistory,
                                                          const Text& currency) {
  auto keep = [](const Text& t) { return HasText(t) ? t : Text{}; };
  // Filled by position, so this order must match the field order of PlayerDataJSONContainer. They
  // all have the same type, so the compiler would not notice a swap.
  return {keep(general), keep(equipment), keep(activeQuest), keep(questHistory), keep(currency)};
}

PlayerDataContainer NewPlayerData::GenerateDataForNewPlayer(bool initizedRemotely, RecordDateTime lastModified) {
  PlayerDataContainer c;
  // Generic because the four parts have different pointer types. LastUploaded is left at its
  // default.
  auto stamp = [&](auto part) {
    part->InitizedRemotely = initizedRemotely;
    part->LastModified = lastModified;
    return part;
  };
  c.PlayerGeneralData = stamp(std::make_shared<PlayerGeneralData>());
  c.PlayerEquipmentData = stamp(std::make_shared<PlayerEquipmentData>());
  c.PlayerActiveQuestData = stamp(std::make_shared<PlayerActiveQuestData>());
  c.PlayerQuestHistoryData = stamp(std::make_shared<PlayerQuestHistoryData>());
  return c;
}

// The id is ignored, so every player starts with the same name.
std::string SharedUtils::GenerateDefaultDisplayName(std::string_view) { return "Player"; }

}  // namespace Quenzo::ClientServerShared

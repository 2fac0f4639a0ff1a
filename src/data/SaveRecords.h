#pragma once
// The player's save: five parts, everything nested in them, and the two containers that
// carry all five at once. Member names are the JSON keys shared with the backend.
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "config/CurrencyType.h"
#include "config/ItemTier.h"
#include "data/JsonSerializer.h"
#include "economy/CardData.h"

namespace Quenzo::ClientServerShared {

using Quenzo::CardData;
using Quenzo::CurrencyType;
using Quenzo::EquippedCardData;

enum class AttributeBoostType { Attack = 0 };
QUENZO_ENUM_NAMES(AttributeBoostType, {{AttributeBoostType::Attack, "Attack"}})

enum class AvatarType { None = 0, Generated = 1, FBProfilePic = 2 };
QUENZO_ENUM_NAMES(AvatarType, {{AvatarType::None, "None"},
                               {AvatarType::Generated, "Generated"},
                               {AvatarType::FBProfilePic, "FBProfilePic"}})

// The level records nested in the save are kept as their JSON until the level subsystem's
// typed records are used here; they round-trip unchanged.
using LevelSectionData = ordered_json;
using LevelData = ordered_json;
using SpawnableObjectsData = ordered_json;

struct ProjectileData {
  Text UniqueID;
  int CurrentLevel = 0;
  bool IsPlayers = false;
  int TimeStampFirstEquipped = 0;
  bool operator==(const ProjectileData&) const = default;
  static auto JsonMembers() {
    return std::tuple{Member("UniqueID", &ProjectileData::UniqueID),
                      Member("CurrentLevel", &ProjectileData::CurrentLevel),
                      Member("IsPlayers", &ProjectileData::IsPlayers),
                      Member("TimeStampFirstEquipped", &ProjectileData::TimeStampFirstEquipped)};
  }
};

struct CharacterSkillsAndLevel {
  Text SkillConfigUniqueID;
  int SkillQuantityOwned = 0;
  int SkillLevel = 0;
  int TimeStampFirstEquipped = 0;
  bool operator==(const CharacterSkillsAndLevel&) const = default;
  static auto JsonMembers() {
    return std::tuple{Member("SkillConfigUniqueID", &CharacterSkillsAndLevel::SkillConfigUniqueID),
                      Member("SkillQuantityOwned", &CharacterSkillsAndLevel::SkillQuantityOwned),
                      Member("SkillLevel", &CharacterSkillsAndLevel::SkillLevel),
                      Member("TimeStampFirstEquipped", &CharacterSkillsAndLevel::TimeStampFirstEquipped)};
  }
};

struct CharacterEquipmentData {
  Text EquipmentItemSeed;
  Text ItemUniqueID;
  Text EquipmentID;
  int ItemLevel = 0;
  ClientServerShared::ItemTier ItemTier = ClientServerShared::ItemTier::Common;
  ClientServerShared::EquipmentType EquipmentType = ClientServerShared::EquipmentType::Helmet;
  bool operator==(const CharacterEquipmentData&) const = default;
  static auto JsonMembers() {
    return std::tuple{Member("EquipmentItemSeed", &CharacterEquipmentData::EquipmentItemSeed),
                      Member("ItemUniqueID", &CharacterEquipmentData::ItemUniqueID),
                      Member("EquipmentID", &CharacterEquipmentData::EquipmentID),
                      Member("ItemLevel", &CharacterEquipmentData::ItemLevel),
                      Member("ItemTier", &CharacterEquipmentData::ItemTier),
                      Member("EquipmentType", &CharacterEquipmentData::EquipmentType)};
  }
};

struct AttributeBoostData {
  AttributeBoostType ActiveAttributeBoostType = AttributeBoostType::Attack;
  float BoostPercentage = 0.0f;
  TimeSpan BoostTimeRemaining{};
  bool operator==(const AttributeBoostData&) const = default;
  static auto JsonMembers() {
    return std::tuple{Member("ActiveAttributeBoostType", &AttributeBoostData::ActiveAttributeBoostType),
                      Member("BoostPercentage", &AttributeBoostData::BoostPercentage),
                      Member("BoostTimeRemaining", &AttributeBoostData::BoostTimeRemaining)};
  }
};

// Progress counters of seeded generation (a value record).
struct QuestGenerationProgress {
  int TotalBattles = 0;
  int BattlesSinceSpecial = 0;
  int BattlesSinceOneShot = 0;
  float NextSpecialLevelChance = 0.0f;
  int SkillChests = 0;
  int BattlesSinceChest = 0;
  float NextSkillChestChance = 0.0f;
  int UpgradeStores = 0;
  float NextUpgradeStoreChance = 0.0f;
  int BattlesSinceUpgradeStore = 0;
  int WheelOfFortuneCount = 0;
  float NextWheelOfFortuneChance = 0.0f;
  int BattlesSinceWheelOfFortune = 0;
  int AbilityAngelCount = 0;
  float NextAbilityAngelChance = 0.0f;
  int TradeOfferCount = 0;
  float NextTradeOfferChance = 0.0f;
  int BattlesSinceTradeOffer = 0;
  int SkillShopCount = 0;
  float NextSkillShopChance = 0.0f;
  int BattlesSinceSkillShop = 0;
  int MsMammetHealthCount = 0;
  float NextMsMammetHealthChance = 0.0f;
  int BattlesSinceMsMammetHealth = 0;
  int MsMammetAttackCount = 0;
  float NextMsMammetAttackChance = 0.0f;
  int BattlesSinceMsMammetAttack = 0;
  int TotalCheckpoints = 0;
  int BattlesSinceCheckpoint = 0;
  std::optional<TextSet> BattleSectionsSoFar;
  bool operator==(const QuestGenerationProgress&) const = default;
  static auto JsonMembers();
};

struct QuestGenerationData {
  int Seed = 0;
  QuestGenerationProgress GenerationProgress;
  std::optional<std::vector<std::string>> CurrentLevelPartsInOrder;
  bool operator==(const QuestGenerationData&) const = default;
  static auto JsonMembers() {
    return std::tuple{Member("Seed", &QuestGenerationData::Seed),
                      Member("GenerationProgress", &QuestGenerationData::GenerationProgress),
                      Member("CurrentLevelPartsInOrder", &QuestGenerationData::CurrentLevelPartsInOrder)};
  }
};

// The state of a partly played level.
class LevelSnapshotData {
 public:
  Text LevelHash;
  Text PartsHash;
  Text RandHash;
  std::vector<std::string> CompletedLevelBattles;
  TextMap<SpawnableObjectsData> SectionObjectsData;

  int CompletedBattlesCount() const { return static_cast<int>(CompletedLevelBattles.size()); }
  // Empty hashes (not null), a fresh battle list, the section objects emptied in place.
  void Clear();

  static auto JsonMembers() {
    return std::tuple{Member("LevelHash", &LevelSnapshotData::LevelHash),
                      Member("PartsHash", &LevelSnapshotData::PartsHash),
                      Member("RandHash", &LevelSnapshotData::RandHash),
                      Member("CompletedLevelBattles", &LevelSnapshotData::CompletedLevelBattles),
                      Member("SectionObjectsData", &LevelSnapshotData::SectionObjectsData, cSaveOverwritable)};
  }
};

class QuestProgressData {
 public:
  Text QuestID;
  ClientServerShared::QuestGenerationData QuestGenerationData;
  // Shared: a completed quest record takes this very map.
  std::shared_ptr<TextMap<int>> LevelStars = std::make_shared<TextMap<int>>();
  Text SavedGeneratedRandHash;
  Text SavedGeneratedPartsHash;
  std::shared_ptr<LevelSnapshotData> LevelSnapshot = std::make_shared<LevelSnapshotData>();
  int CurrentLevel = 0;
  int CurrentBattle = 0;
  int BattlesCompleteInLevel = 0;
  int FurthestLevelCompleted = 0;

  static auto JsonMembers() {
    return std::tuple{Member("QuestID", &QuestProgressData::QuestID),
                      Member("QuestGenerationData", &QuestProgressData::QuestGenerationData),
                      Member("LevelStars", &QuestProgressData::LevelStars),
                      Member("SavedGeneratedRandHash", &QuestProgressData::SavedGeneratedRandHash),
                      Member("SavedGeneratedPartsHash", &QuestProgressData::SavedGeneratedPartsHash),
                      Member("LevelSnapshot", &QuestProgressData::LevelSnapshot),
                      Member("CurrentLevel", &QuestProgressData::CurrentLevel),
                      Member("CurrentBattle", &QuestProgressData::CurrentBattle),
                      Member("BattlesCompleteInLevel", &QuestProgressData::BattlesCompleteInLevel),
                      Member("FurthestLevelCompleted", &QuestProgressData::FurthestLevelCompleted)};
  }
};

class CompletedQuestData {
 public:
  Text QuestID;
  std::shared_ptr<TextMap<int>> LevelStars = std::make_shared<TextMap<int>>();

  CompletedQuestData() = default;
  // Takes the progress data's star map itself, not a copy.
  explicit CompletedQuestData(const QuestProgressData& progress)
      : QuestID(progress.QuestID), LevelStars(progress.LevelStars) {}

  static auto JsonMembers() {
    return std::tuple{Member("QuestID", &CompletedQuestData::QuestID),
                      Member("LevelStars", &CompletedQuestData::LevelStars)};
  }
};

struct QuestCheckpointSnapshot {
  int CheckpointNumber = 0;
  int BricksBroken = 0;
  std::vector<ProjectileData> EquippedProjectilesAtCheckpoint;
  std::vector<CharacterSkillsAndLevel> ActiveEquippableSkillsAtCheckpoint;
  static auto JsonMembers() {
    return std::tuple{
        Member("CheckpointNumber", &QuestCheckpointSnapshot::CheckpointNumber),
        Member("BricksBroken", &QuestCheckpointSnapshot::BricksBroken),
        Member("EquippedProjectilesAtCheckpoint", &QuestCheckpointSnapshot::EquippedProjectilesAtCheckpoint),
        Member("ActiveEquippableSkillsAtCheckpoint", &QuestCheckpointSnapshot::ActiveEquippableSkillsAtCheckpoint)};
  }
};

// Base of the five save parts.
class PlayerData {
 public:
  bool InitizedRemotely = false;
  RecordDateTime LastModified;
  RecordDateTime LastUploaded;

  void SetAsInitizedRemotely() { InitizedRemotely = true; }
  void SetLastUploadedTime(RecordDateTime time) { LastUploaded = time; }

  static auto JsonMembers() {
    return std::tuple{Member("InitizedRemotely", &PlayerData::InitizedRemotely),
                      Member("LastModified", &PlayerData::LastModified),
                      Member("LastUploaded", &PlayerData::LastUploaded)};
  }
};

// ToJson / FromJson of every part: written with the profile entity settings, read with the
// library's rules (FromJson throws JsonReadError on text that is not a part).
#define QUENZO_SAVE_PART_JSON(T)                             \
  std::string ToJson() const;                                \
  static std::shared_ptr<T> FromJson(std::string_view text); \
  static constexpr std::string_view cRecordName = #T;

class PlayerGeneralData : public PlayerData {
 public:
  Text TitleDataVersion;
  TextSet ReadMailMessages;
  TextMap<int> ReadChatMessages;
  TextSet TutorialProgress;
  Text Version;
  Text FirstTimeAppVersion = "0";
  bool HasStartedGame = false;
  bool InOverworld = true;
  bool InQuest = false;
  bool JoystickTutorialViewed = false;
  bool AimingTutorialViewed = false;
  bool HeldAbilityTutorialViewed = false;
  bool EquipmentTutorialViewed = false;
  bool StoreChestTutorialViewed = false;
  bool ArmoryUnlockedViewed = false;
  bool ShopUnlockedViewed = false;
  int CurrentQuestNumber = 1;
  int CurrentQuestLevelNumber = 1;
  std::vector<std::string> NewCardIDsNotSeenInArmory;
  std::vector<AttributeBoostData> ActiveAttributeBoosts;
  TextMap<int> OwnedAbilities;
  TextMap<int> StoreItemRVAwardedCountForDay;
  int DaysSinceEpochOnLastSave = 0;
  int StoreChestOpenedCount = 0;
  float CharacterHealth = 100.0f;
  int CharacterLevel = 1;
  int TotalXPGained = 0;
  int RedeemedExtraBallCount = 0;
  int StandardCardBoosterPacksStillToOpen = 0;
  int MidCardBoosterPacksStillToOpen = 0;
  int BestCardBoosterPacksStillToOpen = 0;
  int FreeCardBoosterPacksStillToOpen = 0;
  Text LastStartedQuestID;
  TextMap<int> Resources;
  TextSet ClaimableLevelRewards;
  TextSet ClaimedLevelRewards;
  TextSet ClaimableCheckpointRewards;
  TextSet ClaimedCheckpointRewards;
  int QuestViewingIndex = 0;
  int BallCardDiffucultyReduction = 0;
  int BallCardDiffucultyReducedOnLevel = 1;
  int SkillCardDiffucultyReduction = 0;
  int SkillCardDiffucultyReducedOnLevel = 1;

  QUENZO_SAVE_PART_JSON(PlayerGeneralData)
  static auto JsonMembers();
};

class PlayerEquipmentData : public PlayerData {
 public:
  std::vector<CharacterEquipmentData> OwnedEquipment;
  std::vector<CharacterEquipmentData> EquippedItems;
  std::vector<std::shared_ptr<CardData>> AllAvailablePlayerCardsData;
  std::shared_ptr<Quenzo::EquippedCardData> EquippedCardData = std::make_shared<Quenzo::EquippedCardData>();

  QUENZO_SAVE_PART_JSON(PlayerEquipmentData)
  static auto JsonMembers() {
    return std::tuple_cat(
        std::tuple{Member("OwnedEquipment", &PlayerEquipmentData::OwnedEquipment),
                   Member("EquippedItems", &PlayerEquipmentData::EquippedItems),
                   Member("AllAvailablePlayerCardsData", &PlayerEquipmentData::AllAvailablePlayerCardsData),
                   Member("EquippedCardData", &PlayerEquipmentData::EquippedCardData)},
        PlayerData::JsonMembers());
  }
};

class PlayerActiveQuestData : public PlayerData {
 public:
  std::shared_ptr<Quenzo::ClientServerShared::QuestProgressData> QuestProgressData;
  std::vector<ProjectileData> EquipedProjectiles;
  std::vector<CharacterSkillsAndLevel> ActiveEquipableSkills;
  int FurthestLevelReachedInCurrentQuest = 0;
  int FurthestCheckpointReachedInCurrentQuest = 0;
  std::vector<std::string> CompletedLevelSections;
  TextMap<Quenzo::ClientServerShared::LevelSectionData> LevelSectionData;
  int BricksBrokenInQuest = 0;
  int CurrentPointsThisLevelAttempt = 0;
  TextMap<int> ResourceEarnedFromQuest;
  int NumberOfTimesRevivedDuringCurrentQuest = 0;
  Text CurrentLevelID;
  Text CurrentLevelSectionID;
  float CharacterLocalPositionInSectionX = 0.0f;
  float CharacterLocalPositionInSectionZ = 0.0f;
  float CharacterAngle = 0.0f;

  QUENZO_SAVE_PART_JSON(PlayerActiveQuestData)
  static auto JsonMembers();
};

class PlayerQuestHistoryData : public PlayerData {
 public:
  TextMap<std::shared_ptr<CompletedQuestData>> QuestHistory;
  TextMap<QuestCheckpointSnapshot> QuestCheckpointsReached;
  TextMap<Quenzo::ClientServerShared::LevelData> LevelData;
  TextMap<int> QuestFurthestCheckpointReached;

  QUENZO_SAVE_PART_JSON(PlayerQuestHistoryData)
  static auto JsonMembers() {
    return std::tuple_cat(
        std::tuple{Member("QuestHistory", &PlayerQuestHistoryData::QuestHistory),
                   Member("QuestCheckpointsReached", &PlayerQuestHistoryData::QuestCheckpointsReached),
                   Member("LevelData", &PlayerQuestHistoryData::LevelData),
                   Member("QuestFurthestCheckpointReached", &PlayerQuestHistoryData::QuestFurthestCheckpointReached)},
        PlayerData::JsonMembers());
  }
};

class PlayerCurrencyData : public PlayerData {
 public:
  int SoftCurrency = 0;
  int HardCurrency = 0;

  QUENZO_SAVE_PART_JSON(PlayerCurrencyData)
  static auto JsonMembers() {
    return std::tuple_cat(std::tuple{Member("SoftCurrency", &PlayerCurrencyData::SoftCurrency),
                                     Member("HardCurrency", &PlayerCurrencyData::HardCurrency)},
                          PlayerData::JsonMembers());
  }
};

#undef QUENZO_SAVE_PART_JSON

struct PlayerDataContainer {
  std::shared_ptr<Quenzo::ClientServerShared::PlayerGeneralData> PlayerGeneralData;
  std::shared_ptr<Quenzo::ClientServerShared::PlayerEquipmentData> PlayerEquipmentData;
  std::shared_ptr<Quenzo::ClientServerShared::PlayerActiveQuestData> PlayerActiveQuestData;
  std::shared_ptr<Quenzo::ClientServerShared::PlayerQuestHistoryData> PlayerQuestHistoryData;
  std::shared_ptr<Quenzo::ClientServerShared::PlayerCurrencyData> PlayerCurrencyData;

  // Each part from its own text when that text is neither null nor empty.
  static PlayerDataContainer FromIndividualJSON(const Text& general, const Text& equipment, const Text& activeQuest,
                                                const Text& questHistory, const Text& currency);
  std::string ToJson() const;
  static PlayerDataContainer FromJSON(std::string_view text);
  // The four parts the backend keeps; the currency part stays as it is.
  void SetAllAsInitizedRemotely();
  void SetLastUploadedTime(RecordDateTime time);

  static auto JsonMembers() {
    return std::tuple{Member("PlayerGeneralData", &PlayerDataContainer::PlayerGeneralData),
                      Member("PlayerEquipmentData", &PlayerDataContainer::PlayerEquipmentData),
                      Member("PlayerActiveQuestData", &PlayerDataContainer::PlayerActiveQuestData),
                      Member("PlayerQuestHistoryData", &PlayerDataContainer::PlayerQuestHistoryData),
                      Member("PlayerCurrencyData", &PlayerDataContainer::PlayerCurrencyData)};
  }
};

struct PlayerDataJSONContainer {
  Text PlayerGeneralDataJSON;
  Text PlayerEquipmentDataJSON;
  Text PlayerActiveQuestDataJSON;
  Text PlayerQuestHistoryDataJSON;
  Text PlayerCurrencyDataJSON;

  // Null or empty texts become null.
  static PlayerDataJSONContainer FromJSON(const Text& general, const Text& equipment, const Text& activeQuest,
                                          const Text& questHistory, const Text& currency);

  static auto JsonMembers() {
    return std::tuple{Member("PlayerGeneralDataJSON", &PlayerDataJSONContainer::PlayerGeneralDataJSON),
                      Member("PlayerEquipmentDataJSON", &PlayerDataJSONContainer::PlayerEquipmentDataJSON),
                      Member("PlayerActiveQuestDataJSON", &PlayerDataJSONContainer::PlayerActiveQuestDataJSON),
                      Member("PlayerQuestHistoryDataJSON", &PlayerDataJSONContainer::PlayerQuestHistoryDataJSON),
                      Member("PlayerCurrencyDataJSON", &PlayerDataJSONContainer::PlayerCurrencyDataJSON)};
  }
};

class NewPlayerData {
 public:
  // New general, equipment, active-quest and quest-history parts; no currency part.
  static PlayerDataContainer GenerateDataForNewPlayer(bool initizedRemotely, RecordDateTime lastModified);
};

class SharedGameConsts {
 public:
  static constexpr std::string_view PN_PAYLOAD_TYPE_KEY = "messagetype";
  static constexpr std::string_view PN_PAYLOAD_PLAYER_ID_KEY = "playerid";
  static constexpr int MAX_TEXT_MESSAGE_LENGTH = 200;
  static constexpr int MAX_FRIENDS = 25;
  static constexpr int MAX_CLAN_MEMEBERS = 25;
  static constexpr CurrencyType FRIEND_REFERAL_AWARD_TYPE = CurrencyType::HC;
  static constexpr int FRIEND_REFERAL_AWARD_AMOUNT = 5;
  static constexpr std::string_view PLAYFAB_HARD_CURRENCY_KEY = "HC";
  static constexpr std::string_view PLAYFAB_SOFT_CURRENCY_KEY = "SC";
  static constexpr std::string_view PLAYFAB_STAR_CURRENCY_KEY = "STARC";
  static constexpr AvatarType DEFAULT_AVATAR_TYPE = AvatarType::FBProfilePic;
  static constexpr AvatarType FALLBACK_AVATAR_TYPE = AvatarType::Generated;
  static constexpr int NAME_CHANGE_MAX = 1;
  static constexpr int MIN_USERNAME_LENGTH = 3;
  static constexpr int MAX_USERNAME_LENGTH = 12;
  static constexpr std::string_view READONLY_PLAYER_DATA_KEY = "data";
  static constexpr std::string_view PLAYER_GENERAL_DATA_KEY = "generaldata";
  static constexpr std::string_view PLAYER_EQUIPMENT_DATA_KEY = "equipmentdata";
  static constexpr std::string_view PLAYER_ACTIVE_QUEST_DATA_KEY = "activequestdata";
  static constexpr std::string_view PLAYER_QUEST_HISTORY_DATA_KEY = "questhistorydata";
  static constexpr int MINS_UNTIL_OFFLINE = 10;
};

class SharedUtils {
 public:
  static std::string GenerateDefaultDisplayName(std::string_view masterPlayerId);
  // Indented, enumerations as names, library defaults otherwise.
  template <class T>
  static std::string ConvertToJson(const T& value) {
    return RecordJson::Serialize(value, *SerializerSettings::EnumNamesOnly());
  }
  static void LogInfo(std::string_view) {}
  static void LogError(std::string_view) {}
};

inline auto QuestGenerationProgress::JsonMembers() {
  using P = QuestGenerationProgress;
  return std::tuple{Member("TotalBattles", &P::TotalBattles),
                    Member("BattlesSinceSpecial", &P::BattlesSinceSpecial),
                    Member("BattlesSinceOneShot", &P::BattlesSinceOneShot),
                    Member("NextSpecialLevelChance", &P::NextSpecialLevelChance),
                    Member("SkillChests", &P::SkillChests),
                    Member("BattlesSinceChest", &P::BattlesSinceChest),
                    Member("NextSkillChestChance", &P::NextSkillChestChance),
                    Member("UpgradeStores", &P::UpgradeStores),
                    Member("NextUpgradeStoreChance", &P::NextUpgradeStoreChance),
                    Member("BattlesSinceUpgradeStore", &P::BattlesSinceUpgradeStore),
                    Member("WheelOfFortuneCount", &P::WheelOfFortuneCount),
                    Member("NextWheelOfFortuneChance", &P::NextWheelOfFortuneChance),
                    Member("BattlesSinceWheelOfFortune", &P::BattlesSinceWheelOfFortune),
                    Member("AbilityAngelCount", &P::AbilityAngelCount),
                    Member("NextAbilityAngelChance", &P::NextAbilityAngelChance),
                    Member("TradeOfferCount", &P::TradeOfferCount),
                    Member("NextTradeOfferChance", &P::NextTradeOfferChance),
                    Member("BattlesSinceTradeOffer", &P::BattlesSinceTradeOffer),
                    Member("SkillShopCount", &P::SkillShopCount),
                    Member("NextSkillShopChance", &P::NextSkillShopChance),
                    Member("BattlesSinceSkillShop", &P::BattlesSinceSkillShop),
                    Member("MsMammetHealthCount", &P::MsMammetHealthCount),
                    Member("NextMsMammetHealthChance", &P::NextMsMammetHealthChance),
                    Member("BattlesSinceMsMammetHealth", &P::BattlesSinceMsMammetHealth),
                    Member("MsMammetAttackCount", &P::MsMammetAttackCount),
                    Member("NextMsMammetAttackChance", &P::NextMsMammetAttackChance),
                    Member("BattlesSinceMsMammetAttack", &P::BattlesSinceMsMammetAttack),
                    Member("TotalCheckpoints", &P::TotalCheckpoints),
                    Member("BattlesSinceCheckpoint", &P::BattlesSinceCheckpoint),
                    Member("BattleSectionsSoFar", &P::BattleSectionsSoFar)};
}

inline auto PlayerGeneralData::JsonMembers() {
  using P = PlayerGeneralData;
  return std::tuple_cat(
      std::tuple{Member("TitleDataVersion", &P::TitleDataVersion),
                 Member("ReadMailMessages", &P::ReadMailMessages),
                 Member("ReadChatMessages", &P::ReadChatMessages),
                 Member("TutorialProgress", &P::TutorialProgress),
                 Member("Version", &P::Version),
                 Member("FirstTimeAppVersion", &P::FirstTimeAppVersion),
                 Member("HasStartedGame", &P::HasStartedGame),
                 Member("InOverworld", &P::InOverworld),
                 Member("InQuest", &P::InQuest),
                 Member("JoystickTutorialViewed", &P::JoystickTutorialViewed),
                 Member("AimingTutorialViewed", &P::AimingTutorialViewed),
                 Member("HeldAbilityTutorialViewed", &P::HeldAbilityTutorialViewed),
                 Member("EquipmentTutorialViewed", &P::EquipmentTutorialViewed),
                 Member("StoreChestTutorialViewed", &P::StoreChestTutorialViewed),
                 Member("ArmoryUnlockedViewed", &P::ArmoryUnlockedViewed),
                 Member("ShopUnlockedViewed", &P::ShopUnlockedViewed),
                 Member("CurrentQuestNumber", &P::CurrentQuestNumber),
                 Member("CurrentQuestLevelNumber", &P::CurrentQuestLevelNumber),
                 Member("NewCardIDsNotSeenInArmory", &P::NewCardIDsNotSeenInArmory),
                 Member("ActiveAttributeBoosts", &P::ActiveAttributeBoosts),
                 Member("OwnedAbilities", &P::OwnedAbilities),
                 Member("StoreItemRVAwardedCountForDay", &P::StoreItemRVAwardedCountForDay),
                 Member("DaysSinceEpochOnLastSave", &P::DaysSinceEpochOnLastSave),
                 Member("StoreChestOpenedCount", &P::StoreChestOpenedCount),
                 Member("CharacterHealth", &P::CharacterHealth),
                 Member("CharacterLevel", &P::CharacterLevel),
                 Member("TotalXPGained", &P::TotalXPGained),
                 Member("RedeemedExtraBallCount", &P::RedeemedExtraBallCount),
                 Member("StandardCardBoosterPacksStillToOpen", &P::StandardCardBoosterPacksStillToOpen),
                 Member("MidCardBoosterPacksStillToOpen", &P::MidCardBoosterPacksStillToOpen),
                 Member("BestCardBoosterPacksStillToOpen", &P::BestCardBoosterPacksStillToOpen),
                 Member("FreeCardBoosterPacksStillToOpen", &P::FreeCardBoosterPacksStillToOpen),
                 Member("LastStartedQuestID", &P::LastStartedQuestID),
                 Member("Resources", &P::Resources),
                 Member("ClaimableLevelRewards", &P::ClaimableLevelRewards),
                 Member("ClaimedLevelRewards", &P::ClaimedLevelRewards),
                 Member("ClaimableCheckpointRewards", &P::ClaimableCheckpointRewards),
                 Member("ClaimedCheckpointRewards", &P::ClaimedCheckpointRewards),
                 Member("QuestViewingIndex", &P::QuestViewingIndex),
                 Member("BallCardDiffucultyReduction", &P::BallCardDiffucultyReduction),
                 Member("BallCardDiffucultyReducedOnLevel", &P::BallCardDiffucultyReducedOnLevel),
                 Member("SkillCardDiffucultyReduction", &P::SkillCardDiffucultyReduction),
                 Member("SkillCardDiffucultyReducedOnLevel", &P::SkillCardDiffucultyReducedOnLevel)},
      PlayerData::JsonMembers());
}

inline auto PlayerActiveQuestData::JsonMembers() {
  using P = PlayerActiveQuestData;
  return std::tuple_cat(
      std::tuple{
          Member("QuestProgressData", &P::QuestProgressData), Member("EquipedProjectiles", &P::EquipedProjectiles),
          Member("ActiveEquipableSkills", &P::ActiveEquipableSkills),
          Member("FurthestLevelReachedInCurrentQuest", &P::FurthestLevelReachedInCurrentQuest),
          Member("FurthestCheckpointReachedInCurrentQuest", &P::FurthestCheckpointReachedInCurrentQuest),
          Member("CompletedLevelSections", &P::CompletedLevelSections),
          Member("LevelSectionData", &P::LevelSectionData), Member("BricksBrokenInQuest", &P::BricksBrokenInQuest),
          Member("CurrentPointsThisLevelAttempt", &P::CurrentPointsThisLevelAttempt),
          Member("ResourceEarnedFromQuest", &P::ResourceEarnedFromQuest),
          Member("NumberOfTimesRevivedDuringCurrentQuest", &P::NumberOfTimesRevivedDuringCurrentQuest),
          Member("CurrentLevelID", &P::CurrentLevelID), Member("CurrentLevelSectionID", &P::CurrentLevelSectionID),
          Member("CharacterLocalPositionInSectionX", &P::CharacterLocalPositionInSectionX),
          Member("CharacterLocalPositionInSectionZ", &P::CharacterLocalPositionInSectionZ),
          Member("CharacterAngle", &P::CharacterAngle)},
      PlayerData::JsonMembers());
}

}  // namespace Quenzo::ClientServerShared

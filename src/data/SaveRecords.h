/*
 * Declares the player's save as records that describe themselves for JSON. Each record lists its
 * fields in a Members() table, and a save part writes its own keys first, then the three
 * bookkeeping keys of PlayerData. PlayerDataContainer carries the parsed parts and
 * PlayerDataJSONContainer their unparsed texts; in both, null stands for an absent part. Many
 * nested records are held by shared pointer, so copying an outer record shares them instead of
 * duplicating them. Key names are the stored format, so renaming one cuts it off from data already
 * saved.
 */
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
#include "data/HeldJson.h"
#include "data/JsonValues.h"
#include "data/QuestGenerationProgress.h"
#include "data/RecordMembers.h"

namespace Quenzo::ClientServerShared {

using Quenzo::CurrencyType;

// The name table below pairs each enumerator with its JSON text, so a new enumerator needs a row
// there too.
enum class AttributeBoostType { Attack = 0 };
QUENZO_ENUM_NAMES(AttributeBoostType, {{AttributeBoostType::Attack, "Attack"}})

enum class AvatarType { None = 0, Generated = 1, FBProfilePic = 2 };
QUENZO_ENUM_NAMES(AvatarType, {{AvatarType::None, "None"},
                               {AvatarType::Generated, "Generated"},
                               {AvatarType::FBProfilePic, "FBProfilePic"}})

// The level records nested in the save are kept as their JSON until the level subsystem's
// typed records are used here; they round-trip unchanged.
using LevelSectionData = HeldJson;
using LevelData = HeldJson;
using SpawnableObjectsData = HeldJson;

// Equality covers all four fields: two projectiles with the same id and level but different
// TimeStampFirstEquipped values are not equal.
struct ProjectileData {
  // Text can be null, and null is not the same as an empty string, neither in comparisons nor for
  // code that tests whether it is set.
  Text UniqueID;
  int CurrentLevel = 0;
  bool IsPlayers = false;
  int TimeStampFirstEquipped = 0;
  bool operator==(const ProjectileData&) const = default;
  static constexpr auto Members() {
    return MemberTable(Field("UniqueID", &ProjectileData::UniqueID),
                       Field("CurrentLevel", &ProjectileData::CurrentLevel),
                       Field("IsPlayers", &ProjectileData::IsPlayers),
                       Field("TimeStampFirstEquipped", &ProjectileData::TimeStampFirstEquipped));
  }
};

// Quantity and level are separate numbers, and nothing here derives one from the other. As with
// ProjectileData, the time stamp counts in comparisons.
struct CharacterSkillsAndLevel {
  Text SkillConfigUniqueID;
  int SkillQuantityOwned = 0;
  int SkillLevel = 0;
  int TimeStampFirstEquipped = 0;
  bool operator==(const CharacterSkillsAndLevel&) const = default;
  static constexpr auto Members() {
    return MemberTable(Field("SkillConfigUniqueID", &CharacterSkillsAndLevel::SkillConfigUniqueID),
                       Field("SkillQuantityOwned", &CharacterSkillsAndLevel::SkillQuantityOwned),
                       Field("SkillLevel", &CharacterSkillsAndLevel::SkillLevel),
                       Field("TimeStampFirstEquipped", &CharacterSkillsAndLevel::TimeStampFirstEquipped));
  }
};

// A plain value: copying it gives an independent item, and equality compares the six fields, seed
// and level included.
struct CharacterEquipmentData {
  Text EquipmentItemSeed;
  Text ItemUniqueID;
  Text EquipmentID;
  int ItemLevel = 0;
  // The type is written with its namespace because the member has the same name. Inside the class
  // the bare name would mean the member, so the qualification must stay here and on the next line.
  ClientServerShared::ItemTier ItemTier = ClientServerShared::ItemTier::Common;
  ClientServerShared::EquipmentType EquipmentType = ClientServerShared::EquipmentType::Helmet;
  bool operator==(const CharacterEquipmentData&) const = default;
  static constexpr auto Members() {
    return MemberTable(Field("EquipmentItemSeed", &CharacterEquipmentData::EquipmentItemSeed),
                       Field("ItemUniqueID", &CharacterEquipmentData::ItemUniqueID),
                       Field("EquipmentID", &CharacterEquipmentData::EquipmentID),
                       Field("ItemLevel", &CharacterEquipmentData::ItemLevel),
                       Field("ItemTier", &CharacterEquipmentData::ItemTier),
                       Field("EquipmentType", &CharacterEquipmentData::EquipmentType));
  }
};

struct AttributeBoostData {
  AttributeBoostType ActiveAttributeBoostType = AttributeBoostType::Attack;
  float BoostPercentage = 0.0f;
  // A length of time still left, not an end date, so it does not shrink by itself: code that runs
  // the boost has to write the reduced value back. It starts at zero.
  TimeSpan BoostTimeRemaining{};
  bool operator==(const AttributeBoostData&) const = default;
  static constexpr auto Members() {
    return MemberTable(Field("ActiveAttributeBoostType", &AttributeBoostData::ActiveAttributeBoostType),
                       Field("BoostPercentage", &AttributeBoostData::BoostPercentage),
                       Field("BoostTimeRemaining", &AttributeBoostData::BoostTimeRemaining));
  }
};

// A card as the equipment part saves it. The live card of the combat code carries the same
// values; the card configuration it looks up is not saved.
struct CardData {
  // A std::string rather than Text, so an unset id is an empty string and never null.
  std::string CardConfigUniqueID;
  int BoosterQuantityForLevelOwned = 0;
  bool Owned = false;
  // Starts at 1 even though Owned starts false, so the level alone does not tell whether the
  // player has the card.
  int CardLevel = 1;
  static constexpr auto Members() {
    return MemberTable(Field("CardConfigUniqueID", &CardData::CardConfigUniqueID),
                       Field("BoosterQuantityForLevelOwned", &CardData::BoosterQuantityForLevelOwned),
                       Field("Owned", &CardData::Owned), Field("CardLevel", &CardData::CardLevel));
  }
};

// The equipped cards; any may be none.
struct EquippedCardData {
  // Each slot starts null, which means that nothing is equipped in it. Copying the record copies
  // the pointers, so both copies then refer to the same cards.
  std::shared_ptr<CardData> EquippedSkillCardData;
  std::shared_ptr<CardData> EquippedArmourCardData;
  std::shared_ptr<CardData> EquippedBallCardData;
  static constexpr auto Members() {
    return MemberTable(Field("EquippedSkillCardData", &EquippedCardData::EquippedSkillCardData),
                       Field("EquippedArmourCardData", &EquippedCardData::EquippedArmourCardData),
                       Field("EquippedBallCardData", &EquippedCardData::EquippedBallCardData));
  }
};

// Holds the seed together with the progress counters, by value, so a copy is a complete snapshot
// that later generation steps do not change.
struct QuestGenerationData {
  int Seed = 0;
  QuestGenerationProgress GenerationProgress;
  // A list, so order and repeats are kept: "a", "b", "a" stays three entries. BattleSectionsSoFar
  // in the progress record is a set and would hold two. No list at all differs from an empty one.
  std::optional<std::vector<std::string>> CurrentLevelPartsInOrder;
  bool operator==(const QuestGenerationData&) const = default;
  static constexpr auto Members() {
    return MemberTable(Field("Seed", &QuestGenerationData::Seed),
                       Field("GenerationProgress", &QuestGenerationData::GenerationProgress),
                       Field("CurrentLevelPartsInOrder", &QuestGenerationData::CurrentLevelPartsInOrder));
  }
};

// The state of a partly played level.
class LevelSnapshotData {
 public:
  // The three hashes start null, while Clear() leaves them as empty strings. Code that asks
  // whether a hash is present has to accept both forms as absent.
  Text LevelHash;
  Text PartsHash;
  Text RandHash;
  std::vector<std::string> CompletedLevelBattles;
  TextMap<SpawnableObjectsData> SectionObjectsData;

  // Counts entries, not distinct battles: a list of "b1", "b2", "b1" gives 3. Code that adds a
  // battle must avoid repeats itself if the count is to mean different battles.
  int CompletedBattlesCount() const { return static_cast<int>(CompletedLevelBattles.size()); }
  // Empty hashes (not null), a fresh battle list, the section objects emptied in place.
  void Clear();

  static constexpr auto Members() {
    // SectionObjectsData is the one row marked SaveOverwritable; the hashes and the battle list
    // are not.
    return MemberTable(Field("LevelHash", &LevelSnapshotData::LevelHash),
                       Field("PartsHash", &LevelSnapshotData::PartsHash),
                       Field("RandHash", &LevelSnapshotData::RandHash),
                       Field("CompletedLevelBattles", &LevelSnapshotData::CompletedLevelBattles),
                       Field("SectionObjectsData", &LevelSnapshotData::SectionObjectsData).SaveOverwritable());
  }
};

// The running state of one quest. The star map and the level snapshot are shared pointers, so a
// copy of this record is not independent: a star set through the copy also appears in the
// original.
class QuestProgressData {
 public:
  Text QuestID;
  // Qualified because the member takes the name of its type.
  ClientServerShared::QuestGenerationData QuestGenerationData;
  // Shared: a completed quest record takes this very map.
  std::shared_ptr<TextMap<int>> LevelStars = std::make_shared<TextMap<int>>();
  Text SavedGeneratedRandHash;
  Text SavedGeneratedPartsHash;
  // Allocated from the start, so a new record has an empty snapshot rather than null.
  // LevelSnapshotData::Clear() empties it without replacing the object, so other holders see it
  // emptied too.
  std::shared_ptr<LevelSnapshotData> LevelSnapshot = std::make_shared<LevelSnapshotData>();
  // Starts at 0, whereas CurrentQuestLevelNumber in the general part starts at 1, so do not assume
  // that the two use the same base.
  int CurrentLevel = 0;
  int CurrentBattle = 0;
  int BattlesCompleteInLevel = 0;
  int FurthestLevelCompleted = 0;

  static constexpr auto Members() {
    return MemberTable(Field("QuestID", &QuestProgressData::QuestID),
                       Field("QuestGenerationData", &QuestProgressData::QuestGenerationData),
                       Field("LevelStars", &QuestProgressData::LevelStars),
                       Field("SavedGeneratedRandHash", &QuestProgressData::SavedGeneratedRandHash),
                       Field("SavedGeneratedPartsHash", &QuestProgressData::SavedGeneratedPartsHash),
                       Field("LevelSnapshot", &QuestProgressData::LevelSnapshot),
                       Field("CurrentLevel", &QuestProgressData::CurrentLevel),
                       Field("CurrentBattle", &QuestProgressData::CurrentBattle),
                       Field("BattlesCompleteInLevel", &QuestProgressData::BattlesCompleteInLevel),
                       Field("FurthestLevelCompleted", &QuestProgressData::FurthestLevelCompleted));
  }
};

// The lasting record of a finished quest, keeping just its id and stars from the progress data.
class CompletedQuestData {
 public:
  Text QuestID;
  // This empty map is for the default constructor. When built from progress data the pointer is
  // taken over instead: if the progress has 2 stars for a level and later sets 3, this record
  // shows 3 as well. Give the progress data a new map before reusing it for another quest.
  std::shared_ptr<TextMap<int>> LevelStars = std::make_shared<TextMap<int>>();

  CompletedQuestData() = default;
  // Takes the progress data's star map itself, not a copy.
  explicit CompletedQuestData(const QuestProgressData& progress)
      : QuestID(progress.QuestID), LevelStars(progress.LevelStars) {}

  static constexpr auto Members() {
    return MemberTable(Field("QuestID", &CompletedQuestData::QuestID),
                       Field("LevelStars", &CompletedQuestData::LevelStars));
  }
};

// Projectiles and skills are stored by value, so equipping or levelling something after the
// checkpoint does not alter what was recorded here.
struct QuestCheckpointSnapshot {
  int CheckpointNumber = 0;
  int BricksBroken = 0;
  // The key is spelled "Equipped" here but "Equiped" in PlayerActiveQuestData. Both spellings are
  // stored keys, so neither can be changed alone.
  std::vector<ProjectileData> EquippedProjectilesAtCheckpoint;
  std::vector<CharacterSkillsAndLevel> ActiveEquippableSkillsAtCheckpoint;
  static constexpr auto Members() {
    return MemberTable(
        Field("CheckpointNumber", &QuestCheckpointSnapshot::CheckpointNumber),
        Field("BricksBroken", &QuestCheckpointSnapshot::BricksBroken),
        Field("EquippedProjectilesAtCheckpoint", &QuestCheckpointSnapshot::EquippedProjectilesAtCheckpoint),
        Field("ActiveEquippableSkillsAtCheckpoint", &QuestCheckpointSnapshot::ActiveEquippableSkillsAtCheckpoint));
  }
};

// Base of the five save parts.
class PlayerData {
 public:
  // The three fields are bookkeeping shared by the parts. Nothing updates LastModified by itself:
  // code that changes a part has to set it.
  bool InitizedRemotely = false;
  RecordDateTime LastModified;
  RecordDateTime LastUploaded;

  // One way: there is no method that sets the flag back to false, though the field itself is
  // public.
  void SetAsInitizedRemotely() { InitizedRemotely = true; }
  // Leaves LastModified alone, so the two times can still be compared after an upload.
  void SetLastUploadedTime(RecordDateTime time) { LastUploaded = time; }

  // Static, so it is not overridden but hidden by the Members() of each part. A part has to add
  // these rows through OwnThenBase, or its JSON would lack the three keys.
  static constexpr auto Members() {
    return MemberTable(Field("InitizedRemotely", &PlayerData::InitizedRemotely),
                       Field("LastModified", &PlayerData::LastModified),
                       Field("LastUploaded", &PlayerData::LastUploaded));
  }
};

// ToJson / FromJson of every part: written with the profile entity settings, read with the
// library's rules (FromJson throws JsonReadError on text that is not a part).
#define QUENZO_SAVE_PART_JSON(T)                             \
  std::string ToJson() const;                                \
  static std::shared_ptr<T> FromJson(std::string_view text); \
  static constexpr std::string_view cRecordName = #T;

// The part for progress outside the current quest attempt: tutorials, messages read, resources,
// rewards and character level. It is mostly independent fields, and the rules that link them are
// left to the code that writes them.
class PlayerGeneralData : public PlayerData {
 public:
  Text TitleDataVersion;
  TextSet ReadMailMessages;
  TextMap<int> ReadChatMessages;
  TextSet TutorialProgress;
  Text Version;
  // Starts as the text "0", while Version above starts null, so a null test works for one and not
  // for the other.
  Text FirstTimeAppVersion = "0";
  bool HasStartedGame = false;
  // InOverworld and InQuest are two separate flags that start opposite to each other. Nothing here
  // keeps them so, and code that changes one must set the other too.
  bool InOverworld = true;
  bool InQuest = false;
  bool JoystickTutorialViewed = false;
  bool AimingTutorialViewed = false;
  bool HeldAbilityTutorialViewed = false;
  bool EquipmentTutorialViewed = false;
  bool StoreChestTutorialViewed = false;
  bool ArmoryUnlockedViewed = false;
  bool ShopUnlockedViewed = false;
  // Quest and level numbers count from 1. Used as an index into a zero-based list, quest 1 would
  // be entry 0.
  int CurrentQuestNumber = 1;
  int CurrentQuestLevelNumber = 1;
  std::vector<std::string> NewCardIDsNotSeenInArmory;
  std::vector<AttributeBoostData> ActiveAttributeBoosts;
  TextMap<int> OwnedAbilities;
  TextMap<int> StoreItemRVAwardedCountForDay;
  // A whole number of days, so two saves on the same day carry the same value and a larger value
  // means that the day has changed.
  int DaysSinceEpochOnLastSave = 0;
  int StoreChestOpenedCount = 0;
  float CharacterHealth = 100.0f;
  int CharacterLevel = 1;
  int TotalXPGained = 0;
  int RedeemedExtraBallCount = 0;
  // One counter for each kind of pack, so opening a pack must lower the counter of its own kind.
  int StandardCardBoosterPacksStillToOpen = 0;
  int MidCardBoosterPacksStillToOpen = 0;
  int BestCardBoosterPacksStillToOpen = 0;
  int FreeCardBoosterPacksStillToOpen = 0;
  Text LastStartedQuestID;
  TextMap<int> Resources;
  // Claimable and claimed ids are kept in separate sets, for levels here and for checkpoints
  // below. Claiming a reward means changing both sets, since an id left in the first would still
  // read as claimable.
  TextSet ClaimableLevelRewards;
  TextSet ClaimedLevelRewards;
  TextSet ClaimableCheckpointRewards;
  TextSet ClaimedCheckpointRewards;
  int QuestViewingIndex = 0;
  // Each reduction is paired with the level it was made on. The reductions start at 0 and the
  // levels at 1, for ball cards and skill cards alike.
  int BallCardDiffucultyReduction = 0;
  int BallCardDiffucultyReducedOnLevel = 1;
  int SkillCardDiffucultyReduction = 0;
  int SkillCardDiffucultyReducedOnLevel = 1;

  // Also sets cRecordName to the class name as text, here "PlayerGeneralData". The method bodies
  // come from the matching list in SaveRecords.cpp.
  QUENZO_SAVE_PART_JSON(PlayerGeneralData)
  static constexpr auto Members();
};

// The part for what the player owns and wears. Equipment is stored by value and cards by shared
// pointer, so the two behave differently when the part is copied.
class PlayerEquipmentData : public PlayerData {
 public:
  std::vector<CharacterEquipmentData> OwnedEquipment;
  // Holds copies, not references into OwnedEquipment: raising ItemLevel from 3 to 4 in one list
  // leaves 3 in the other until it is changed there too.
  std::vector<CharacterEquipmentData> EquippedItems;
  std::vector<std::shared_ptr<CardData>> AllAvailablePlayerCardsData;
  // Allocated from the start, but its three card slots are null, so the record can be read at once
  // while each slot still needs a check.
  std::shared_ptr<ClientServerShared::EquippedCardData> EquippedCardData =
      std::make_shared<ClientServerShared::EquippedCardData>();

  QUENZO_SAVE_PART_JSON(PlayerEquipmentData)
  static constexpr auto Members() {
    // Own rows come first, so the text ends with InitizedRemotely, LastModified and LastUploaded.
    return OwnThenBase(
        MemberTable(Field("OwnedEquipment", &PlayerEquipmentData::OwnedEquipment),
                    Field("EquippedItems", &PlayerEquipmentData::EquippedItems),
                    Field("AllAvailablePlayerCardsData", &PlayerEquipmentData::AllAvailablePlayerCardsData),
                    Field("EquippedCardData", &PlayerEquipmentData::EquippedCardData)),
        PlayerData::Members());
  }
};

// The part for the quest being played: its progress, the equipped projectiles and skills, and
// where the character stands.
class PlayerActiveQuestData : public PlayerData {
 public:
  // Starts null, unlike the star map and snapshot inside it, so a new part has no quest progress
  // until one is assigned. Check it before reaching for the level or stars.
  std::shared_ptr<Quenzo::ClientServerShared::QuestProgressData> QuestProgressData;
  std::vector<ProjectileData> EquipedProjectiles;
  std::vector<CharacterSkillsAndLevel> ActiveEquipableSkills;
  int FurthestLevelReachedInCurrentQuest = 0;
  int FurthestCheckpointReachedInCurrentQuest = 0;
  std::vector<std::string> CompletedLevelSections;
  // The values are held JSON, so this part passes section records through without looking at their
  // fields.
  TextMap<Quenzo::ClientServerShared::LevelSectionData> LevelSectionData;
  int BricksBrokenInQuest = 0;
  int CurrentPointsThisLevelAttempt = 0;
  TextMap<int> ResourceEarnedFromQuest;
  int NumberOfTimesRevivedDuringCurrentQuest = 0;
  Text CurrentLevelID;
  Text CurrentLevelSectionID;
  // Just X and Z are saved. They are local to a section, so they have to be read together with
  // CurrentLevelSectionID: the same pair means another place in another section.
  float CharacterLocalPositionInSectionX = 0.0f;
  float CharacterLocalPositionInSectionZ = 0.0f;
  float CharacterAngle = 0.0f;

  QUENZO_SAVE_PART_JSON(PlayerActiveQuestData)
  static constexpr auto Members();
};

// The part for what remains after a quest ends: completed quests, checkpoints and level records,
// each in a map with text keys.
class PlayerQuestHistoryData : public PlayerData {
 public:
  // Values are pointers, and a record built from progress data shares its star map, so changing
  // the stars there also changes the history.
  TextMap<std::shared_ptr<CompletedQuestData>> QuestHistory;
  // Stored by value, unlike the map above. Looking up a missing key with [] would add a snapshot
  // numbered 0, so use find to test for one.
  TextMap<QuestCheckpointSnapshot> QuestCheckpointsReached;
  TextMap<Quenzo::ClientServerShared::LevelData> LevelData;
  TextMap<int> QuestFurthestCheckpointReached;

  QUENZO_SAVE_PART_JSON(PlayerQuestHistoryData)
  static constexpr auto Members() {
    return OwnThenBase(
        MemberTable(Field("QuestHistory", &PlayerQuestHistoryData::QuestHistory),
                    Field("QuestCheckpointsReached", &PlayerQuestHistoryData::QuestCheckpointsReached),
                    Field("LevelData", &PlayerQuestHistoryData::LevelData),
                    Field("QuestFurthestCheckpointReached", &PlayerQuestHistoryData::QuestFurthestCheckpointReached)),
        PlayerData::Members());
  }
};

// The currency balances as a part of their own. It inherits the bookkeeping fields, but the
// container's two stamping methods leave them alone.
class PlayerCurrencyData : public PlayerData {
 public:
  int SoftCurrency = 0;
  int HardCurrency = 0;
  int StarCurrency = 0;

  QUENZO_SAVE_PART_JSON(PlayerCurrencyData)
  static constexpr auto Members() {
    return OwnThenBase(MemberTable(Field("SoftCurrency", &PlayerCurrencyData::SoftCurrency),
                                   Field("HardCurrency", &PlayerCurrencyData::HardCurrency),
                                   Field("StarCurrency", &PlayerCurrencyData::StarCurrency)),
                       PlayerData::Members());
  }
};

#undef QUENZO_SAVE_PART_JSON

// Copying the container copies five pointers, not five parts: stamping an upload time through one
// copy also changes the parts seen through the other. The member types are fully qualified because
// each member has the name of its type.
struct PlayerDataContainer {
  std::shared_ptr<Quenzo::ClientServerShared::PlayerGeneralData> PlayerGeneralData;
  std::shared_ptr<Quenzo::ClientServerShared::PlayerEquipmentData> PlayerEquipmentData;
  std::shared_ptr<Quenzo::ClientServerShared::PlayerActiveQuestData> PlayerActiveQuestData;
  std::shared_ptr<Quenzo::ClientServerShared::PlayerQuestHistoryData> PlayerQuestHistoryData;
  std::shared_ptr<Quenzo::ClientServerShared::PlayerCurrencyData> PlayerCurrencyData;

  // Each part from its own text when that text is neither null nor empty.
  static PlayerDataContainer FromIndividualJSON(const Text& general, const Text& equipment, const Text& activeQuest,
                                                const Text& questHistory, const Text& currency);
  // Writes the parts nested in one object, whereas FromIndividualJSON reads five separate texts.
  // Text from here goes back in through FromJSON.
  std::string ToJson() const;
  static PlayerDataContainer FromJSON(std::string_view text);
  // The four parts the backend keeps; the currency part stays as it is.
  void SetAllAsInitizedRemotely();
  // The same time goes to each part that is present, and null parts are skipped.
  void SetLastUploadedTime(RecordDateTime time);

  static constexpr auto Members() {
    return MemberTable(Field("PlayerGeneralData", &PlayerDataContainer::PlayerGeneralData),
                       Field("PlayerEquipmentData", &PlayerDataContainer::PlayerEquipmentData),
                       Field("PlayerActiveQuestData", &PlayerDataContainer::PlayerActiveQuestData),
                       Field("PlayerQuestHistoryData", &PlayerDataContainer::PlayerQuestHistoryData),
                       Field("PlayerCurrencyData", &PlayerDataContainer::PlayerCurrencyData));
  }
};

// Holds texts that have not been parsed. FromJSON only sorts out empty ones: given "{}" for
// general and "" for equipment, it keeps the first and makes the second null. A malformed text
// passes through unnoticed and fails when a part is read from it.
struct PlayerDataJSONContainer {
  Text PlayerGeneralDataJSON;
  Text PlayerEquipmentDataJSON;
  Text PlayerActiveQuestDataJSON;
  Text PlayerQuestHistoryDataJSON;
  Text PlayerCurrencyDataJSON;

  // Null or empty texts become null.
  static PlayerDataJSONContainer FromJSON(const Text& general, const Text& equipment, const Text& activeQuest,
                                          const Text& questHistory, const Text& currency);

  static constexpr auto Members() {
    return MemberTable(Field("PlayerGeneralDataJSON", &PlayerDataJSONContainer::PlayerGeneralDataJSON),
                       Field("PlayerEquipmentDataJSON", &PlayerDataJSONContainer::PlayerEquipmentDataJSON),
                       Field("PlayerActiveQuestDataJSON", &PlayerDataJSONContainer::PlayerActiveQuestDataJSON),
                       Field("PlayerQuestHistoryDataJSON", &PlayerDataJSONContainer::PlayerQuestHistoryDataJSON),
                       Field("PlayerCurrencyDataJSON", &PlayerDataJSONContainer::PlayerCurrencyDataJSON));
  }
};

class NewPlayerData {
 public:
  // New general, equipment, active-quest and quest-history parts; no currency part.
  static PlayerDataContainer GenerateDataForNewPlayer(bool initizedRemotely, RecordDateTime lastModified);
};

// Keys and limits in one place. The key strings have to match what is already stored or sent, so
// changing one is a change of format and not just of code.
class SharedGameConsts {
 public:
  static constexpr std::string_view PN_PAYLOAD_TYPE_KEY = "messagetype";
  static constexpr std::string_view PN_PAYLOAD_PLAYER_ID_KEY = "playerid";
  static constexpr int MAX_TEXT_MESSAGE_LENGTH = 200;
  static constexpr int MAX_FRIENDS = 25;
  static constexpr int MAX_CLAN_MEMEBERS = 25;
  static constexpr CurrencyType FRIEND_REFERAL_AWARD_TYPE = CurrencyType::HC;
  // The amount counts in the currency named on the line above, so the pair must be changed
  // together.
  static constexpr int FRIEND_REFERAL_AWARD_AMOUNT = 5;
  static constexpr std::string_view PLAYFAB_HARD_CURRENCY_KEY = "HC";
  static constexpr std::string_view PLAYFAB_SOFT_CURRENCY_KEY = "SC";
  static constexpr std::string_view PLAYFAB_STAR_CURRENCY_KEY = "STARC";
  static constexpr AvatarType DEFAULT_AVATAR_TYPE = AvatarType::FBProfilePic;
  static constexpr AvatarType FALLBACK_AVATAR_TYPE = AvatarType::Generated;
  static constexpr int NAME_CHANGE_MAX = 1;
  // With the next line this gives the bounds for a name, 3 and 12. The minimum must stay below the
  // maximum or no name could fit.
  static constexpr int MIN_USERNAME_LENGTH = 3;
  static constexpr int MAX_USERNAME_LENGTH = 12;
  static constexpr std::string_view READONLY_PLAYER_DATA_KEY = "data";
  // One key per part for four of the parts; there is none here for the currency part.
  static constexpr std::string_view PLAYER_GENERAL_DATA_KEY = "generaldata";
  static constexpr std::string_view PLAYER_EQUIPMENT_DATA_KEY = "equipmentdata";
  static constexpr std::string_view PLAYER_ACTIVE_QUEST_DATA_KEY = "activequestdata";
  static constexpr std::string_view PLAYER_QUEST_HISTORY_DATA_KEY = "questhistorydata";
  static constexpr int MINS_UNTIL_OFFLINE = 10;
};

class SharedUtils {
 public:
  static std::string GenerateDefaultDisplayName(std::string_view masterPlayerId);
  // Both log methods discard their message, so a call to them leaves no trace.
  static void LogInfo(std::string_view) {}
  static void LogError(std::string_view) {}
};

inline constexpr auto PlayerGeneralData::Members() {
  using P = PlayerGeneralData;
  // Rows follow the order of the fields above. The spelling of a key counts, odd or not:
  // "BallCardDiffucultyReduction" corrected here would no longer match saved text, and the value
  // would fall back to its default of 0.
  return OwnThenBase(
      MemberTable(
          Field("TitleDataVersion", &P::TitleDataVersion), Field("ReadMailMessages", &P::ReadMailMessages),
          Field("ReadChatMessages", &P::ReadChatMessages), Field("TutorialProgress", &P::TutorialProgress),
          Field("Version", &P::Version), Field("FirstTimeAppVersion", &P::FirstTimeAppVersion),
          Field("HasStartedGame", &P::HasStartedGame), Field("InOverworld", &P::InOverworld),
          Field("InQuest", &P::InQuest), Field("JoystickTutorialViewed", &P::JoystickTutorialViewed),
          Field("AimingTutorialViewed", &P::AimingTutorialViewed),
          Field("HeldAbilityTutorialViewed", &P::HeldAbilityTutorialViewed),
          Field("EquipmentTutorialViewed", &P::EquipmentTutorialViewed),
          Field("StoreChestTutorialViewed", &P::StoreChestTutorialViewed),
          Field("ArmoryUnlockedViewed", &P::ArmoryUnlockedViewed), Field("ShopUnlockedViewed", &P::ShopUnlockedViewed),
          Field("CurrentQuestNumber", &P::CurrentQuestNumber),
          Field("CurrentQuestLevelNumber", &P::CurrentQuestLevelNumber),
          Field("NewCardIDsNotSeenInArmory", &P::NewCardIDsNotSeenInArmory),
          Field("ActiveAttributeBoosts", &P::ActiveAttributeBoosts), Field("OwnedAbilities", &P::OwnedAbilities),
          Field("StoreItemRVAwardedCountForDay", &P::StoreItemRVAwardedCountForDay),
          Field("DaysSinceEpochOnLastSave", &P::DaysSinceEpochOnLastSave),
          Field("StoreChestOpenedCount", &P::StoreChestOpenedCount), Field("CharacterHealth", &P::CharacterHealth),
          Field("CharacterLevel", &P::CharacterLevel), Field("TotalXPGained", &P::TotalXPGained),
          Field("RedeemedExtraBallCount", &P::RedeemedExtraBallCount),
          Field("StandardCardBoosterPacksStillToOpen", &P::StandardCardBoosterPacksStillToOpen),
          Field("MidCardBoosterPacksStillToOpen", &P::MidCardBoosterPacksStillToOpen),
          Field("BestCardBoosterPacksStillToOpen", &P::BestCardBoosterPacksStillToOpen),
          Field("FreeCardBoosterPacksStillToOpen", &P::FreeCardBoosterPacksStillToOpen),
          Field("LastStartedQuestID", &P::LastStartedQuestID), Field("Resources", &P::Resources),
          Field("ClaimableLevelRewards", &P::ClaimableLevelRewards),
          Field("ClaimedLevelRewards", &P::ClaimedLevelRewards),
          Field("ClaimableCheckpointRewards", &P::ClaimableCheckpointRewards),
          Field("ClaimedCheckpointRewards", &P::ClaimedCheckpointRewards),
          Field("QuestViewingIndex", &P::QuestViewingIndex),
          Field("BallCardDiffucultyReduction", &P::BallCardDiffucultyReduction),
          Field("BallCardDiffucultyReducedOnLevel", &P::BallCardDiffucultyReducedOnLevel),
          Field("SkillCardDiffucultyReduction", &P::SkillCardDiffucultyReduction),
          Field("SkillCardDiffucultyReducedOnLevel", &P::SkillCardDiffucultyReducedOnLevel)),
      PlayerData::Members());
}

inline constexpr auto PlayerActiveQuestData::Members() {
  using P = PlayerActiveQuestData;
  // The nested quest progress is one row, and its own table supplies the keys below it. A new
  // field in this part needs a row here, before the base rows, or it is lost between sessions.
  return OwnThenBase(
      MemberTable(
          Field("QuestProgressData", &P::QuestProgressData), Field("EquipedProjectiles", &P::EquipedProjectiles),
          Field("ActiveEquipableSkills", &P::ActiveEquipableSkills),
          Field("FurthestLevelReachedInCurrentQuest", &P::FurthestLevelReachedInCurrentQuest),
          Field("FurthestCheckpointReachedInCurrentQuest", &P::FurthestCheckpointReachedInCurrentQuest),
          Field("CompletedLevelSections", &P::CompletedLevelSections), Field("LevelSectionData", &P::LevelSectionData),
          Field("BricksBrokenInQuest", &P::BricksBrokenInQuest),
          Field("CurrentPointsThisLevelAttempt", &P::CurrentPointsThisLevelAttempt),
          Field("ResourceEarnedFromQuest", &P::ResourceEarnedFromQuest),
          Field("NumberOfTimesRevivedDuringCurrentQuest", &P::NumberOfTimesRevivedDuringCurrentQuest),
          Field("CurrentLevelID", &P::CurrentLevelID), Field("CurrentLevelSectionID", &P::CurrentLevelSectionID),
          Field("CharacterLocalPositionInSectionX", &P::CharacterLocalPositionInSectionX),
          Field("CharacterLocalPositionInSectionZ", &P::CharacterLocalPositionInSectionZ),
          Field("CharacterAngle", &P::CharacterAngle)),
      PlayerData::Members());
}

}  // namespace Quenzo::ClientServerShared

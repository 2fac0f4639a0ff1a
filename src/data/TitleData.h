/*
 * Describes the title data as a tree of plain records and declares the service that holds the
 * current one. Each record gives its fields default values and lists them in a static Members()
 * table of JSON key and member pointer, which is what lets one generic reader and writer handle
 * the whole tree. QuenzoTitleData is the root; its sections hang off shared pointers that start
 * out filled, so a default record can be walked without null checks. TitleDataService keeps one
 * root in a process-wide slot and replaces it as a whole when local or fetched data arrives, so
 * readers should ask for it again rather than hold on to an old pointer.
 */
#pragma once
#include <map>
#include <optional>

#include "engine/core/Routine.h"
// Title data: the game-wide switches and lists the backend keeps for the game, with a local
// copy built in. Field names are the JSON keys.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/CurrencyType.h"
#include "data/HeldJson.h"
#include "data/JsonValues.h"
#include "data/RecordMembers.h"
#include "engine/core/Component.h"

namespace Quenzo::ClientServerShared {

using Quenzo::CurrencyType;

// How far one feature is open to the player and how it appears in the tab menu. A default one is
// not implemented, locked and hidden, so a feature has to be switched on by the data.
class TDFeatureState {
 public:
  // The spelling "NotImplimented" is also the name used in the JSON, so correcting it would stop
  // existing data from matching.
  enum class FeatureState { Live = 0, Unlockable = 1, ComingSoon = 2, Disabled = 3, NotImplimented = 4 };
  FeatureState State = FeatureState::NotImplimented;
  bool Unlocked = false;
  bool ShowInTabMenu = false;
  int OrderInTabMenu = 0;
  // The table is kept by hand: a new field needs an entry here as well, or it has no JSON key and
  // stays at its default.
  static constexpr auto Members() {
    using T = TDFeatureState;
    return MemberTable(Field("State", &T::State), Field("Unlocked", &T::Unlocked),
                       Field("ShowInTabMenu", &T::ShowInTabMenu), Field("OrderInTabMenu", &T::OrderInTabMenu));
  }
};

// The sign-in counterpart of TDFeatureState, with a set of states of its own; it defaults to
// UserSignIn, not to Disabled.
class TDNativeFeatureState {
 public:
  enum class SignInState { AttemptSignIn = 0, UserSignIn = 1, ConnectOnly = 2, Disabled = 3 };
  SignInState State = SignInState::UserSignIn;
  static constexpr auto Members() { return MemberTable(Field("State", &TDNativeFeatureState::State)); }
};

// Placed after both classes because the nested enumerations can only be named once their class has
// been declared. A value added to either enumeration needs its text here too.
QUENZO_ENUM_NAMES(TDFeatureState::FeatureState, {{TDFeatureState::FeatureState::Live, "Live"},
                                                 {TDFeatureState::FeatureState::Unlockable, "Unlockable"},
                                                 {TDFeatureState::FeatureState::ComingSoon, "ComingSoon"},
                                                 {TDFeatureState::FeatureState::Disabled, "Disabled"},
                                                 {TDFeatureState::FeatureState::NotImplimented, "NotImplimented"}})
QUENZO_ENUM_NAMES(TDNativeFeatureState::SignInState,
                  {{TDNativeFeatureState::SignInState::AttemptSignIn, "AttemptSignIn"},
                   {TDNativeFeatureState::SignInState::UserSignIn, "UserSignIn"},
                   {TDNativeFeatureState::SignInState::ConnectOnly, "ConnectOnly"},
                   {TDNativeFeatureState::SignInState::Disabled, "Disabled"}})

using FeatureStatePtr = std::shared_ptr<TDFeatureState>;
using NativeStatePtr = std::shared_ptr<TDNativeFeatureState>;
// Makes a new object on each call, so no two features share a state and changing one leaves the
// others alone.
inline FeatureStatePtr NewState() { return std::make_shared<TDFeatureState>(); }
inline NativeStatePtr NewNative() { return std::make_shared<TDNativeFeatureState>(); }

// One state for each main area of the game. Copying this struct copies the pointers, so the copy
// and the original then share the same states; a separate set needs new objects.
struct TDMajorFeatures {
  FeatureStatePtr Play = NewState(), Equipment = NewState(), Armory = NewState(), Store = NewState(), Shop = NewState(),
                  Social = NewState(), Events = NewState(), Settings = NewState(), CharacterLevel = NewState();
  // The keys are independent of the order of the declarations, but each text must stay paired with
  // its own member: swapping two pointers still compiles, as all the fields have the same type.
  static constexpr auto Members() {
    using T = TDMajorFeatures;
    return MemberTable(Field("Play", &T::Play), Field("Equipment", &T::Equipment), Field("Armory", &T::Armory),
                       Field("Store", &T::Store), Field("Shop", &T::Shop), Field("Social", &T::Social),
                       Field("Events", &T::Events), Field("Settings", &T::Settings),
                       Field("CharacterLevel", &T::CharacterLevel));
  }
};

// One sign-in state for each outside account service, each starting as UserSignIn.
struct TDLoginFeatures {
  NativeStatePtr GameCenterSocialLogin = NewNative(), GooglePlaySocialLogin = NewNative(),
                 FacebookSocialLogin = NewNative();
  static constexpr auto Members() {
    using T = TDLoginFeatures;
    return MemberTable(Field("GameCenterSocialLogin", &T::GameCenterSocialLogin),
                       Field("GooglePlaySocialLogin", &T::GooglePlaySocialLogin),
                       Field("FacebookSocialLogin", &T::FacebookSocialLogin));
  }
};

// Both switches are off until the data turns them on.
struct QTDMiscFeatures {
  bool DevMessages = false;
  bool DailyRewards = false;
  static constexpr auto Members() {
    return MemberTable(Field("DevMessages", &QTDMiscFeatures::DevMessages),
                       Field("DailyRewards", &QTDMiscFeatures::DailyRewards));
  }
};

// Profiles are on by default while changing the name is off, unlike the sections where everything
// starts off.
struct QTDProfileFeatures {
  bool UseProfiles = true;
  bool AllowNameChange = false;
  static constexpr auto Members() {
    return MemberTable(Field("UseProfiles", &QTDProfileFeatures::UseProfiles),
                       Field("AllowNameChange", &QTDProfileFeatures::AllowNameChange));
  }
};

// Country rules for the social features, plus the states of clans and friends. This record only
// carries the lists; applying them is up to its readers.
struct QTDSocialFeatures {
  bool UseOnlySupportedCountries = false;
  TextSet SocialSupportedCountries;
  TextSet SocialExcludedCountries;
  // The state of clans as a feature; the separate switches for creating and joining them are in
  // QTDClanFeatures.
  FeatureStatePtr Clans = NewState();
  FeatureStatePtr Friends = NewState();
  static constexpr auto Members() {
    using T = QTDSocialFeatures;
    return MemberTable(Field("UseOnlySupportedCountries", &T::UseOnlySupportedCountries),
                       Field("SocialSupportedCountries", &T::SocialSupportedCountries),
                       Field("SocialExcludedCountries", &T::SocialExcludedCountries), Field("Clans", &T::Clans),
                       Field("Friends", &T::Friends));
  }
};

// Tells which currencies and which purchase the game has; all are off by default, so a default
// record describes a game with none of them.
struct QTDEconomyFeatures {
  bool HasHardCurrency = false, HasSoftCurrency = false, HasStarCurrency = false, HasNoAdsIAP = false;
  static constexpr auto Members() {
    using T = QTDEconomyFeatures;
    return MemberTable(Field("HasHardCurrency", &T::HasHardCurrency), Field("HasSoftCurrency", &T::HasSoftCurrency),
                       Field("HasStarCurrency", &T::HasStarCurrency), Field("HasNoAdsIAP", &T::HasNoAdsIAP));
  }
};

// Creating and joining are separate switches, so joining can be allowed while creation stays
// closed.
struct QTDClanFeatures {
  bool AllowClanCreation = false, AllowJoinClans = false;
  static constexpr auto Members() {
    return MemberTable(Field("AllowClanCreation", &QTDClanFeatures::AllowClanCreation),
                       Field("AllowJoinClans", &QTDClanFeatures::AllowJoinClans));
  }
};

// Text and emotes are switched separately, so emotes can be allowed without free text.
struct QTDMessagingFeatures {
  bool AllowTextMessaging = false, AllowEmotes = false;
  static constexpr auto Members() {
    return MemberTable(Field("AllowTextMessaging", &QTDMessagingFeatures::AllowTextMessaging),
                       Field("AllowEmotes", &QTDMessagingFeatures::AllowEmotes));
  }
};

struct QTDMultiplayerFeatures {
  bool AllowPVP = false;
  static constexpr auto Members() { return MemberTable(Field("AllowPVP", &QTDMultiplayerFeatures::AllowPVP)); }
};

// Records are held by shared pointer, so passing a section around shares it instead of copying it.
template <class T>
using Rec = std::shared_ptr<T>;
// The general form of NewState and NewNative: a fresh default record for each field that calls it.
template <class T>
Rec<T> New() {
  return std::make_shared<T>();
}

// Groups the feature sections. Each pointer starts with a default section, so code can read
// through, say, Features->ClanFeatures->AllowJoinClans on a record built in code.
struct QTDFeatures {
  // A field apart from MiscFeatures->DailyRewards; nothing in these records keeps the two in step.
  bool DailyRewardsEnabled = false;
  Rec<TDMajorFeatures> MajorFeatures = New<TDMajorFeatures>();
  Rec<TDLoginFeatures> LoginFeatures = New<TDLoginFeatures>();
  Rec<QTDMiscFeatures> MiscFeatures = New<QTDMiscFeatures>();
  Rec<QTDProfileFeatures> ProfileFeatures = New<QTDProfileFeatures>();
  Rec<QTDSocialFeatures> SocialFeatures = New<QTDSocialFeatures>();
  Rec<QTDEconomyFeatures> EconomyFeatures = New<QTDEconomyFeatures>();
  Rec<QTDClanFeatures> ClanFeatures = New<QTDClanFeatures>();
  Rec<QTDMessagingFeatures> MessagingFeatures = New<QTDMessagingFeatures>();
  Rec<QTDMultiplayerFeatures> MultiplayerFeatures = New<QTDMultiplayerFeatures>();
  static constexpr auto Members() {
    using T = QTDFeatures;
    return MemberTable(Field("DailyRewardsEnabled", &T::DailyRewardsEnabled), Field("MajorFeatures", &T::MajorFeatures),
                       Field("LoginFeatures", &T::LoginFeatures), Field("MiscFeatures", &T::MiscFeatures),
                       Field("ProfileFeatures", &T::ProfileFeatures), Field("SocialFeatures", &T::SocialFeatures),
                       Field("EconomyFeatures", &T::EconomyFeatures), Field("ClanFeatures", &T::ClanFeatures),
                       Field("MessagingFeatures", &T::MessagingFeatures),
                       Field("MultiplayerFeatures", &T::MultiplayerFeatures));
  }
};

// Name, version and extension are kept as three separate texts; nothing here joins them into a
// full file name.
struct QTDFiles {
  Text FileName, FileVersion, FileExtension;
  static constexpr auto Members() {
    return MemberTable(Field("FileName", &QTDFiles::FileName), Field("FileVersion", &QTDFiles::FileVersion),
                       Field("FileExtension", &QTDFiles::FileExtension));
  }
};

struct TDGameData {
  // The type is written with its namespace because the member has the same name and would
  // otherwise clash with it inside this struct. The list starts empty.
  std::vector<Rec<ClientServerShared::QTDFiles>> QTDFiles;
  static constexpr auto Members() { return MemberTable(Field("QTDFiles", &TDGameData::QTDFiles)); }
};

// The items and the character named as defaults, held as plain texts. Nothing here checks that the
// equipped items also appear in DefaultItems.
struct QTDEquipment {
  std::vector<std::string> DefaultItems;
  Text DefaultEquipedCharacter;
  std::vector<std::string> DefaultEquipedItems;
  static constexpr auto Members() {
    return MemberTable(Field("DefaultItems", &QTDEquipment::DefaultItems),
                       Field("DefaultEquipedCharacter", &QTDEquipment::DefaultEquipedCharacter),
                       Field("DefaultEquipedItems", &QTDEquipment::DefaultEquipedItems));
  }
};

// Mail messages stay JSON until the mail records are built here.
struct QTDMail {
  // Each message is held as JSON, so its fields are not checked against a record type here.
  std::vector<HeldJson> Messages;
  static constexpr auto Members() { return MemberTable(Field("Messages", &QTDMail::Messages)); }
};

// One reward, either an amount of a currency or a catalogue item, as IsCurrency says. Both sets of
// fields are present in either case, so readers must look at IsCurrency first.
struct TitleDataReward {
  bool IsCurrency = false;
  // Qualified because the member has the same name as its type; the using line near the top makes
  // the type reachable through this namespace.
  ClientServerShared::CurrencyType CurrencyType = ClientServerShared::CurrencyType::None;
  // Defaults to 1 and not 0, so a reward built without an amount still gives one.
  int Amount = 1;
  Text CatalogItemID;
  static constexpr auto Members() {
    using T = TitleDataReward;
    return MemberTable(Field("IsCurrency", &T::IsCurrency), Field("CurrencyType", &T::CurrencyType),
                       Field("Amount", &T::Amount), Field("CatalogItemID", &T::CatalogItemID));
  }
};

// A daily reward calendar with its rewards and the period it is valid for. The record does not
// check that ValidFromUTC comes before ValidUntilUTC.
struct QTDDailyRewardEvent {
  Text Name, ID;
  RecordDateTime ValidFromUTC, ValidUntilUTC;
  // Empty by default, so check the size before indexing by day.
  std::vector<Rec<TitleDataReward>> Days;
  static constexpr auto Members() {
    using T = QTDDailyRewardEvent;
    return MemberTable(Field("Name", &T::Name), Field("ID", &T::ID), Field("ValidFromUTC", &T::ValidFromUTC),
                       Field("ValidUntilUTC", &T::ValidUntilUTC), Field("Days", &T::Days));
  }
};

struct QTDDateTime {
  // Calls a function declared further down, which works because default member values are compiled
  // as if the class were already complete. It runs for each new object, so each one gets its own
  // time.
  RecordDateTime Time = NowUtcRecord();
  static RecordDateTime NowUtcRecord();
  static constexpr auto Members() { return MemberTable(Field("Time", &QTDDateTime::Time)); }
};

// One text in each language, with the language names as the JSON keys.
struct QTDTranslatedText {
  Text English, French, Japanese, Chinese, German, Spanish, Portuguese, Russian, Korean, Indonesian, Italian, Polish;
  // The text for a language as the localisation names it; English for any other name.
  Text GetTranslation(std::string_view language) const;
  static constexpr auto Members() {
    using T = QTDTranslatedText;
    return MemberTable(Field("English", &T::English), Field("French", &T::French), Field("Japanese", &T::Japanese),
                       Field("Chinese", &T::Chinese), Field("German", &T::German), Field("Spanish", &T::Spanish),
                       Field("Portuguese", &T::Portuguese), Field("Russian", &T::Russian), Field("Korean", &T::Korean),
                       Field("Indonesian", &T::Indonesian), Field("Italian", &T::Italian), Field("Polish", &T::Polish));
  }
};

// The root of the title data. The sections start as default records and the list of events starts
// empty, so a newly made one is usable before a source has been read.
class QuenzoTitleData {
 public:
  Text CatalogVersion;
  // Stamped when the object is made, so two default records built at different moments differ in
  // this field and in their JSON.
  RecordDateTime LastUpdatedTime = QTDDateTime::NowUtcRecord();
  Rec<QTDFeatures> Features = New<QTDFeatures>();
  Rec<TDGameData> GameData = New<TDGameData>();
  Rec<QTDEquipment> Equipment = New<QTDEquipment>();
  Rec<QTDMail> Mail = New<QTDMail>();
  std::vector<Rec<QTDDailyRewardEvent>> DailyRewardEvents;

  // Indented, enumerations as names, empty fields as null.
  std::string ConvertToJson() const;
  // Library reading rules; throws JsonReadError on bad text.
  static std::shared_ptr<QuenzoTitleData> CreateFromJson(std::string_view text);

  // The top-level JSON keys. Sections are listed as single fields, and the tables of their own
  // types describe what lies below them.
  static constexpr auto Members() {
    using T = QuenzoTitleData;
    return MemberTable(Field("CatalogVersion", &T::CatalogVersion), Field("LastUpdatedTime", &T::LastUpdatedTime),
                       Field("Features", &T::Features), Field("GameData", &T::GameData),
                       Field("Equipment", &T::Equipment), Field("Mail", &T::Mail),
                       Field("DailyRewardEvents", &T::DailyRewardEvents));
  }
};

// Differs from ConvertToJson only in how nulls are written: here a null field's key is missing
// from the text instead of appearing with null.
class TitleDataStorageUtils {
 public:
  // Indented, enumerations as names, empty fields left out.
  static std::string GenerateJSON(const QuenzoTitleData& data);
};

}  // namespace Quenzo::ClientServerShared

namespace Quenzo {

// Holds the one current title data every reader uses. Offline it is the built-in copy:
// the local asset when one is given, else the record's defaults. The slot outlives the
// component: it is process-wide.
class TitleDataService : public engine::Component {
 public:
  // Unregisters here as well as in OnDestroy, which covers a component that is deleted without
  // OnDestroy being called.
  ~TitleDataService() override;
  // Registers, then takes the local asset's record.
  void Awake() override;
  // Only the registration ends; the slot keeps its record, so the static functions go on working.
  void OnDestroy() override;

  // Points the slot at the record of the local title-data asset the root configuration
  // names (that very record, not a copy). False, logged, when there is no such asset; the
  // slot then keeps what it holds.
  static bool TakeLocalTitleData();

  // Returns a reference to the slot itself, so it shows a later replacement too. Copy the shared
  // pointer to keep working on one record across a replacement, for example over several frames.
  static const std::shared_ptr<ClientServerShared::QuenzoTitleData>& QuenzoTitleData();
  // The slot holds this very record: a change through it is seen by every reader.
  static void SetQuenzoTitleData(std::shared_ptr<ClientServerShared::QuenzoTitleData> data);
  // Loads the local asset's JSON; a missing or broken file keeps the current record, logged.
  static bool LoadLocalTitleData(const std::string& path);

  // Asks the backend for its title data (all keys) and keeps the reply's map.
  engine::Routine FetchTitleData();
  // Takes the fetched record under "development" into the slot; a missing or unreadable
  // one keeps the current record, logged.
  engine::Routine ProcessTitleDataResult();

 private:
  // The last reply's texts by key. None until a reply with a data object has arrived; an empty map
  // means one arrived without texts, which ProcessTitleDataResult reports as a missing
  // "development" entry. It is kept after processing, so processing again parses the same text
  // into a new record.
  std::optional<std::map<std::string, std::string>> _rawData;
};

}  // namespace Quenzo

/*
 * Tests a store of named, typed records that is filled from a list of defaults and backed by
 * PlayerPrefs. On creation each default is taken in list order: a value already in the preferences
 * wins, otherwise the default is written there. Later sets go through to the preferences at once,
 * so both sides are checked after a change. Bad names, types or texts are logged and refused
 * rather than thrown. The store also registers itself as a service, and each test must end with
 * that registration removed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "foundation/DataStore.h"
#include "foundation/Service.h"

namespace fs = std::filesystem;

namespace Quenzo {
namespace {

using engine::LogLevel;
using engine::PlayerPrefs;
using ValueType = DataStoreData::ValueType;

// TearDown runs before the member h is destroyed, so the service registration is dropped while the
// harness and its objects still exist.
class DataStoreTest : public ::testing::Test {
 protected:
  void TearDown() override { Service<DataStore>::Unregister(nullptr, true); }

  // Tests that need particular records pass their own list here; CreateGameStore passes none and
  // so gets the list from GameDefaults.
  DataStore* Create(std::vector<DataStoreData> defaults) {
    return engine::GameObject::Create("DataStore")->AddComponent<DataStore>(std::move(defaults));
  }
  DataStore* CreateGameStore() { return engine::GameObject::Create("DataStore")->AddComponent<DataStore>(); }
  bool HasError(const std::string& line) { return h.log().Has(LogLevel::Error, line); }

  engine::Harness h;
};

// One record of each type. Defaults are written as text whatever their type, and the type decides
// how the text is read: "1" is the number 1 for level but true for vibration.
std::vector<DataStoreData> SmallDefaults() {
  return {{"level", "1", ValueType::Int},
          {"speed", "0.5", ValueType::Float},
          {"vibration", "1", ValueType::Bool},
          {"active_language", "en", ValueType::String}};
}

TEST_F(DataStoreTest, RegistersWhenCreatedAndUnregistersWhenDestroyed) {
  DataStore* store = CreateGameStore();
  EXPECT_EQ(Service<DataStore>::Get(), store);
  // The object is destroyed within this call, not at the end of a frame, so the next line can
  // already expect the service to be gone. The store pointer must not be used after it.
  engine::DestroyImmediate(&store->gameObject());
  EXPECT_FALSE(Service<DataStore>::Exists());
}

TEST_F(DataStoreTest, GameDefaultsHoldTheNineRecordsWithTheirTypes) {
  struct Expected {
    std::string_view name;
    ValueType type;
    std::string_view value;
  };
  const Expected expected[] = {
      {DataStore::cLevelKey, ValueType::Int, "1"},
      {DataStore::cFailsOnSectionKey, ValueType::Int, "0"},
      {DataStore::cSectionAttemptsKey, ValueType::Int, "0"},
      {DataStore::cTotalFailsKey, ValueType::Int, "0"},
      {DataStore::cFirstInstallDateTimeKey, ValueType::Int, "-1"},
      {DataStore::cConsecutiveDaysKey, ValueType::Int, "0"},
      {DataStore::cLastUnlockTimeKey, ValueType::Int, "-1"},
      {DataStore::cActiveLanguageKey, ValueType::String, "en"},
      {DataStore::cVibrationKey, ValueType::Bool, "1"},
  };
  const auto defaults = DataStore::GameDefaults();
  // Stops the test on a different count, since the loop below uses the same index for both lists.
  // The order of the defaults is therefore fixed as well.
  ASSERT_EQ(defaults.size(), std::size(expected));
  for (std::size_t i = 0; i < defaults.size(); ++i) {
    EXPECT_EQ(defaults[i].Name, expected[i].name);
    EXPECT_EQ(defaults[i].Type, expected[i].type) << defaults[i].Name;
    EXPECT_EQ(defaults[i].Value, expected[i].value) << defaults[i].Name;
  }
  // The names are spelled out because preferences are saved under them. Changing a constant would
  // leave a player's saved value under the old name, and the record would start again from its
  // default.
  EXPECT_EQ(std::string(DataStore::cFailsOnSectionKey), "failsonsection");
  EXPECT_EQ(std::string(DataStore::cSectionAttemptsKey), "section_attempts");
  EXPECT_EQ(std::string(DataStore::cTotalFailsKey), "total_fails");
  EXPECT_EQ(std::string(DataStore::cFirstInstallDateTimeKey), "firstinstalldatetime");
  EXPECT_EQ(std::string(DataStore::cConsecutiveDaysKey), "consecutivedays");
  EXPECT_EQ(std::string(DataStore::cLastUnlockTimeKey), "lastunlocktime");
}

TEST_F(DataStoreTest, FirstRunWritesEveryDefaultToThePreferencesStore) {
  DataStore* store = CreateGameStore();
  // The fallback 0 differs from the expected -1, so a key that was never written fails the check.
  EXPECT_EQ(PlayerPrefs::GetInt("firstinstalldatetime", 0), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("lastunlocktime", 0), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("vibration", 0), 1);
  EXPECT_EQ(PlayerPrefs::GetString("active_language"), "en");
  EXPECT_EQ(store->GetInt("level"), 1);
  EXPECT_TRUE(store->GetBool("vibration"));
  EXPECT_EQ(h.log().Count(LogLevel::Error), 0) << h.log().Dump();
}

TEST_F(DataStoreTest, TypedValuesRoundTripAndWriteThrough) {
  DataStore* store = Create(SmallDefaults());
  EXPECT_FLOAT_EQ(store->GetFloat("speed"), 0.5f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("speed", 0), 0.5f);

  store->SetInt("level", 42);
  EXPECT_EQ(store->GetInt("level"), 42);
  EXPECT_EQ(PlayerPrefs::GetInt("level", 0), 42);

  store->SetBool("vibration", false);
  EXPECT_FALSE(store->GetBool("vibration"));
  // Bools are stored as the ints 0 and 1. The fallback -5 tells a written 0 from a missing key.
  EXPECT_EQ(PlayerPrefs::GetInt("vibration", -5), 0);

  store->SetString("active_language", "de");
  EXPECT_EQ(store->GetString("active_language"), "de");
  EXPECT_EQ(PlayerPrefs::GetString("active_language"), "de");
  EXPECT_EQ(h.log().Count(LogLevel::Error), 0) << h.log().Dump();
}

TEST_F(DataStoreTest, StoredValuesWinOverDefaultsAfterARestart) {
  // The process id in the name keeps test processes that run at the same time from sharing one
  // file.
  const fs::path file = fs::temp_directory_path() / ("foundation_prefs_" + std::to_string(::getpid()) + ".json");
  fs::remove(file);
  PlayerPrefs::Open(file);
  CreateGameStore()->SetInt("level", 7);
  ASSERT_TRUE(PlayerPrefs::Save());
  // The first store's object is still alive, so its registration is taken away before a second
  // store is created.
  Service<DataStore>::Unregister(nullptr, true);

  // With the values in memory dropped, the 7 read below can come only from the saved file.
  PlayerPrefs::ResetInMemory();
  PlayerPrefs::Open(file);
  EXPECT_EQ(CreateGameStore()->GetInt("level"), 7);
  PlayerPrefs::ResetInMemory();
  fs::remove(file);
}

TEST_F(DataStoreTest, StoredTextsAreReadByTheirRecordType) {
  // These values must be in place before the store is created, because it reads the preferences
  // while loading its defaults.
  PlayerPrefs::SetInt("vibration", 2);
  PlayerPrefs::SetFloat("speed", 2.25f);
  PlayerPrefs::SetString("active_language", "fr");
  PlayerPrefs::SetString("level", "not a number");  // another type under an Int name reads as -1
  DataStore* store = Create(SmallDefaults());
  EXPECT_TRUE(store->GetBool("vibration"));
  EXPECT_FLOAT_EQ(store->GetFloat("speed"), 2.25f);
  EXPECT_EQ(store->GetString("active_language"), "fr");
  // The key exists, so the default 1 does not step in even though the stored text is no number.
  EXPECT_EQ(store->GetInt("level"), -1);
}

TEST_F(DataStoreTest, BoolIsTrueOnlyAbove0) {
  // The default for vibration is "1", so the false results for 0 and -1 also show that the stored
  // value was used.
  for (auto [stored, expected] : {std::pair{2, true}, {1, true}, {0, false}, {-1, false}}) {
    PlayerPrefs::SetInt("vibration", stored);
    DataStore* store = Create(SmallDefaults());
    EXPECT_EQ(store->GetBool("vibration"), expected) << stored;
    // Removes this round's store and its registration before the next round creates another.
    engine::DestroyImmediate(&store->gameObject());
  }
}

TEST_F(DataStoreTest, SettingWithTheWrongTypeLogsAndChangesNothing) {
  DataStore* store = CreateGameStore();
  store->SetInt("vibration", 0);
  // In this message the quoted type is the record's own and the last one belongs to the setter
  // that was called.
  EXPECT_TRUE(HasError("Trying to update record 'vibration' of type 'Bool', on a record of type Int"))
      << h.log().Dump();
  EXPECT_TRUE(store->GetBool("vibration"));
  EXPECT_EQ(PlayerPrefs::GetInt("vibration", -5), 1);

  store->SetInt("active_language", 3);
  EXPECT_TRUE(HasError("Trying to update record 'active_language' of type 'String', on a record of type Int"));
  store->SetString("level", "9");
  EXPECT_TRUE(HasError("Trying to update record 'level' of type 'Int', on a record of type String"));
  EXPECT_EQ(store->GetInt("level"), 1);
}

// Setters never add records; a name exists only if the defaults list brought it in.
TEST_F(DataStoreTest, SettingAnUnknownRecordLogsAndStoresNothing) {
  DataStore* store = CreateGameStore();
  store->SetInt("coins", 5);
  EXPECT_TRUE(HasError(
      "Datastore does not contain a record for coins, cannot set data. Make sure you add records to the defaults "
      "list first!"))
      << h.log().Dump();
  EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
}

TEST_F(DataStoreTest, GettersFallBackOnMissingOrMistypedRecords) {
  DataStore* store = Create(SmallDefaults());
  // -1 and false can also be real values, so for ints, floats and bools the logged error is what
  // marks a failed read. Strings give nullopt, which no stored text can equal.
  EXPECT_EQ(store->GetInt("coins"), -1);
  EXPECT_TRUE(HasError("Trying to get an data from key 'coins' but it can not be found in the datastore"));
  EXPECT_FLOAT_EQ(store->GetFloat("coins"), -1.0f);
  EXPECT_FALSE(store->GetBool("coins"));
  EXPECT_EQ(store->GetString("coins"), std::nullopt);

  EXPECT_EQ(store->GetInt("active_language"), -1);
  EXPECT_TRUE(
      HasError("Trying to get Int 'active_language' from datastore but the type for active_language is a String"))
      << h.log().Dump();
  EXPECT_FLOAT_EQ(store->GetFloat("level"), -1.0f);
  EXPECT_TRUE(HasError("Trying to get Float 'level' from datastore but the type for level is a Int"));
  EXPECT_FALSE(store->GetBool("level"));
  EXPECT_TRUE(HasError("Trying to get Bool 'level' from datastore but the type for level is a Int"));
  EXPECT_EQ(store->GetString("vibration"), std::nullopt);
  EXPECT_TRUE(HasError("Trying to get String 'vibration' from datastore but the type for vibration is a Bool"));
}

TEST_F(DataStoreTest, EmptyDefaultStopsTheLoadThere) {
  // Loading runs in list order and is not rolled back: a and b stay usable, while c and everything
  // after it are absent from both the store and the preferences.
  DataStore* store = Create(
      {{"a", "1", ValueType::Int}, {"b", "2", ValueType::Int}, {"c", "", ValueType::Int}, {"d", "4", ValueType::Int}});
  EXPECT_TRUE(HasError("No default value set for 'c', aborting")) << h.log().Dump();
  EXPECT_EQ(store->GetInt("a"), 1);
  EXPECT_EQ(store->GetInt("b"), 2);
  // Clearing the log makes sure that the error checked below comes from the read of d and not from
  // the load.
  h.log().Clear();
  EXPECT_EQ(store->GetInt("d"), -1);
  EXPECT_TRUE(HasError("Trying to get an data from key 'd' but it can not be found in the datastore"));
  EXPECT_FALSE(PlayerPrefs::HasKey("c"));
  EXPECT_FALSE(PlayerPrefs::HasKey("d"));
}

TEST_F(DataStoreTest, DuplicateNameStopsTheLoad) {
  // The first "a" keeps its value 1, and b is never reached. An invalid text, in contrast, costs
  // only its own record.
  DataStore* store = Create({{"a", "1", ValueType::Int}, {"a", "5", ValueType::Int}, {"b", "2", ValueType::Int}});
  EXPECT_TRUE(HasError("[DataStore] The defaults list names 'a' twice, aborting")) << h.log().Dump();
  EXPECT_EQ(store->GetInt("a"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

// What the running game reads must be what a restart reads: the preferences store cannot
// hold a name or text that is not UTF-8, so the store refuses it before keeping it.
TEST_F(DataStoreTest, NamesAndTextsThatAreNotUtf8AreRefusedAtTheSet) {
  // The byte 0xFF never occurs in UTF-8.
  const std::string broken = "lang\xff";
  // The second record has a bad name and the third a bad value: 0xC3 opens a two-byte character
  // whose second byte is missing.
  DataStore* store = Create({{"level", "1", ValueType::Int},
                             {broken, "x", ValueType::String},
                             {"bad_value", "caf\xc3", ValueType::String},
                             {"active_language", "en", ValueType::String}});
  EXPECT_TRUE(HasError("[DataStore] The defaults list holds a record whose name or value is not UTF-8; it is left out"))
      << h.log().Dump();
  // One error for each refused record.
  EXPECT_EQ(h.log().Count(LogLevel::Error), 2) << h.log().Dump();
  // The records after the refused ones still load.
  EXPECT_EQ(store->GetString("active_language"), "en");
  EXPECT_EQ(store->GetString(broken), std::nullopt);
  EXPECT_EQ(store->GetString("bad_value"), std::nullopt);

  h.log().Clear();
  // C0 80 is an overlong form of the zero character, which UTF-8 forbids although the bytes look
  // like a valid pair.
  store->SetString("active_language", "de\xc0\x80");
  EXPECT_TRUE(
      HasError("[DataStore] Refused a text for 'active_language' that is not UTF-8; the record keeps its value"))
      << h.log().Dump();
  EXPECT_EQ(store->GetString("active_language"), "en");
  EXPECT_EQ(PlayerPrefs::GetString("active_language"), "en");
  // The literal is split because a hex escape takes in every hex digit that follows: without the
  // break, the "a" of "ais" would become part of \xa7.
  store->SetString("active_language",
                   "fran\xc3\xa7"
                   "ais");
  EXPECT_EQ(store->GetString("active_language"),
            "fran\xc3\xa7"
            "ais");
  EXPECT_EQ(PlayerPrefs::GetString("active_language"),
            "fran\xc3\xa7"
            "ais");
}

TEST_F(DataStoreTest, ResetStringToDefaultRestoresTheAuthoredText) {
  DataStore* store = CreateGameStore();
  store->SetString("active_language", "es");
  // The call returns the restored text and also writes it to the record and the preferences.
  EXPECT_EQ(store->ResetStringToDefault("active_language"), "en");
  EXPECT_EQ(store->GetString("active_language"), "en");
  EXPECT_EQ(PlayerPrefs::GetString("active_language"), "en");
}

TEST_F(DataStoreTest, ResetDataWipesThePreferencesAndReloadsDefaults) {
  // This key belongs to no record, so its absence after the reset shows that the whole preferences
  // store is wiped, not just the store's own names.
  PlayerPrefs::SetString("unrelated", "x");
  DataStore* store = CreateGameStore();
  store->SetInt("level", 30);
  store->ResetData();
  EXPECT_FALSE(PlayerPrefs::HasKey("unrelated"));
  EXPECT_EQ(store->GetInt("level"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("level", 0), 1);
}

}  // namespace
}  // namespace Quenzo

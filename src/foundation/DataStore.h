#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/DataStoreData.h"

namespace Quenzo {

// Small persistent store of named, typed values on the engine's preferences store. A value
// is read or written only under a name in the defaults list and with its declared type;
// every change goes to the preferences store at once. A service: registers and loads when
// created, so it is ready for every component created after it.
class DataStore : public engine::Component {
 public:
  static constexpr std::string_view cLevelKey = "level";
  static constexpr std::string_view cFailsOnSectionKey = "failsonsection";
  static constexpr std::string_view cSectionAttemptsKey = "section_attempts";
  static constexpr std::string_view cTotalFailsKey = "total_fails";
  static constexpr std::string_view cFirstInstallDateTimeKey = "firstinstalldatetime";  // unix seconds, -1 unset
  static constexpr std::string_view cConsecutiveDaysKey = "consecutivedays";
  static constexpr std::string_view cLastUnlockTimeKey = "lastunlocktime";  // unix seconds, -1 none
  static constexpr std::string_view cActiveLanguageKey = "active_language";
  static constexpr std::string_view cVibrationKey = "vibration";

  // With the game's own defaults list (GameDefaults).
  DataStore();
  // With an authored defaults list, in load order; names unique, values non-empty.
  explicit DataStore(std::vector<DataStoreData> defaultData);

  // The nine records the game expects.
  static std::vector<DataStoreData> GameDefaults();

  ~DataStore() override;
  void Awake() override;
  void OnDestroy() override;

  // Fallbacks when the record is missing or of another type: -1, -1, false, none.
  int GetInt(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  bool GetBool(std::string_view name) const;
  std::optional<std::string> GetString(std::string_view name) const;

  void SetInt(std::string_view key, int value);
  void SetBool(std::string_view key, bool value);
  void SetString(std::string_view key, std::string_view value);

  // Puts the String record back to its default text (empty when no default has that name)
  // and returns that text.
  std::string ResetStringToDefault(std::string_view key);
  // Developer tool only: wipes the WHOLE preferences store, save records included, then
  // loads the defaults again.
  void ResetData();

 private:
  void LoadData();
  const DataStoreData* Find(std::string_view name, DataStoreData::ValueType requested) const;
  void Set(std::string_view key, DataStoreData::ValueType type, std::string value);
  static void Write(const DataStoreData& record);

  std::vector<DataStoreData> _defaultData;
  std::map<std::string, DataStoreData, std::less<>> _data;
};

}  // namespace Quenzo

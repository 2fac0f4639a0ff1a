/*
 * Keeps typed records in memory as text and mirrors them to the preferences store. Awake registers
 * the service and then loads: for each default, a value already in the preferences wins, otherwise
 * the default is written there. Getters read only the in-memory map, through Find, which checks
 * name and type; setters go through Set, which checks the same, updates the map and calls Write.
 * The defaults list thus decides which names exist, and it is kept for later resets.
 */
#include "foundation/DataStore.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/Service.h"

namespace Quenzo {

namespace {

using ValueType = DataStoreData::ValueType;

// Accepts only a text that is an integer from end to end and fits an int; an empty text, "12a" or
// " 12" gives none.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> ParseFloat(std::string_view text) {
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Shortest text that reads back as the same float ("-1", "0.25").
std::string FloatText(float value) { return fmt::format("{}", value); }

// Int and Bool records both count as whole numbers here, since a Bool is held as "1" or "0".
void LogNotANumber(const DataStoreData& record) {
  engine::Log::Error(fmt::format("[DataStore] Record '{0}' holds '{1}', which is not a {2}", record.Name, record.Value,
                                 record.Type == ValueType::Float ? "number" : "whole number"));
}

}  // namespace

DataStore::DataStore() : DataStore(GameDefaults()) {}

DataStore::DataStore(std::vector<DataStoreData> defaultData) : _defaultData(std::move(defaultData)) {}

std::vector<DataStoreData> DataStore::GameDefaults() {
  auto record = [](std::string_view name, std::string value, ValueType type) {
    return DataStoreData{std::string(name), std::move(value), type};
  };
  return {
      record(cLevelKey, "1", ValueType::Int),
      record(cFailsOnSectionKey, "0", ValueType::Int),
      record(cSectionAttemptsKey, "0", ValueType::Int),
      record(cTotalFailsKey, "0", ValueType::Int),
      record(cFirstInstallDateTimeKey, "-1", ValueType::Int),
      record(cConsecutiveDaysKey, "0", ValueType::Int),
      record(cLastUnlockTimeKey, "-1", ValueType::Int),
      record(cActiveLanguageKey, "en", ValueType::String),
      record(cVibrationKey, "1", ValueType::Bool),
  };
}

void DataStore::Awake() {
  Service<DataStore>::Register(this, false);
  LoadData();
}

// Inside a destructor this call resolves to DataStore's own OnDestroy, even if a derived class
// overrides it.
DataStore::~DataStore() { OnDestroy(); }

// Only its own slot: a store that goes while another took over leaves that one reachable.
void DataStore::OnDestroy() { Service<DataStore>::Unregister(this); }

// Expects _data to be empty, because a name already in it counts as a duplicate and ends the load.
// Ending early keeps the records loaded so far and leaves out the rest, so getters for those later
// names give their fallbacks.
void DataStore::LoadData() {
  for (const DataStoreData& defaults : _defaultData) {
    DataStoreData record = defaults;
    if (record.Value.empty()) {
      engine::Log::Error(fmt::format("No default value set for '{0}', aborting", record.Name));
      return;
    }
    // The preferences store refuses what is not UTF-8; a record it cannot hold would read
    // back while the game runs and be gone after a restart.
    if (!engine::IsValidUtf8(record.Name) || !engine::IsValidUtf8(record.Value)) {
      engine::Log::Error(
          "[DataStore] The defaults list holds a record whose name or value is not UTF-8; it is left out");
      continue;
    }
    if (_data.contains(record.Name)) {
      engine::Log::Error(fmt::format("[DataStore] The defaults list names '{0}' twice, aborting", record.Name));
      return;
    }
    // A stored value replaces the default, so editing a default does not reach a player whose
    // preferences already hold that key.
    if (engine::PlayerPrefs::HasKey(record.Name)) {
      switch (record.Type) {
        case ValueType::Int:
        case ValueType::Bool:
          record.Value = std::to_string(engine::PlayerPrefs::GetInt(record.Name, -1));
          break;
        case ValueType::Float:
          record.Value = FloatText(engine::PlayerPrefs::GetFloat(record.Name, -1.0f));
          break;
        case ValueType::String:
          record.Value = engine::PlayerPrefs::GetString(record.Name);
          break;
      }
      // The map's pair copies the name into its key before the record is moved into its value, so
      // both can come from the same record.
      _data.emplace(record.Name, std::move(record));
    } else {
      // Storing the default at once means that the next start finds the key and takes the branch
      // above.
      Write(_data.emplace(record.Name, std::move(record)).first->second);
    }
  }
}

// Turns the record's text back into the type the preferences store holds. A text that does not
// parse is logged and leaves the stored value as it was.
void DataStore::Write(const DataStoreData& record) {
  switch (record.Type) {
    case ValueType::Int:
    case ValueType::Bool:
      if (auto value = ParseInt(record.Value))
        engine::PlayerPrefs::SetInt(record.Name, *value);
      else
        LogNotANumber(record);
      break;
    case ValueType::Float:
      if (auto value = ParseFloat(record.Value))
        engine::PlayerPrefs::SetFloat(record.Name, *value);
      else
        LogNotANumber(record);
      break;
    case ValueType::String:
      engine::PlayerPrefs::SetString(record.Name, record.Value);
      break;
  }
}

// The pointer refers into _data, so it is good only until ResetData clears the map. An unknown
// name and a wrong type are logged separately, and both give null.
const DataStoreData* DataStore::Find(std::string_view name, ValueType requested) const {
  auto it = _data.find(name);
  if (it == _data.end()) {
    engine::Log::Error(
        fmt::format("Trying to get an data from key '{0}' but it can not be found in the datastore", name));
    return nullptr;
  }
  if (it->second.Type != requested) {
    engine::Log::Error(fmt::format("Trying to get {0} '{1}' from datastore but the type for {1} is a {2}",
                                   ToString(requested), name, ToString(it->second.Type)));
    return nullptr;
  }
  return &it->second;
}

int DataStore::GetInt(std::string_view name) const {
  const DataStoreData* record = Find(name, ValueType::Int);
  // A caller cannot tell this fallback from a stored -1, which is also the "unset" value of the
  // two time records.
  if (!record) return -1;
  if (auto value = ParseInt(record->Value)) return *value;
  LogNotANumber(*record);
  return -1;
}

float DataStore::GetFloat(std::string_view name) const {
  const DataStoreData* record = Find(name, ValueType::Float);
  if (!record) return -1.0f;
  if (auto value = ParseFloat(record->Value)) return *value;
  LogNotANumber(*record);
  return -1.0f;
}

bool DataStore::GetBool(std::string_view name) const {
  const DataStoreData* record = Find(name, ValueType::Bool);
  if (!record) return false;
  // Any positive number is true; 0 and negatives, including the -1 that LoadData uses as its read
  // fallback, are false.
  if (auto value = ParseInt(record->Value)) return *value > 0;
  LogNotANumber(*record);
  return false;
}

std::optional<std::string> DataStore::GetString(std::string_view name) const {
  const DataStoreData* record = Find(name, ValueType::String);
  if (!record) return std::nullopt;
  return record->Value;
}

// Never creates a record: the name must have come from the defaults list, and the type must match
// the one declared there.
void DataStore::Set(std::string_view key, ValueType type, std::string value) {
  auto it = _data.find(key);
  if (it == _data.end()) {
    engine::Log::Error(fmt::format(
        "Datastore does not contain a record for {0}, cannot set data. Make sure you add records to the defaults "
        "list first!",
        key));
    return;
  }
  if (it->second.Type != type) {
    engine::Log::Error(fmt::format("Trying to update record '{0}' of type '{1}', on a record of type {2}", key,
                                   ToString(it->second.Type), ToString(type)));
    return;
  }
  // Checked before the assignment, so a refused text changes neither the map nor the preferences.
  if (!engine::IsValidUtf8(value)) {
    engine::Log::Error(
        fmt::format("[DataStore] Refused a text for '{0}' that is not UTF-8; the record keeps its value", key));
    return;
  }
  it->second.Value = std::move(value);
  Write(it->second);
}

void DataStore::SetInt(std::string_view key, int value) { Set(key, ValueType::Int, std::to_string(value)); }

void DataStore::SetBool(std::string_view key, bool value) { Set(key, ValueType::Bool, value ? "1" : "0"); }

void DataStore::SetString(std::string_view key, std::string_view value) {
  Set(key, ValueType::String, std::string(value));
}

// Looks in the defaults list, not in the loaded records. The text found is returned even when Set
// refuses it, for instance because the key belongs to a record that is not a String.
std::string DataStore::ResetStringToDefault(std::string_view key) {
  std::string value;
  for (const DataStoreData& defaults : _defaultData)
    if (defaults.Name == key) {
      value = defaults.Value;
      break;
    }
  SetString(key, value);
  return value;
}

void DataStore::ResetData() {
  // Both must be emptied before loading: leftover preferences would win over the defaults, and
  // leftover records would stop the load at its first name as a duplicate.
  engine::PlayerPrefs::DeleteAll();
  _data.clear();
  LoadData();
}

}  // namespace Quenzo

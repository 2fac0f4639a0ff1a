/*
 * Turns the object lists of a level section into JSON and back, and merges a generated record with
 * a saved one. The lists named in Members() go through the generic record reader and writer. Lists
 * of other registered kinds are held as raw JSON in OtherKinds and are added or picked out around
 * that step. FromJson reads with shared settings whose error handler logs bad input, so one wrong
 * value does not cost the whole record.
 */
#include "level/sections/SpawnableObjectsData.h"

#include <cmath>

#include "config/ResourceConfig.h"
#include "engine/core/Log.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelRecordJson.h"
#include "level/sections/ObjectRecordJson.h"

namespace Quenzo {

namespace ObjectRecords {

// Points into the entries, so a write through the result changes the map; Set relies on this. Null
// when the key is absent.
int* CountMap::Find(const std::string& key) {
  for (auto& [k, v] : entries)
    if (k == key) return &v;
  return nullptr;
}

const int* CountMap::Find(const std::string& key) const {
  for (const auto& [k, v] : entries)
    if (k == key) return &v;
  return nullptr;
}

// The first value wins: after TryAdd("a", 1), TryAdd("a", 2) returns false and leaves 1, where Set
// would make it 2.
bool CountMap::TryAdd(const std::string& key, int value) {
  if (Find(key)) return false;
  entries.emplace_back(key, value);
  return true;
}

void CountMap::Set(const std::string& key, int value) {
  if (int* v = Find(key))
    *v = value;
  else
    entries.emplace_back(key, value);
}

const nlohmann::ordered_json* KindLists::Find(const std::string& name) const {
  for (const auto& [key, list] : lists)
    if (key == name) return &*list;
  return nullptr;
}

// A known name keeps its place in the order and only its list is swapped; a new name goes to the
// end.
void KindLists::Set(const std::string& name, nlohmann::ordered_json list) {
  for (auto& [key, kept] : lists)
    if (key == name) {
      kept = std::move(list);
      return;
    }
  lists.emplace_back(name, std::move(list));
}

const ClientServerShared::JsonSerializerSettings& Settings() {
  static const ClientServerShared::JsonSerializerSettings settings = [] {
    ClientServerShared::JsonSerializerSettings s;
    s.Format = ClientServerShared::Formatting::Indented;
    s.EnumsAsNames = true;
    s.SkipBadListEntries = true;
    s.Error = [](std::string_view path, std::string_view message) {
      // "GateData" or "GroundProjectiles[1]" or "GroundProjectiles[0].ProjectileLevel".
      const std::string where(path);
      const auto dot = where.rfind('.');
      const std::string leaf = dot == std::string::npos ? where : where.substr(dot + 1);
      if (!leaf.empty() && leaf.back() == ']') {
        const auto open = leaf.rfind('[');
        // Cut from the full path, not the leaf, so a nested list keeps its parents:
        // "GateData[0].RemainingQuestsForUnlock[2]" gives the list
        // "GateData[0].RemainingQuestsForUnlock" and entry 2.
        const std::string list = where.substr(0, where.size() - (leaf.size() - open));
        engine::Log::Error("[SpawnableObjectsData] '" + list + "' entry " +
                           leaf.substr(open + 1, leaf.size() - open - 2) + " " + std::string(message));
        return;
      }
      engine::Log::Error("[SpawnableObjectsData] '" + leaf + "' has the wrong form (" + std::string(message) +
                         (where == leaf ? std::string() : ", at " + where) + "); the default is kept");
    };
    return s;
  }();
  return settings;
}

}  // namespace ObjectRecords

std::vector<std::string> SpawnableObjectsData::SaveOverwritableFields() {
  return ObjectRecords::SaveOverwritableFieldsOf<SpawnableObjectsData>();
}

SpawnableObjectsData SpawnableObjectsData::MergeSnapshot(const SpawnableObjectsData& generated,
                                                         const SpawnableObjectsData& saved) {
  // The records are plain values: a copy shares nothing with either side.
  SpawnableObjectsData merged = generated;
  // With 3 GroundProjectiles and 2 PlayerStarts generated, and 1 and 5 saved, the result has the 1
  // saved projectile and the 2 generated starts, since only the first list is marked.
  Members().ForEach([&](const auto& m) {
    if (m.Has(MemberFlag::SaveOverwritable)) m.Set(merged, m.Get(saved));
  });
  // OtherKinds is not in Members(), so the loop passes it by. It is replaced whole: a kind found
  // only in `generated` is dropped.
  merged.OtherKinds = saved.OtherKinds;
  return merged;
}

namespace {

bool IsOwnList(const std::string& name) {
  bool own = false;
  SpawnableObjectsData::Members().ForEach([&](const auto& m) { own = own || m.name == name; });
  return own;
}

bool HasOtherKinds(const SpawnableObjectsData& d) {
  for (const auto& [name, list] : d.OtherKinds.lists)
    if (!list->empty()) return true;
  return false;
}

// The lists of the other registered kinds the text holds; a list of the wrong form is
// logged and left out.
void ReadOtherKinds(const nlohmann::ordered_json& j, SpawnableObjectsData& d) {
  if (!j.is_object()) return;
  for (const auto& [key, value] : j.items()) {
    // Own lists are read through the member table; a name no kind is registered under is skipped
    // without a log line.
    if (IsOwnList(key) || !PlacedObjectKinds::Kinds().Contains(key)) continue;
    if (!value.is_array()) {
      engine::Log::Error("[SpawnableObjectsData] '" + key + "' is not a list; it is left out");
      continue;
    }
    d.OtherKinds.Set(key, value);
  }
}

}  // namespace

nlohmann::ordered_json SpawnableObjectsData::ToJsonValue() const {
  nlohmann::ordered_json j = ObjectRecords::ToJsonValue(*this);
  for (const auto& [name, list] : OtherKinds.lists)
    if (!list->empty()) j[name] = *list;
  return j;
}

SpawnableObjectsData SpawnableObjectsData::FromJsonValue(const nlohmann::ordered_json& j) {
  SpawnableObjectsData d = ObjectRecords::FromJsonValue<SpawnableObjectsData>(j);
  ReadOtherKinds(j, d);
  return d;
}

HeldJson SpawnableObjectsData::ToHeldJson() const { return HeldJson(ToJsonValue()); }

std::string SpawnableObjectsData::ToJson() const {
  // Serialize works from the member table, which lacks OtherKinds, so a record with such lists is
  // built as a value first.
  if (HasOtherKinds(*this)) return LevelRecordJson::Write(ToJsonValue());
  return ClientServerShared::RecordJson::Serialize(*this, ObjectRecords::Settings());
}

std::shared_ptr<SpawnableObjectsData> SpawnableObjectsData::FromJson(const std::string& json) {
  // Empty text gives null without a log line.
  if (json.empty()) return nullptr;
  nlohmann::ordered_json j;
  try {
    j = ClientServerShared::detail::Parse(json);
  } catch (const ClientServerShared::JsonReadError& e) {
    engine::Log::Error(std::string("[SpawnableObjectsData] Could not read the record: ") + e.what());
    return nullptr;
  }
  // Text such as "[]" or "3" parses but holds no named lists.
  if (!j.is_object()) {
    engine::Log::Error("[SpawnableObjectsData] Could not read the record: the text is not a record");
    return nullptr;
  }
  auto record = std::make_shared<SpawnableObjectsData>();
  ClientServerShared::detail::ReadContext ctx{ObjectRecords::Settings(), {}, true};
  ClientServerShared::detail::ReadValue(j, *record, ctx);
  ReadOtherKinds(j, *record);
  return record;
}

}  // namespace Quenzo

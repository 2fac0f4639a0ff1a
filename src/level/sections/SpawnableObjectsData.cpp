#include "level/sections/SpawnableObjectsData.h"

#include <cmath>

#include "config/ResourceConfig.h"
#include "engine/core/Log.h"
#include "level/sections/ObjectRecordJson.h"

namespace Quenzo {

namespace ObjectRecords {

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

const Names& EnumNames(TeleportGateTeleportType) {
  static const Names names{{0, "Level"}, {1, "Overworld"}, {2, "Checkpoint"}};
  return names;
}
const Names& EnumNames(TeleportGateProgressionType) {
  static const Names names{{0, "None"}, {1, "LevelStart"}, {2, "LevelEnd"}, {3, "Checkpoint"}};
  return names;
}
const Names& EnumNames(RewardTier) {
  static const Names names{{0, "Bad"}, {1, "Mid"}, {2, "Great"}, {3, "Best"}};
  return names;
}
const Names& EnumNames(EnemyPlaceholderType) {
  static const Names names{{0, "None"}, {1, "Ground"}, {2, "BrickLike"}, {3, "Ranged"}};
  return names;
}
const Names& EnumNames(EnemyPlaceholderSize) {
  static const Names names{{0, "Small"}, {1, "Regular"}, {2, "Large"}};
  return names;
}
const Names& EnumNames(ItemTier) {
  static const Names names{{0, "Common"}, {1, "Uncommon"}, {2, "Rare"}, {3, "Legendary"}, {4, "Epic"}};
  return names;
}
const Names& EnumNames(PlaceholderType) {
  static const Names names{{0, "None"}, {1, "Projectile"}, {2, "Area2x2"}, {3, "Area3x3"}, {4, "Area4x4"}};
  return names;
}

Json WriteValue(bool v) { return v; }
Json WriteValue(int v) { return v; }
Json WriteValue(float v) { return LevelRecordJson::Float(v); }
Json WriteValue(const std::string& v) { return v; }
Json WriteValue(engine::Vector2 v) {
  Json j = Json::object();
  j["x"] = LevelRecordJson::Float(v.x);
  j["y"] = LevelRecordJson::Float(v.y);
  return j;
}
Json WriteValue(engine::Vector3 v) { return LevelRecordJson::Vector3(v); }
Json WriteValue(engine::Quaternion q) {
  Json j = Json::object();
  j["x"] = LevelRecordJson::Float(q.x);
  j["y"] = LevelRecordJson::Float(q.y);
  j["z"] = LevelRecordJson::Float(q.z);
  j["w"] = LevelRecordJson::Float(q.w);
  // A zero quaternion has no angles; writing them as NaN would make the text unreadable.
  const bool zero = q.x == 0 && q.y == 0 && q.z == 0 && q.w == 0;
  engine::Vector3 e = zero ? engine::Vector3() : q.EulerAngles();
  e = {e.x + 0.0f, e.y + 0.0f, e.z + 0.0f};  // no negative zero
  j["eulerAngles"] = LevelRecordJson::Vector3(e);
  return j;
}
Json WriteValue(engine::Color c) {
  Json j = Json::object();
  j["r"] = LevelRecordJson::Float(c.r);
  j["g"] = LevelRecordJson::Float(c.g);
  j["b"] = LevelRecordJson::Float(c.b);
  j["a"] = LevelRecordJson::Float(c.a);
  return j;
}
Json WriteValue(const std::pair<std::string, int>& p) {
  Json j = Json::object();
  j["Item1"] = p.first;
  j["Item2"] = p.second;
  return j;
}
Json WriteValue(const CountMap& m) {
  Json j = Json::object();
  for (const auto& [k, v] : m.entries) j[k] = v;
  return j;
}
Json WriteValue(const ResourceQuantityData& r) { return Json(r); }

namespace {

using LevelRecordJson::ToFloat;
using LevelRecordJson::ToInt;

bool Member(const Json& j, const char* key, float& out) {
  auto it = j.find(key);
  return it == j.end() || ToFloat(*it, out);
}

}  // namespace

bool ReadValue(const Json& j, bool& out, const std::string&) {
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}
bool ReadValue(const Json& j, int& out, const std::string&) { return ToInt(j, out); }
bool ReadValue(const Json& j, float& out, const std::string&) { return ToFloat(j, out); }
bool ReadValue(const Json& j, std::string& out, const std::string&) {
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}
bool ReadValue(const Json& j, engine::Vector2& out, const std::string&) {
  engine::Vector2 v = out;
  if (!j.is_object() || !Member(j, "x", v.x) || !Member(j, "y", v.y)) return false;
  out = v;
  return true;
}
bool ReadValue(const Json& j, engine::Vector3& out, const std::string&) {
  engine::Vector3 v = out;
  if (!j.is_object() || !Member(j, "x", v.x) || !Member(j, "y", v.y) || !Member(j, "z", v.z)) return false;
  out = v;
  return true;
}
bool ReadValue(const Json& j, engine::Quaternion& out, const std::string&) {
  engine::Quaternion q = out;
  if (!j.is_object() || !Member(j, "x", q.x) || !Member(j, "y", q.y) || !Member(j, "z", q.z) || !Member(j, "w", q.w))
    return false;
  // The components are the rotation; the angles beside them only stand in when they are missing,
  // so a stored rotation reads back bit for bit.
  const bool hasComponents = j.contains("x") || j.contains("y") || j.contains("z") || j.contains("w");
  if (!hasComponents) {
    if (auto it = j.find("eulerAngles"); it != j.end()) {
      engine::Vector3 e;
      if (!ReadValue(*it, e, "")) return false;
      q = engine::Quaternion::Euler(e);
    }
  }
  out = q;
  return true;
}
bool ReadValue(const Json& j, engine::Color& out, const std::string&) {
  engine::Color c = out;
  if (!j.is_object() || !Member(j, "r", c.r) || !Member(j, "g", c.g) || !Member(j, "b", c.b) || !Member(j, "a", c.a))
    return false;
  out = c;
  return true;
}
bool ReadValue(const Json& j, std::pair<std::string, int>& out, const std::string&) {
  if (!j.is_object()) return false;
  auto p = out;
  if (auto it = j.find("Item1"); it != j.end()) {
    if (it->is_null())
      p.first.clear();
    else if (!it->is_string())
      return false;
    else
      p.first = it->get<std::string>();
  }
  if (auto it = j.find("Item2"); it != j.end() && !ToInt(*it, p.second)) return false;
  out = p;
  return true;
}
bool ReadValue(const Json& j, CountMap& out, const std::string&) {
  if (!j.is_object()) return false;
  CountMap m;
  for (auto it = j.begin(); it != j.end(); ++it) {
    int v = 0;
    if (!ToInt(it.value(), v)) return false;
    m.Set(it.key(), v);
  }
  out = std::move(m);
  return true;
}
bool ReadValue(const Json& j, ResourceQuantityData& out, const std::string&) {
  if (!j.is_object()) return false;
  out = j.get<ResourceQuantityData>();
  return true;
}

bool ReadEnum(const Json& j, int& out, const Names& names) {
  if (ToInt(j, out)) return true;
  if (!j.is_string()) return false;
  const auto text = j.get<std::string>();
  for (const auto& [v, n] : names)
    if (text == n) {
      out = v;
      return true;
    }
  return false;
}

void LogFault(const std::string& where, const char* key, const std::string& what) {
  engine::Log::Error("[" + where + "] " + (key && *key ? std::string("'") + key + "' " : std::string()) + what +
                     (key && *key ? "; the default is kept" : ""));
}

}  // namespace ObjectRecords

std::vector<std::string> SpawnableObjectsData::SaveOverwritableFields() {
  return ObjectRecords::SaveOverwritableFieldsOf<SpawnableObjectsData>();
}

SpawnableObjectsData SpawnableObjectsData::MergeSnapshot(const SpawnableObjectsData& generated,
                                                         const SpawnableObjectsData& saved) {
  // The records are plain values: a copy shares nothing with either side.
  SpawnableObjectsData merged = generated;
  const SpawnableObjectsData& copy = saved;
  std::apply(
      [&](const auto&... field) {
        ((field.saveOverwritable ? (void)(merged.*(field.member) = copy.*(field.member)) : void()), ...);
      },
      Fields());
  return merged;
}

nlohmann::ordered_json SpawnableObjectsData::ToJsonValue() const { return ObjectRecords::WriteRecord(*this); }

SpawnableObjectsData SpawnableObjectsData::FromJsonValue(const nlohmann::ordered_json& j) {
  return ObjectRecords::FromJsonValue<SpawnableObjectsData>(j, "SpawnableObjectsData");
}

std::string SpawnableObjectsData::ToJson() const { return LevelRecordJson::Write(ToJsonValue()); }

std::shared_ptr<SpawnableObjectsData> SpawnableObjectsData::FromJson(const std::string& json) {
  nlohmann::ordered_json j;
  if (!LevelRecordJson::ParseRecord(json, "SpawnableObjectsData", j)) return nullptr;
  return std::make_shared<SpawnableObjectsData>(FromJsonValue(j));
}

}  // namespace Quenzo

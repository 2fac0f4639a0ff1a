#pragma once
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "level/sections/LevelRecordJson.h"
#include "level/sections/SpawnableObjectsData.h"

// The written form of the object records, from their field tables: keys in field order,
// nulls written, enumerations by name, the engine value types as the level records write them.
namespace Quenzo::ObjectRecords {

using Json = nlohmann::ordered_json;
using Names = std::vector<std::pair<int, const char*>>;

const Names& EnumNames(TeleportGateTeleportType);
const Names& EnumNames(TeleportGateProgressionType);
const Names& EnumNames(RewardTier);
const Names& EnumNames(EnemyPlaceholderType);
const Names& EnumNames(EnemyPlaceholderSize);
const Names& EnumNames(ItemTier);
const Names& EnumNames(PlaceholderType);

template <class T>
concept Record = requires {
  T::Fields();
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

Json WriteValue(bool v);
Json WriteValue(int v);
Json WriteValue(float v);
Json WriteValue(const std::string& v);
Json WriteValue(engine::Vector2 v);
Json WriteValue(engine::Vector3 v);
Json WriteValue(engine::Quaternion q);
Json WriteValue(engine::Color c);
Json WriteValue(const std::pair<std::string, int>& p);
Json WriteValue(const CountMap& m);
Json WriteValue(const ResourceQuantityData& r);

template <class T>
Json WriteValue(const T& v);

template <Record R>
Json WriteRecord(const R& record) {
  Json j = Json::object();
  std::apply([&](const auto&... field) { ((j[field.name] = WriteValue(record.*(field.member))), ...); }, R::Fields());
  return j;
}

template <class T>
Json WriteValue(const T& v) {
  if constexpr (std::is_enum_v<T>) {
    return LevelRecordJson::EnumValue(static_cast<int>(v), EnumNames(T{}), false);
  } else if constexpr (IsOptional<T>::value) {
    return v ? WriteValue(*v) : Json(nullptr);
  } else if constexpr (IsVector<T>::value) {
    Json list = Json::array();
    for (const auto& e : v) list.push_back(WriteValue(e));
    return list;
  } else {
    static_assert(Record<T>, "no written form for this type");
    return WriteRecord(v);
  }
}

// Each reader leaves `out` as it is and gives false when the value has the wrong form.
bool ReadValue(const Json& j, bool& out, const std::string& where);
bool ReadValue(const Json& j, int& out, const std::string& where);
bool ReadValue(const Json& j, float& out, const std::string& where);
bool ReadValue(const Json& j, std::string& out, const std::string& where);
bool ReadValue(const Json& j, engine::Vector2& out, const std::string& where);
bool ReadValue(const Json& j, engine::Vector3& out, const std::string& where);
bool ReadValue(const Json& j, engine::Quaternion& out, const std::string& where);
bool ReadValue(const Json& j, engine::Color& out, const std::string& where);
bool ReadValue(const Json& j, std::pair<std::string, int>& out, const std::string& where);
bool ReadValue(const Json& j, CountMap& out, const std::string& where);
bool ReadValue(const Json& j, ResourceQuantityData& out, const std::string& where);
bool ReadEnum(const Json& j, int& out, const Names& names);
void LogFault(const std::string& where, const char* key, const std::string& what);

template <class T>
bool ReadValue(const Json& j, T& out, const std::string& where);

template <class R>
R DefaultRecord() {
  if constexpr (requires { R::Defaults(); })
    return R::Defaults();
  else
    return R{};
}

template <Record R>
bool ReadRecord(const Json& j, R& out, const std::string& where) {
  if (!j.is_object()) return false;
  std::apply(
      [&](const auto&... field) {
        (
            [&] {
              auto it = j.find(field.name);
              if (it == j.end()) return;
              auto value = out.*(field.member);
              if (ReadValue(*it, value, where))
                out.*(field.member) = std::move(value);
              else
                LogFault(where, field.name, "has the wrong form");
            }(),
            ...);
      },
      R::Fields());
  return true;
}

template <class T>
bool ReadValue(const Json& j, T& out, const std::string& where) {
  if constexpr (std::is_enum_v<T>) {
    int v = static_cast<int>(out);
    if (!ReadEnum(j, v, EnumNames(T{}))) return false;
    out = static_cast<T>(v);
    return true;
  } else if constexpr (IsOptional<T>::value) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    using V = typename T::value_type;
    V v = out ? *out : [] {
      if constexpr (Record<V>)
        return DefaultRecord<V>();
      else
        return V{};
    }();
    if (!ReadValue(j, v, where)) return false;
    out = std::move(v);
    return true;
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) return false;
    using V = typename T::value_type;
    T list;
    for (std::size_t i = 0; i < j.size(); ++i) {
      V v = [] {
        if constexpr (Record<V>)
          return DefaultRecord<V>();
        else
          return V{};
      }();
      if (ReadValue(j[i], v, where))
        list.push_back(std::move(v));
      else
        LogFault(where, "", "entry " + std::to_string(i) + " has the wrong form and is skipped");
    }
    out = std::move(list);
    return true;
  } else {
    static_assert(Record<T>, "no read form for this type");
    return ReadRecord(j, out, where);
  }
}

template <Record R>
Json ToJsonValue(const R& record) {
  return WriteRecord(record);
}

template <Record R>
R FromJsonValue(const Json& j, const std::string& where) {
  R record = DefaultRecord<R>();
  if (!ReadRecord(j, record, where)) LogFault(where, "", "is not a record; the defaults are kept");
  return record;
}

// The names of the fields of `R` that bear the save-overwritable mark, in field order.
template <Record R>
std::vector<std::string> SaveOverwritableFieldsOf() {
  std::vector<std::string> names;
  std::apply(
      [&](const auto&... field) { ((field.saveOverwritable ? (void)names.emplace_back(field.name) : void()), ...); },
      R::Fields());
  return names;
}

}  // namespace Quenzo::ObjectRecords

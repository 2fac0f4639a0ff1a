#pragma once
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "foundation/EnumNames.h"
#include "foundation/MemberTable.h"
#include "foundation/TypeName.h"
#include "level/sections/LevelRecordJson.h"
#include "level/sections/LevelRecordSpelling.h"

// The level records' value glue over their member tables: each record declares its keys once
// (`Members()`), and these walk that table to write and read the written form of
// LevelRecordJson. A record with a `ToJsonValue`/`FromJsonValue` of its own (one that adds
// keys a table cannot name) is written and read through them where it is nested.
namespace Quenzo::LevelRecordJson {

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class M>
struct IsSpelled : std::false_type {};
template <class M>
struct IsSpelled<Spelled<M>> : std::true_type {};

// A record that writes itself (keys its table cannot name), or one with a table.
template <class T>
concept WritesItself = requires(const T& t, const Json& j) {
  { t.ToJsonValue() } -> std::convertible_to<Json>;
  { T::FromJsonValue(j) } -> std::convertible_to<T>;
};
template <class T>
concept Record = WritesItself<T> || HasMembers<T>;

template <NamedEnum E>
const Names& NamesOf() {
  static const Names names = [] {
    Names out;
    for (const auto& [value, name] : EnumEntries(E{})) out.emplace_back(static_cast<int>(value), name);
    return out;
  }();
  return names;
}

inline bool IsNamed(int value, const Names& names) {
  for (const auto& entry : names)
    if (entry.first == value) return true;
  return false;
}

}  // namespace detail

template <class R>
Json WriteMembers(const R& record);
template <class R>
void ReadMembers(const Reader& r, R& record);

// A nested record: through its own writer when it has one.
template <detail::Record T>
Json WriteRecord(const T& record) {
  if constexpr (detail::WritesItself<T>)
    return record.ToJsonValue();
  else
    return WriteMembers(record);
}
// Faults of a record read through its table are logged under the record type's name.
template <detail::Record T>
T ReadRecord(const Json& j) {
  if constexpr (detail::WritesItself<T>) {
    return T::FromJsonValue(j);
  } else {
    T record;
    ReadMembers(Reader(j, TypeName::Simple(typeid(T))), record);
    return record;
  }
}

// ---- values

inline Json WriteValue(int v) { return v; }
inline Json WriteValue(bool v) { return v; }
inline Json WriteValue(float v) { return Float(v); }
inline Json WriteValue(const std::string& v) { return v; }
inline Json WriteValue(const std::optional<std::string>& v) { return OptionalString(v); }
inline Json WriteValue(engine::Vector3 v) { return Vector3(v); }
inline Json WriteValue(engine::Vector3Int v) { return Vector3Int(v); }
inline Json WriteValue(engine::Vector2Int v) { return Vector2Int(v); }
template <NamedEnum E>
Json WriteValue(E v) {
  return EnumValue(static_cast<int>(v), detail::NamesOf<E>(), false);
}
template <detail::Record T>
Json WriteValue(const T& v) {
  return WriteRecord(v);
}
template <class T>
Json WriteValue(const std::shared_ptr<T>& v) {
  return v ? WriteValue(*v) : Json(nullptr);
}
template <class T>
Json WriteValue(const std::vector<T>& list) {
  Json out = Json::array();
  for (const auto& entry : list) out.push_back(WriteValue(entry));
  return out;
}
// A missing list is written as null.
template <class T>
Json WriteValue(const std::optional<std::vector<T>>& list) {
  return list ? WriteValue(*list) : Json(nullptr);
}

inline void ReadValue(const Reader& r, const char* key, int& v) { r.Get(key, v); }
inline void ReadValue(const Reader& r, const char* key, bool& v) { r.Get(key, v); }
inline void ReadValue(const Reader& r, const char* key, float& v) { r.Get(key, v); }
// A null reads as the empty text.
inline void ReadValue(const Reader& r, const char* key, std::string& v) {
  bool has = true;
  r.Get(key, v, has);
}
inline void ReadValue(const Reader& r, const char* key, std::optional<std::string>& v) { GetOptional(r, key, v); }
inline void ReadValue(const Reader& r, const char* key, engine::Vector3& v) { r.Get(key, v); }
inline void ReadValue(const Reader& r, const char* key, engine::Vector3Int& v) { r.Get(key, v); }
inline void ReadValue(const Reader& r, const char* key, engine::Vector2Int& v) { r.Get(key, v); }
// A nested record: a null keeps what is there.
template <detail::Record T>
void ReadValue(const Reader& r, const char* key, T& v) {
  const Json* j = r.Find(key);
  if (!j || j->is_null()) return;
  if (!j->is_object()) return r.Fault(key, "is not a record");
  v = ReadRecord<T>(*j);
}
// A nested record held by pointer: a null clears it.
template <detail::Record T>
void ReadValue(const Reader& r, const char* key, std::shared_ptr<T>& v) {
  const Json* j = r.Find(key);
  if (!j) return;
  if (j->is_null()) return v.reset();
  if (!j->is_object()) return r.Fault(key, "is not a record");
  v = std::make_shared<T>(ReadRecord<T>(*j));
}
template <detail::Record T>
void ReadValue(const Reader& r, const char* key, std::vector<T>& list) {
  ReadList(r, key, list, [](const Json& e) { return ReadRecord<T>(e); });
}
template <detail::Record T>
void ReadValue(const Reader& r, const char* key, std::vector<std::shared_ptr<T>>& list) {
  ReadList(r, key, list, [](const Json& e) { return std::make_shared<T>(ReadRecord<T>(e)); });
}
// A list of plain values that may be null (missing); an entry's fault is logged under 'cell'.
template <class T>
void ReadValue(const Reader& r, const char* key, std::optional<std::vector<T>>& list) {
  const Json* j = r.Find(key);
  if (!j) return;
  if (j->is_null()) return list.reset();
  if (!j->is_array()) return r.Fault(key, "is not a list");
  list.emplace();
  for (const auto& entry : *j) {
    T value{};
    Json holder = Json::object();
    holder["cell"] = entry;
    ReadValue(Reader(holder, r.Record()), "cell", value);
    list->push_back(value);
  }
}
template <NamedEnum E>
void ReadValue(const Reader& r, const char* key, E& v, const char* refusal = nullptr) {
  int value = static_cast<int>(v);
  r.GetEnum(key, value, detail::NamesOf<E>(), false);
  if (detail::IsNamed(value, detail::NamesOf<E>()))
    v = static_cast<E>(value);
  else
    r.Fault(key, refusal ? std::string(refusal) : "names no value " + std::to_string(value));
}

// ---- members

template <class M, class R>
Json WriteMember(const M& m, const R& record) {
  if constexpr (detail::IsSpelled<M>::value) {
    using V = std::decay_t<decltype(m.Get(record))>;
    if constexpr (std::is_enum_v<V>)
      return WriteValue(m.Get(record));
    else
      return EnumValue(m.Get(record), m.names(), m.flagSet);
  } else {
    return WriteValue(m.Get(record));
  }
}

template <class M, class R>
void ReadMember(const M& m, const Reader& r, R& record) {
  const std::string key(m.name);
  auto value = m.Get(record);
  if constexpr (detail::IsSpelled<M>::value) {
    if constexpr (std::is_enum_v<decltype(value)>) {
      ReadValue(r, key.c_str(), value, m.refusal);
    } else {
      r.GetEnum(key.c_str(), value, m.names(), m.flagSet);
      if (m.refusal && r.Find(key.c_str()) && !detail::IsNamed(value, m.names())) {
        r.Fault(key.c_str(), m.refusal);
        return;
      }
    }
  } else {
    ReadValue(r, key.c_str(), value);
  }
  m.Set(record, std::move(value));
}

// The record's members in table order; a conditional member whose condition fails is left out.
template <class R>
Json WriteMembers(const R& record) {
  Json j = Json::object();
  MembersOf<R>::Get().ForEach([&](const auto& m) {
    if (m.ShouldWrite(record)) j[std::string(m.name)] = WriteMember(m, record);
  });
  return j;
}

// Each member found is read; a missing one keeps its value, a faulty one is logged and kept.
template <class R>
void ReadMembers(const Reader& r, R& record) {
  MembersOf<R>::Get().ForEach([&](const auto& m) { ReadMember(m, r, record); });
}

}  // namespace Quenzo::LevelRecordJson

#pragma once
#include <string>
#include <vector>

#include "config/ResourceQuantityData.h"
#include "data/JsonSerializer.h"
#include "engine/core/Log.h"
#include "level/sections/SpawnableObjectsData.h"

// The written form of the object records, through the records' serializer: keys in member
// order, two-space indent, nulls written, enumerations by name, the engine value types as
// the level records write them. A value of the wrong form is logged and the default kept; a
// list entry of the wrong kind is logged and skipped.
namespace Quenzo::ObjectRecords {

using Json = nlohmann::ordered_json;

const ClientServerShared::JsonSerializerSettings& Settings();

template <class R>
Json ToJsonValue(const R& record) {
  return ClientServerShared::RecordJson::ToTree(record, Settings());
}

template <class R>
R FromJsonValue(const Json& j) {
  R record = ClientServerShared::detail::NewValue<R>();
  if (!j.is_object()) {
    engine::Log::Error("[SpawnableObjectsData] The value is not a record; the defaults are kept");
    return record;
  }
  ClientServerShared::RecordJson::FromTree(j, record, Settings());
  return record;
}

// The records of another kind's list (`name`) of the object record; an entry that is not a
// record is logged and skipped.
template <class R>
std::vector<R> KindList(const SpawnableObjectsData& data, const std::string& name) {
  std::vector<R> out;
  if (const Json* list = data.OtherKinds.Find(name))
    for (const auto& entry : *list) {
      if (!entry.is_object()) {
        engine::Log::Error("[SpawnableObjectsData] '" + name + "' holds an entry that is not a record; it is skipped");
        continue;
      }
      out.push_back(FromJsonValue<R>(entry));
    }
  return out;
}
template <class R>
void SetKindList(SpawnableObjectsData& data, const std::string& name, const std::vector<R>& records) {
  Json list = Json::array();
  for (const auto& r : records) list.push_back(ToJsonValue(r));
  data.OtherKinds.Set(name, std::move(list));
}

// The names of the members of `R` that bear the save-overwritable mark, in member order.
template <class R>
std::vector<std::string> SaveOverwritableFieldsOf() {
  std::vector<std::string> names;
  MembersOf<R>::Get().ForEach([&](const auto& m) {
    if (m.Has(MemberFlag::SaveOverwritable)) names.emplace_back(m.name);
  });
  return names;
}

}  // namespace Quenzo::ObjectRecords

namespace Quenzo::ClientServerShared::detail {

// A text-keyed count dictionary: an object of whole numbers in insertion order.
template <>
struct JsonValue<ObjectRecords::CountMap> {
  static constexpr bool kEnumerable = false;
  static ordered_json Write(const ObjectRecords::CountMap& m, const JsonSerializerSettings&) {
    ordered_json o = ordered_json::object();
    for (const auto& [k, v] : m.entries) o[k] = v;
    return o;
  }
  static void WriteText(const ObjectRecords::CountMap& m, const JsonSerializerSettings&, TextOut& w, int depth) {
    if (m.entries.empty()) {
      w.out += "{}";
      return;
    }
    w.Open('{');
    bool first = true;
    for (const auto& [k, v] : m.entries) {
      w.Item(first, depth);
      first = false;
      w.Key(k);
      w.out += std::to_string(v);
    }
    w.Close('}', depth);
  }
  static void Read(const ordered_json& j, ObjectRecords::CountMap& m, ReadContext& ctx) {
    if (!j.is_object()) return ctx.Fail(std::string("expected an object, found ") + TypeName(j));
    ObjectRecords::CountMap read;
    const int faults = ctx.faults;
    for (auto it = j.begin(); it != j.end(); ++it) {
      int v = 0;
      ReadInteger(it.value(), v, ctx);
      if (ctx.faults != faults) return;  // whole or nothing
      read.Set(it.key(), v);
    }
    m = std::move(read);
  }
  static bool IsDefault(const ObjectRecords::CountMap& m) { return m.entries.empty(); }
};

// The configuration's own JSON form.
template <>
struct JsonValue<ResourceQuantityData> {
  static constexpr bool kEnumerable = false;
  static ordered_json Write(const ResourceQuantityData& r, const JsonSerializerSettings&) { return ordered_json(r); }
  static void Read(const ordered_json& j, ResourceQuantityData& r, ReadContext& ctx) {
    if (!j.is_object()) return ctx.Fail(std::string("expected an object, found ") + TypeName(j));
    try {
      r = j.get<ResourceQuantityData>();
    } catch (const nlohmann::json::exception& e) {
      ctx.Fail(e.what());
    }
  }
  static bool IsDefault(const ResourceQuantityData&) { return false; }
};

}  // namespace Quenzo::ClientServerShared::detail

#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "level/objects/BrickKinds.h"
#include "level/sections/LevelRecordMembers.h"
#include "level/sections/LevelSectionData.h"

// Registering a brick kind, and reading and writing its own record fields: the part of the
// kind table that needs the records' JSON glue.
namespace Quenzo::BrickKinds {

// The kind's fields as the record holds them; a field it does not hold has its default.
template <class Record>
Record FieldsOf(const BrickData& record) {
  Record fields;
  if (record.KindFields->is_object())
    LevelRecordJson::ReadMembers(LevelRecordJson::Reader(*record.KindFields, "BrickData"), fields);
  return fields;
}
// Puts the kind's fields into the record.
template <class Record>
void SetFields(BrickData& record, const Record& fields) {
  if (!record.KindFields->is_object()) record.KindFields = LevelRecordJson::Json::object();
  const LevelRecordJson::Json written = LevelRecordJson::WriteMembers(fields);
  for (const auto& [key, value] : written.items()) (*record.KindFields)[key] = value;
}

namespace detail {
struct FieldSet {
  std::vector<std::string> keys;
  // Reads the kind's keys found in a record text into the record's kept fields.
  void (*read)(const LevelRecordJson::Reader& r, LevelRecordJson::Json& kept);
  // The defaults of the fields every record carries.
  LevelRecordJson::Json everyRecord;
};
void Add(const std::string& name, Registry::Factory factory, FieldSet* fields);
}  // namespace detail

// Registers `Kind` under `name`, with its record fields when it declares them. A name
// registered twice is a programming error.
template <class Kind>
void Add(const std::string& name) {
  static_assert(std::is_base_of_v<Brick, Kind>, "a brick kind derives from Brick");
  auto factory = [](engine::GameObject& object) -> Brick* { return object.template AddComponent<Kind>(); };
  if constexpr (requires { typename Kind::Record; }) {
    using Record = typename Kind::Record;
    detail::FieldSet fields;
    MembersOf<Record>::Get().ForEach([&](const auto& m) {
      fields.keys.emplace_back(m.name);
      if (!m.Has(MemberFlag::Optional))
        fields.everyRecord[std::string(m.name)] = LevelRecordJson::WriteMember(m, Record{});
    });
    fields.read = [](const LevelRecordJson::Reader& r, LevelRecordJson::Json& kept) {
      Record read;
      bool found = false;
      MembersOf<Record>::Get().ForEach([&](const auto& m) { found = found || r.Find(std::string(m.name).c_str()); });
      if (!found) return;
      if (kept.is_object()) LevelRecordJson::ReadMembers(LevelRecordJson::Reader(kept, r.Record()), read);
      LevelRecordJson::ReadMembers(r, read);
      if (!kept.is_object()) kept = LevelRecordJson::Json::object();
      MembersOf<Record>::Get().ForEach([&](const auto& m) {
        const std::string key(m.name);
        if (r.Find(key.c_str())) kept[key] = LevelRecordJson::WriteMember(m, read);
      });
    };
    detail::Add(name, factory, &fields);
  } else {
    detail::Add(name, factory, nullptr);
  }
}

}  // namespace Quenzo::BrickKinds

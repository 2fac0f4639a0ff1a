#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/KindRegistry.h"
#include "level/sections/LevelRecordMembers.h"
#include "level/sections/LevelSectionData.h"

namespace Quenzo {

class Brick;

// The one table from a brick kind's name (as the brick templates name it, "LaserBrick") to
// its class. A new kind is its own file pair in objects/bricks/ answering the hooks of
// Hittable's contact protocol, plus one line in RegisterGameKinds (BrickKinds.cpp).
//
// A kind with record fields of its own declares them as `struct Record` with a member table;
// they are read from and written to every brick record after the common keys, in
// registration order. A field that is not optional is written on every brick record (with
// its default on other kinds' bricks); an optional one only on the records that carry it.
namespace BrickKinds {

using Registry = KindRegistry<Brick*(engine::GameObject&)>;

// The game's table, with every kind of RegisterGameKinds in it.
const Registry& Kinds();

// Adds the kind's brick component to the object; an unknown kind logs
// "[BrickKinds] ..." and adds nothing.
Brick* AddTo(engine::GameObject& object, const std::string& kind);
// Every registered name, in registration order.
std::vector<std::string> Names();

// ---- the record fields of the kinds

// Every registered kind's fields found in the record text, kept in `record`.
void ReadFields(const LevelRecordJson::Reader& r, BrickData& record);
// Every field the record carries, and the defaults of the fields every record carries.
void WriteFields(const BrickData& record, LevelRecordJson::Json& out);

// The kind's fields as the record holds them; a field it does not hold has its default.
template <class Record>
Record FieldsOf(const BrickData& record) {
  Record fields;
  if (record.KindFields.is_object())
    LevelRecordJson::ReadMembers(LevelRecordJson::Reader(record.KindFields, "BrickData"), fields);
  return fields;
}
// Puts the kind's fields into the record.
template <class Record>
void SetFields(BrickData& record, const Record& fields) {
  if (!record.KindFields.is_object()) record.KindFields = LevelRecordJson::Json::object();
  const LevelRecordJson::Json written = LevelRecordJson::WriteMembers(fields);
  for (const auto& [key, value] : written.items()) record.KindFields[key] = value;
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

}  // namespace BrickKinds
}  // namespace Quenzo

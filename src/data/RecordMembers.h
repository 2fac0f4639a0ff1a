#pragma once
// Records that become JSON declare their members with the foundation's member tables:
//
//   static constexpr auto Members() {
//     return MemberTable(Field("Seed", &QuestGenerationData::Seed), ...);
//   }
//
// Keys are written in table order. The save records put their own members first and the
// base record's after them: OwnThenBase(MemberTable(...own...), Base::Members()).
// A computed value is a Property without a setter: only the library-default contract writes
// it, and nothing reads it. `.SaveOverwritable()` marks what a saved section may overwrite;
// `.When(pred)` writes a key only while pred holds.
#include <tuple>

#include "foundation/MemberTable.h"

namespace Quenzo::ClientServerShared {

using Quenzo::HasMembers;
using Quenzo::MemberFlag;
using Quenzo::MembersOf;
using Quenzo::MemberTable;
using Quenzo::Members::Field;
using Quenzo::Members::Property;

template <class... O, class... B>
constexpr auto OwnThenBase(const MemberTable<O...>& own, const MemberTable<B...>& base) {
  return MemberTable<O..., B...>(std::tuple_cat(own.members, base.members));
}

// A read-only value computed from the record.
template <class R, class T>
constexpr Property<R, T> Computed(std::string_view name, T (*get)(const R&)) {
  return Property<R, T>(name, get, nullptr);
}

template <class T>
concept JsonRecord = HasMembers<T>;

}  // namespace Quenzo::ClientServerShared

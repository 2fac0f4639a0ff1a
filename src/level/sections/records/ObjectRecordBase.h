#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "data/HeldJson.h"
#include "data/RecordMembers.h"

// What every placed-object record is written with: its member helpers and the dictionary
// and list shapes the records share.
namespace Quenzo {

namespace ObjectRecords {

// One written member of record R (also one R takes from its base): its key, where it lives,
// and whether it is state that a resumed level takes from the save.
template <class R, class B, class T>
constexpr Members::Field<R, T> F(const char* name, T B::*member, bool saveOverwritable = false) {
  const Members::Field<R, T> field(name, static_cast<T R::*>(member));
  return saveOverwritable ? field.SaveOverwritable() : field;
}

template <class... M>
constexpr MemberTable<M...> Table(M... members) {
  return MemberTable<M...>(members...);
}

// A text-keyed dictionary kept in the order its keys were first added, so it writes the
// same text every time.
struct CountMap {
  std::vector<std::pair<std::string, int>> entries;
  int* Find(const std::string& key);
  const int* Find(const std::string& key) const;
  // False when the key is already there (nothing changes).
  bool TryAdd(const std::string& key, int value);
  void Set(const std::string& key, int value);
  bool operator==(const CountMap&) const = default;
};

using ResourcePairs = std::vector<std::pair<std::string, int>>;

// The record lists of placed-object kinds beyond the record's own, by list name, as written;
// each is written after the record's own lists while it holds records.
struct KindLists {
  std::vector<std::pair<std::string, HeldJson>> lists;
  const nlohmann::ordered_json* Find(const std::string& name) const;
  void Set(const std::string& name, nlohmann::ordered_json list);
  bool operator==(const KindLists&) const = default;
};

}  // namespace ObjectRecords

}  // namespace Quenzo

#pragma once
#include <string_view>
#include <tuple>

namespace Quenzo::ClientServerShared {

// A record lists its JSON members once, in key order, from a static `JsonMembers()`:
//
//   static auto JsonMembers() {
//     return std::tuple_cat(std::tuple{Member("Seed", &QuestGenerationData::Seed), ...},
//                           PlayerData::JsonMembers());  // base members come after the own ones
//   }
//
// The serializer walks that tuple; nothing else names the keys.
enum MemberFlags : unsigned {
  cNoFlags = 0,
  // A saved section may overwrite this list (the modifiable-only contract keeps only these).
  cSaveOverwritable = 1u << 0,
};

template <class C, class V>
struct FieldMember {
  using Owner = C;
  using Value = V;
  std::string_view Name;
  V C::*Field;
  unsigned Flags = cNoFlags;
};

// A computed, read-only value: written only by the library-default contract, never read.
template <class C, class V>
struct ComputedMember {
  using Owner = C;
  using Value = V;
  std::string_view Name;
  V (*Get)(const C&);
  unsigned Flags = cNoFlags;
};

template <class C, class V>
constexpr FieldMember<C, V> Member(std::string_view name, V C::*field, unsigned flags = cNoFlags) {
  return {name, field, flags};
}

template <class C, class V>
constexpr ComputedMember<C, V> Computed(std::string_view name, V (*get)(const C&)) {
  return {name, get, cNoFlags};
}

template <class T>
concept JsonRecord = requires {
  T::JsonMembers();
};

}  // namespace Quenzo::ClientServerShared

#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

// Records that become text declare their members once, in order, in a member table; every
// reader and writer walks that table with its own value glue, so a key's name, its place in
// the output and its flags are written in one place only. The table knows nothing of any
// format.
//
//   struct Enemy {
//     std::string ID;
//     int BaseHealth = 5;
//     std::optional<Shield> Shield;
//     static constexpr auto Members() {
//       return MemberTable(Field("ID", &Enemy::ID),
//                          Field("BaseHealth", &Enemy::BaseHealth),
//                          Field("Shield", &Enemy::Shield)
//                              .Optional()
//                              .When([](const Enemy& e) { return e.Shield.has_value(); }));
//     }
//   };
//
//   Enemy::Members().ForEach([&](const auto& m) { out[m.name] = m.Get(enemy); });
//
// A member is a `Field` (a pointer to a data member) or a `Property` (a getter and a
// setter); both answer `name`, `flags`, `Get(record)`, `Set(record, value)`, `Has(flag)` and
// `ShouldWrite(record)`. A derived record extends its base's table with `Extend`. A record
// whose type cannot hold `Members()` specialises `MembersOf<R>` instead.
namespace Quenzo {

enum class MemberFlag : std::uint32_t {
  None = 0,
  // May be absent: a reader keeps the record's default, a writer may leave it out.
  Optional = 1u << 0,
  // A saved copy may overwrite this member of a freshly generated record.
  SaveOverwritable = 1u << 1,
  // Written only while the member's condition (`When`) holds for the record.
  Conditional = 1u << 2,
  // Read but never written (a key kept for old files).
  ReadOnly = 1u << 3,
  // Free for a value glue to give a meaning (a layer mask, a number form); the table never
  // looks at them.
  Glue0 = 1u << 16,
  Glue1 = 1u << 17,
  Glue2 = 1u << 18,
  Glue3 = 1u << 19,
};

constexpr MemberFlag operator|(MemberFlag a, MemberFlag b) {
  return static_cast<MemberFlag>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(MemberFlag set, MemberFlag f) {
  return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(f)) == static_cast<std::uint32_t>(f);
}

namespace Members {

// What Field and Property share: name, flags, condition and the chained setters.
template <class Self, class R>
class MemberBase {
 public:
  using Record = R;

  std::string_view name;
  MemberFlag flags = MemberFlag::None;
  bool (*condition)(const R&) = nullptr;

  constexpr bool Has(MemberFlag f) const { return HasFlag(flags, f); }
  // False only for a conditional member whose condition fails, or a read-only one.
  constexpr bool ShouldWrite(const R& r) const {
    if (Has(MemberFlag::ReadOnly)) return false;
    return condition == nullptr || condition(r);
  }

  constexpr Self With(MemberFlag f) const {
    Self s = self();
    s.flags = s.flags | f;
    return s;
  }
  constexpr Self Optional() const { return With(MemberFlag::Optional); }
  constexpr Self SaveOverwritable() const { return With(MemberFlag::SaveOverwritable); }
  constexpr Self ReadOnly() const { return With(MemberFlag::ReadOnly); }
  // A function or a lambda without captures.
  constexpr Self When(bool (*pred)(const R&)) const {
    Self s = With(MemberFlag::Conditional);
    s.condition = pred;
    return s;
  }

 protected:
  constexpr MemberBase(std::string_view n) : name(n) {}

 private:
  constexpr const Self& self() const { return static_cast<const Self&>(*this); }
};

// A data member, read and written in place.
template <class R, class T>
class Field : public MemberBase<Field<R, T>, R> {
 public:
  using Value = T;

  constexpr Field(std::string_view n, T R::*ptr) : MemberBase<Field<R, T>, R>(n), pointer(ptr) {}

  constexpr const T& Get(const R& r) const { return r.*pointer; }
  constexpr T& Ref(R& r) const { return r.*pointer; }
  template <class V>
  constexpr void Set(R& r, V&& v) const {
    r.*pointer = std::forward<V>(v);
  }

  T R::*pointer;
};

// A value reached through a getter and a setter (a derived or private member).
template <class R, class T>
class Property : public MemberBase<Property<R, T>, R> {
 public:
  using Value = T;

  constexpr Property(std::string_view n, T (*get)(const R&), void (*set)(R&, T))
      : MemberBase<Property<R, T>, R>(n), getter(get), setter(set) {}

  constexpr T Get(const R& r) const { return getter(r); }
  template <class V>
  constexpr void Set(R& r, V&& v) const {
    setter(r, T(std::forward<V>(v)));
  }

  T (*getter)(const R&);
  void (*setter)(R&, T);
};

template <class R, class T>
Field(std::string_view, T R::*) -> Field<R, T>;
template <class R, class T>
Property(std::string_view, T (*)(const R&), void (*)(R&, T)) -> Property<R, T>;

// The members of one record, in the order they are written.
template <class... M>
class MemberTable {
 public:
  constexpr explicit MemberTable(M... m) : members(std::move(m)...) {}
  constexpr explicit MemberTable(std::tuple<M...> m) : members(std::move(m)) {}

  static constexpr std::size_t size() { return sizeof...(M); }

  // Calls f(member) for every member, in order.
  template <class F>
  constexpr void ForEach(F&& f) const {
    std::apply([&](const auto&... m) { (f(m), ...); }, members);
  }

  std::tuple<M...> members;
};

// A derived record's table: the base's members first, then its own.
template <class... B, class... M>
constexpr auto Extend(const MemberTable<B...>& base, M... own) {
  return MemberTable<B..., M...>(std::tuple_cat(base.members, std::tuple<M...>(std::move(own)...)));
}

}  // namespace Members

using Members::Extend;
using Members::Field;
using Members::MemberTable;
using Members::Property;

// The table of R: R::Members() unless specialised; a type with neither has no table.
template <class R>
struct MembersOf {};

template <class R>
requires requires { R::Members(); }
struct MembersOf<R> {
  static constexpr auto Get() { return R::Members(); }
};

template <class R>
concept HasMembers = requires {
  MembersOf<R>::Get();
};

}  // namespace Quenzo

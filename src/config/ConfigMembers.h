#pragma once
#include <cmath>
#include <concepts>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "config/ConfigAsset.h"
#include "config/ConfigAssets.h"
#include "config/ConfigJson.h"
#include "config/ConfigRecord.h"
#include "foundation/EnumNames.h"
#include "foundation/MemberTable.h"

// The JSON glue of configuration records: reads and writes every member of a record's
// member table. Include it in .cpp files only; record headers need foundation/MemberTable.h.
// It works on the tree through the few calls declared below, so it does not need the JSON
// library itself; a .cpp that walks a tree by hand includes config/ConfigJsonTree.h.
//
// Value forms: numbers (integers must be whole and in range, floats finite and written in
// their shortest form), strings, booleans, enumerations by name, references to other assets
// by resource name (null for none), templates by name, colours and vectors as arrays, pairs
// as two-element arrays, maps as objects, nested records as objects, and types with their
// own `FromJson`/`ToJson`.
namespace Quenzo::ConfigJson {

using OrderedJson = nlohmann::ordered_json;

template <class R>
void ReadMembers(const Json& j, R& record);
template <class R>
void WriteMembers(const R& record, OrderedJson& j);

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsPair : std::false_type {};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsCounts : std::false_type {};
template <class T>
struct IsCounts<std::vector<std::pair<std::shared_ptr<T>, int>>> : std::true_type {};

template <class T>
concept Complete = requires {
  sizeof(T);
};

// Types that bring nlohmann conversions of their own.
template <class T>
concept NlohmannJson = requires(const Json& j, T& t, OrderedJson& o) {
  from_json(j, t);
  to_json(o, std::as_const(t));
};

template <class T>
concept OwnJson = requires(const Json& j, const T& t) {
  { T::FromJson(j) } -> std::convertible_to<T>;
  { t.ToJson() } -> std::same_as<OrderedJson>;
};

std::string Describe(const Json& v);
long long WholeNumber(const Json& v, long long min, long long max);
unsigned long long WholeUnsigned(const Json& v, unsigned long long max);
double FiniteNumber(const Json& v, double limit);
int ReadMask(const Json& v);
engine::Color ReadColor(const Json& v);
engine::Vector3 ReadVector3(const Json& v);
engine::Vector2 ReadVector2(const Json& v);
[[noreturn]] void Rethrow(std::string_view key);

// The tree as the member glue sees it: what a value is and what it holds, and how a value
// is set. Compiled once (ConfigJson.cpp), so a record's reader does not parse the JSON
// library. The write side sets `out` in place.
bool IsNull(const Json& v);
bool IsBool(const Json& v);
bool IsString(const Json& v);
bool IsArray(const Json& v);
bool IsObject(const Json& v);
bool IsObject(const OrderedJson& v);
bool BoolOf(const Json& v);
const std::string& StringOf(const Json& v);
std::string Indented(const Json& v);
size_t SizeOf(const Json& v);
const Json& ItemAt(const Json& v, size_t i);
// The member named `key` exactly, or null.
const Json* Find(const Json& v, std::string_view key);
// An object's members in order.
void ForEachMember(const Json& v, const std::function<void(const std::string& key, const Json& value)>& f);
// A whole-number map key: the key's text read as a JSON number.
long long WholeNumberKey(const std::string& text, long long min, long long max);

void SetNull(OrderedJson& out);
void SetBool(OrderedJson& out, bool value);
void SetInteger(OrderedJson& out, long long value);
void SetUnsigned(OrderedJson& out, unsigned long long value);
void SetNumber(OrderedJson& out, double value);
void SetString(OrderedJson& out, const std::string& value);
// A record kept as text: written inline when the text is a JSON object, else as the text.
void SetRecordText(OrderedJson& out, const std::string& text);
void SetEmptyObject(OrderedJson& out);
void SetEmptyArray(OrderedJson& out);
// Appends a null entry to a list and returns it.
OrderedJson& Append(OrderedJson& list);
// The member `key` of an object (made null when new).
OrderedJson& MemberOf(OrderedJson& object, const std::string& key);
void SetOwned(OrderedJson& out, OrderedJson&& value);
void WriteMask(OrderedJson& out, int mask);
void WriteColor(OrderedJson& out, const engine::Color& c);
void WriteVector3(OrderedJson& out, const engine::Vector3& v);
void WriteVector2(OrderedJson& out, const engine::Vector2& v);

template <class T>
void ReadValue(const Json& v, T& out, MemberFlag flags);
template <class T>
void WriteValue(const T& value, MemberFlag flags, OrderedJson& out);

template <class K>
K ReadKey(const std::string& text) {
  if constexpr (std::is_same_v<K, std::string>) {
    return text;
  } else if constexpr (NamedEnum<K>) {
    if (auto v = ParseEnum<K>(text)) return *v;
    throw FieldError("unknown key '" + text + "'");
  } else {
    static_assert(std::is_integral_v<K>, "map keys are texts, names or whole numbers");
    return static_cast<K>(WholeNumberKey(text, std::numeric_limits<K>::min(), std::numeric_limits<K>::max()));
  }
}

template <class K>
std::string WriteKey(const K& key) {
  if constexpr (std::is_same_v<K, std::string>)
    return key;
  else if constexpr (NamedEnum<K>)
    return EnumName(key);
  else
    return std::to_string(key);
}

template <class T>
void ReadValue(const Json& v, T& out, MemberFlag flags) {
  if constexpr (IsCounts<T>::value) {
    if (HasFlag(flags, kCountsByName)) {
      if (!IsObject(v)) throw FieldError("expected an object of counts by asset name");
      T counts;
      ForEachMember(v, [&](const std::string& key, const Json& value) {
        int count = 0;
        try {
          ReadValue(value, count, MemberFlag::None);
        } catch (...) {
          Rethrow(key);
        }
        using A = typename T::value_type::first_type::element_type;
        if (auto asset = LoadConfigAsset<A>(key)) counts.emplace_back(std::move(asset), count);
      });
      out = std::move(counts);
      return;
    }
  }
  if constexpr (std::is_same_v<T, bool>) {
    if (!IsBool(v)) throw FieldError("expected true or false, not " + Describe(v));
    out = BoolOf(v);
  } else if constexpr (NamedEnum<T>) {
    out = EnumFromJson<T>(v, EnumTypeName(T{}));
  } else if constexpr (std::is_integral_v<T>) {
    if (std::is_same_v<T, int> && HasFlag(flags, kLayerMask)) {
      out = static_cast<T>(ReadMask(v));
    } else if constexpr (std::is_unsigned_v<T>) {
      out = static_cast<T>(WholeUnsigned(v, std::numeric_limits<T>::max()));
    } else {
      out = static_cast<T>(WholeNumber(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    out = static_cast<T>(FiniteNumber(v, static_cast<double>(std::numeric_limits<T>::max())));
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (HasFlag(flags, kRecordText) && IsObject(v)) {
      out = Indented(v);
      return;
    }
    if (!IsString(v)) throw FieldError("expected a string, not " + Describe(v));
    out = StringOf(v);
  } else if constexpr (std::is_same_v<T, engine::TemplateRef>) {
    if (!IsString(v)) throw FieldError("a template is named by a string");
    out.name = StringOf(v);
  } else if constexpr (std::is_same_v<T, engine::Color>) {
    out = ReadColor(v);
  } else if constexpr (std::is_same_v<T, engine::Vector3>) {
    out = ReadVector3(v);
  } else if constexpr (std::is_same_v<T, engine::Vector2>) {
    out = ReadVector2(v);
  } else if constexpr (IsOptional<T>::value) {
    if (IsNull(v)) {
      out.reset();
      return;
    }
    typename T::value_type value{};
    if (out) value = *out;
    ReadValue(v, value, flags);
    out = std::move(value);
  } else if constexpr (IsSharedPtr<T>::value) {
    using E = typename T::element_type;
    static_assert(Complete<E>, "include the header of the referenced record");
    if (IsNull(v)) {
      out = nullptr;
    } else if constexpr (std::is_base_of_v<ConfigAsset, E>) {
      if (!IsString(v)) throw FieldError("a reference is a resource name, not " + Describe(v));
      out = LoadConfigAsset<E>(StringOf(v));
    } else {
      auto value = std::make_shared<E>();
      ReadValue(v, *value, flags);
      out = std::move(value);
    }
  } else if constexpr (IsVector<T>::value) {
    if (!IsArray(v)) throw FieldError("expected a list, not " + Describe(v));
    T list;
    const size_t size = SizeOf(v);
    list.reserve(size);
    for (size_t i = 0; i < size; ++i) {
      typename T::value_type e{};
      Quenzo::detail::FieldScope scope("[" + std::to_string(i) + "]");
      try {
        ReadValue(ItemAt(v, i), e, flags);
      } catch (...) {
        Rethrow("[" + std::to_string(i) + "]");
      }
      list.push_back(std::move(e));
    }
    out = std::move(list);
  } else if constexpr (IsPair<T>::value) {
    if (!IsArray(v) || SizeOf(v) != 2) throw FieldError("a pair is a list of two");
    ReadValue(ItemAt(v, 0), out.first, flags);
    ReadValue(ItemAt(v, 1), out.second, flags);
  } else if constexpr (IsMap<T>::value) {
    if (!IsObject(v)) throw FieldError("expected an object, not " + Describe(v));
    T map;
    ForEachMember(v, [&](const std::string& key, const Json& item) {
      try {
        typename T::mapped_type value{};
        ReadValue(item, value, flags);
        map.emplace(ReadKey<typename T::key_type>(key), std::move(value));
      } catch (...) {
        Rethrow(key);
      }
    });
    out = std::move(map);
  } else if constexpr (OwnJson<T>) {
    out = T::FromJson(v);
  } else if constexpr (HasMembers<T>) {
    ReadMembers(v, out);
  } else if constexpr (NlohmannJson<T>) {
    from_json(v, out);
  } else {
    static_assert(sizeof(T) == 0, "no JSON form for this member type");
  }
}

template <class T>
void WriteValue(const T& value, MemberFlag flags, OrderedJson& out) {
  if constexpr (IsCounts<T>::value) {
    if (HasFlag(flags, kCountsByName)) {
      SetEmptyObject(out);
      for (const auto& [asset, count] : value)
        if (asset) SetInteger(MemberOf(out, asset->name()), count);
      return;
    }
  }
  if constexpr (std::is_same_v<T, std::string>) {
    if (HasFlag(flags, kRecordText))
      SetRecordText(out, value);
    else
      SetString(out, value);
  } else if constexpr (std::is_same_v<T, bool>) {
    SetBool(out, value);
  } else if constexpr (NamedEnum<T>) {
    SetString(out, std::string(EnumName(value)));
  } else if constexpr (std::is_integral_v<T>) {
    if (std::is_same_v<T, int> && HasFlag(flags, kLayerMask))
      WriteMask(out, static_cast<int>(value));
    else if constexpr (std::is_unsigned_v<T>)
      SetUnsigned(out, value);
    else
      SetInteger(out, value);
  } else if constexpr (std::is_same_v<T, float>) {
    SetNumber(out, FloatToJson(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    SetNumber(out, static_cast<double>(value));
  } else if constexpr (std::is_same_v<T, engine::TemplateRef>) {
    SetString(out, value.name);
  } else if constexpr (std::is_same_v<T, engine::Color>) {
    WriteColor(out, value);
  } else if constexpr (std::is_same_v<T, engine::Vector3>) {
    WriteVector3(out, value);
  } else if constexpr (std::is_same_v<T, engine::Vector2>) {
    WriteVector2(out, value);
  } else if constexpr (IsOptional<T>::value) {
    if (value)
      WriteValue(*value, flags, out);
    else
      SetNull(out);
  } else if constexpr (IsSharedPtr<T>::value) {
    if (!value) {
      SetNull(out);
    } else if constexpr (std::is_base_of_v<ConfigAsset, typename T::element_type>) {
      if (value->name().empty())
        SetNull(out);
      else
        SetString(out, value->name());
    } else {
      WriteValue(*value, flags, out);
    }
  } else if constexpr (IsVector<T>::value) {
    SetEmptyArray(out);
    for (const auto& e : value) WriteValue(e, flags, Append(out));
  } else if constexpr (IsPair<T>::value) {
    SetEmptyArray(out);
    WriteValue(value.first, flags, Append(out));
    WriteValue(value.second, flags, Append(out));
  } else if constexpr (IsMap<T>::value) {
    SetEmptyObject(out);
    for (const auto& [k, v] : value) WriteValue(v, flags, MemberOf(out, WriteKey(k)));
  } else if constexpr (OwnJson<T>) {
    SetOwned(out, value.ToJson());
  } else if constexpr (HasMembers<T>) {
    WriteMembers(value, out);
  } else if constexpr (NlohmannJson<T>) {
    to_json(out, value);
  } else {
    static_assert(sizeof(T) == 0, "no JSON form for this member type");
  }
}

}  // namespace detail

// Reads every member the object holds; an absent or null key keeps the member's default
// (null clears an optional or a reference). A fault names its field: "field 'A': field 'B':
// ...".
template <class R>
void ReadMembers(const Json& j, R& record) {
  if (!detail::IsObject(j)) throw FieldError("expected an object, not " + detail::Describe(j));
  MembersOf<R>::Get().ForEach([&](const auto& m) {
    const Json* found = detail::Find(j, m.name);
    if (!found) return;
    using V = std::decay_t<decltype(m.Get(record))>;
    if (detail::IsNull(*found) && !detail::IsOptional<V>::value && !detail::IsSharedPtr<V>::value) return;
    Quenzo::detail::FieldScope scope(m.name);
    try {
      if constexpr (requires { m.Ref(record); }) {
        detail::ReadValue(*found, m.Ref(record), m.flags);
      } else {
        V value = m.Get(record);
        detail::ReadValue(*found, value, m.flags);
        m.Set(record, std::move(value));
      }
    } catch (...) {
      detail::Rethrow(m.name);
    }
  });
}

// Sets every member the table writes into `j`, keeping the keys it does not know where they
// stand.
template <class R>
void WriteMembers(const R& record, OrderedJson& j) {
  if (!detail::IsObject(j)) detail::SetEmptyObject(j);
  MembersOf<R>::Get().ForEach([&](const auto& m) {
    if (!m.ShouldWrite(record)) return;
    OrderedJson& slot = detail::MemberOf(j, std::string(m.name));
    detail::SetNull(slot);
    detail::WriteValue(m.Get(record), m.flags, slot);
  });
}

// A record of its own asset, read from its file.
template <class R>
std::shared_ptr<R> ReadRecord(const Json& j) {
  auto record = std::make_shared<R>();
  ReadMembers(j, *record);
  return record;
}

}  // namespace Quenzo::ConfigJson

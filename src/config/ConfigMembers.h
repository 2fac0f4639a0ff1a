#pragma once
#include <cmath>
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
template <class R>
OrderedJson WriteMembers(const R& record);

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
  { t.ToJson() } -> std::convertible_to<OrderedJson>;
};

std::string Describe(const Json& v);
long long WholeNumber(const Json& v, long long min, long long max);
unsigned long long WholeUnsigned(const Json& v, unsigned long long max);
double FiniteNumber(const Json& v, double limit);
int ReadMask(const Json& v);
// The authored form of a mask: its layer numbers.
OrderedJson WriteMask(int mask);
engine::Color ReadColor(const Json& v);
engine::Vector3 ReadVector3(const Json& v);
engine::Vector2 ReadVector2(const Json& v);
OrderedJson WriteColor(const engine::Color& c);
OrderedJson WriteVector3(const engine::Vector3& v);
[[noreturn]] void Rethrow(std::string_view key);

template <class T>
void ReadValue(const Json& v, T& out, MemberFlag flags);
template <class T>
OrderedJson WriteValue(const T& value, MemberFlag flags);

template <class K>
K ReadKey(const std::string& text) {
  if constexpr (std::is_same_v<K, std::string>) {
    return text;
  } else if constexpr (NamedEnum<K>) {
    if (auto v = ParseEnum<K>(text)) return *v;
    throw FieldError("unknown key '" + text + "'");
  } else {
    K key{};
    ReadValue(Json::parse(text, nullptr, false), key, MemberFlag::None);
    return key;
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
      if (!v.is_object()) throw FieldError("expected an object of counts by asset name");
      T counts;
      for (auto it = v.begin(); it != v.end(); ++it) {
        int count = 0;
        try {
          ReadValue(it.value(), count, MemberFlag::None);
        } catch (...) {
          Rethrow(it.key());
        }
        using A = typename T::value_type::first_type::element_type;
        if (auto asset = LoadConfigAsset<A>(it.key())) counts.emplace_back(std::move(asset), count);
      }
      out = std::move(counts);
      return;
    }
  }
  if constexpr (std::is_same_v<T, bool>) {
    if (!v.is_boolean()) throw FieldError("expected true or false, not " + Describe(v));
    out = v.get<bool>();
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
    if (HasFlag(flags, kRecordText) && v.is_object()) {
      out = v.dump(2);
      return;
    }
    if (!v.is_string()) throw FieldError("expected a string, not " + Describe(v));
    out = v.get<std::string>();
  } else if constexpr (std::is_same_v<T, engine::TemplateRef>) {
    if (!v.is_string()) throw FieldError("a template is named by a string");
    out.name = v.get<std::string>();
  } else if constexpr (std::is_same_v<T, engine::Color>) {
    out = ReadColor(v);
  } else if constexpr (std::is_same_v<T, engine::Vector3>) {
    out = ReadVector3(v);
  } else if constexpr (std::is_same_v<T, engine::Vector2>) {
    out = ReadVector2(v);
  } else if constexpr (IsOptional<T>::value) {
    if (v.is_null()) {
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
    if (v.is_null()) {
      out = nullptr;
    } else if constexpr (std::is_base_of_v<ConfigAsset, E>) {
      if (!v.is_string()) throw FieldError("a reference is a resource name, not " + Describe(v));
      out = LoadConfigAsset<E>(v.get<std::string>());
    } else {
      auto value = std::make_shared<E>();
      ReadValue(v, *value, flags);
      out = std::move(value);
    }
  } else if constexpr (IsVector<T>::value) {
    if (!v.is_array()) throw FieldError("expected a list, not " + Describe(v));
    T list;
    list.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
      typename T::value_type e{};
      Quenzo::detail::FieldScope scope("[" + std::to_string(i) + "]");
      try {
        ReadValue(v[i], e, flags);
      } catch (...) {
        Rethrow("[" + std::to_string(i) + "]");
      }
      list.push_back(std::move(e));
    }
    out = std::move(list);
  } else if constexpr (IsPair<T>::value) {
    if (!v.is_array() || v.size() != 2) throw FieldError("a pair is a list of two");
    ReadValue(v[0], out.first, flags);
    ReadValue(v[1], out.second, flags);
  } else if constexpr (IsMap<T>::value) {
    if (!v.is_object()) throw FieldError("expected an object, not " + Describe(v));
    T map;
    for (auto it = v.begin(); it != v.end(); ++it) {
      try {
        typename T::mapped_type value{};
        ReadValue(it.value(), value, flags);
        map.emplace(ReadKey<typename T::key_type>(it.key()), std::move(value));
      } catch (...) {
        Rethrow(it.key());
      }
    }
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
OrderedJson WriteValue(const T& value, MemberFlag flags) {
  if constexpr (IsCounts<T>::value) {
    if (HasFlag(flags, kCountsByName)) {
      OrderedJson object = OrderedJson::object();
      for (const auto& [asset, count] : value)
        if (asset) object[asset->name()] = count;
      return object;
    }
  }
  if constexpr (std::is_same_v<T, std::string>) {
    if (HasFlag(flags, kRecordText)) {
      auto record = OrderedJson::parse(value, nullptr, false);
      if (record.is_object()) return record;
    }
    return value;
  } else if constexpr (std::is_same_v<T, bool>) {
    return value;
  } else if constexpr (NamedEnum<T>) {
    return EnumName(value);
  } else if constexpr (std::is_integral_v<T>) {
    if (std::is_same_v<T, int> && HasFlag(flags, kLayerMask)) return WriteMask(static_cast<int>(value));
    return value;
  } else if constexpr (std::is_same_v<T, float>) {
    return FloatToJson(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<double>(value);
  } else if constexpr (std::is_same_v<T, engine::TemplateRef>) {
    return value.name;
  } else if constexpr (std::is_same_v<T, engine::Color>) {
    return WriteColor(value);
  } else if constexpr (std::is_same_v<T, engine::Vector3>) {
    return WriteVector3(value);
  } else if constexpr (std::is_same_v<T, engine::Vector2>) {
    return OrderedJson::array({FloatToJson(value.x), FloatToJson(value.y)});
  } else if constexpr (IsOptional<T>::value) {
    return value ? WriteValue(*value, flags) : OrderedJson(nullptr);
  } else if constexpr (IsSharedPtr<T>::value) {
    if (!value) return nullptr;
    if constexpr (std::is_base_of_v<ConfigAsset, typename T::element_type>)
      return value->name().empty() ? OrderedJson(nullptr) : OrderedJson(value->name());
    else
      return WriteValue(*value, flags);
  } else if constexpr (IsVector<T>::value) {
    OrderedJson list = OrderedJson::array();
    for (const auto& e : value) list.push_back(WriteValue(e, flags));
    return list;
  } else if constexpr (IsPair<T>::value) {
    return OrderedJson::array({WriteValue(value.first, flags), WriteValue(value.second, flags)});
  } else if constexpr (IsMap<T>::value) {
    OrderedJson object = OrderedJson::object();
    for (const auto& [k, v] : value) object[WriteKey(k)] = WriteValue(v, flags);
    return object;
  } else if constexpr (OwnJson<T>) {
    return value.ToJson();
  } else if constexpr (HasMembers<T>) {
    return WriteMembers(value);
  } else if constexpr (NlohmannJson<T>) {
    OrderedJson j;
    to_json(j, value);
    return j;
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
  if (!j.is_object()) throw FieldError("expected an object, not " + detail::Describe(j));
  MembersOf<R>::Get().ForEach([&](const auto& m) {
    auto it = j.find(std::string(m.name));
    if (it == j.end()) return;
    using V = std::decay_t<decltype(m.Get(record))>;
    if (it->is_null() && !detail::IsOptional<V>::value && !detail::IsSharedPtr<V>::value) return;
    Quenzo::detail::FieldScope scope(m.name);
    try {
      if constexpr (requires { m.Ref(record); }) {
        detail::ReadValue(*it, m.Ref(record), m.flags);
      } else {
        V value = m.Get(record);
        detail::ReadValue(*it, value, m.flags);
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
  if (!j.is_object()) j = OrderedJson::object();
  MembersOf<R>::Get().ForEach([&](const auto& m) {
    if (m.ShouldWrite(record)) j[std::string(m.name)] = detail::WriteValue(m.Get(record), m.flags);
  });
}

template <class R>
OrderedJson WriteMembers(const R& record) {
  OrderedJson j = OrderedJson::object();
  WriteMembers(record, j);
  return j;
}

// A record of its own asset, read from its file.
template <class R>
std::shared_ptr<R> ReadRecord(const Json& j) {
  auto record = std::make_shared<R>();
  ReadMembers(j, *record);
  return record;
}

}  // namespace Quenzo::ConfigJson

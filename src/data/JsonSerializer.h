#pragma once
// The records' JSON reader and writer.
//
// API (namespace Quenzo::ClientServerShared):
//   A record declares its member table, `static constexpr auto Members()` (see
//   RecordMembers.h); enums use QUENZO_ENUM_NAMES (foundation/EnumNames.h).
//   RecordJson::Serialize(record, settings)          -> std::string (indented when asked)
//   RecordJson::ToTree(record, settings)             -> nlohmann::ordered_json
//   RecordJson::Deserialize<T>(text, settings)       -> T; throws JsonReadError
//   RecordJson::Populate(text, record, settings)     fills an existing record; throws JsonReadError
//   RecordJson::FromTree(tree, record, settings)     the same from a parsed tree
//   SerializerSettings::GetJsonSerializerSettings()  the shared settings of the level records
//   SerializerSettings::LibraryDefaults()            reading rules when no settings are given
// Reading is lenient: exact key else case-insensitive, unknown keys skipped, missing keys keep
// the constructor's value, enums by name or number. Text that is not JSON, or a value of the
// wrong type, throws JsonReadError, unless settings.Error is set: then each fault is reported
// there (path, message) and that member keeps its value.
// Member types: bool, int, int64_t, float, double, std::string, Text, enums, RecordDateTime,
// TimeSpan, std::optional<X>, std::shared_ptr<Record> (null-able nested record), Record by
// value, std::vector<X>, TextSet, std::set<std::string>, TextMap<X>, nlohmann::ordered_json and HeldJson (kept as is),
// the engine's Vector2, Vector3, Quaternion and Color, std::pair<A, B> ({"Item1": a, "Item2": b}). A record without a
// public default constructor names its starting value with `static R Defaults()`.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/HeldJson.h"
#include "data/JsonReadError.h"
#include "data/JsonValues.h"
#include "data/RecordMembers.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Math.h"

namespace Quenzo::ClientServerShared {

using ordered_json = nlohmann::ordered_json;

// What the contract rules see of one member.
struct MemberInfo {
  std::string_view Name;
  MemberFlag Flags = MemberFlag::None;
  bool Computed = false;    // read-only value, no setter
  bool Enumerable = false;  // list, set, map or array (text is not)
};

struct MemberContract {
  bool Ignored = false;                // neither written nor read
  bool WriteOnlyWhenNotEmpty = false;  // an empty collection is left out
};

// The library's member selection: every member is a key.
class DefaultContractResolver {
 public:
  virtual ~DefaultContractResolver() = default;
  // Which of a type's members become keys at all.
  virtual bool ListsMember(const MemberInfo&) const { return true; }
  // How one listed member is handled.
  virtual MemberContract CreateProperty(const MemberInfo&) const { return {}; }
};

// Only members that can be assigned: computed values are neither written nor read.
class WritablePropertiesOnlyResolver : public DefaultContractResolver {
 public:
  bool ListsMember(const MemberInfo& m) const override { return !m.Computed; }
};

class IgnoreEmptyEnumerablesContractResolver : public WritablePropertiesOnlyResolver {
 public:
  static const std::shared_ptr<IgnoreEmptyEnumerablesContractResolver>& Instance();
  MemberContract CreateProperty(const MemberInfo& m) const override {
    MemberContract c = WritablePropertiesOnlyResolver::CreateProperty(m);
    if (m.Enumerable) c.WriteOnlyWhenNotEmpty = true;
    return c;
  }
};

class ModifyableOnlySerializerContractResolver : public IgnoreEmptyEnumerablesContractResolver {
 public:
  MemberContract CreateProperty(const MemberInfo& m) const override {
    MemberContract c = IgnoreEmptyEnumerablesContractResolver::CreateProperty(m);
    if (!HasFlag(m.Flags, MemberFlag::SaveOverwritable)) c.Ignored = true;
    return c;
  }
};

enum class ReferenceLoopHandling { Error, Ignore };
enum class Formatting { None, Indented };
enum class NullValueHandling { Include, Ignore };
enum class DefaultValueHandling { Include, Ignore };

struct JsonSerializerSettings {
  // Records are trees of values and owned pointers, so a loop cannot be built; kept for the
  // settings' shape.
  ReferenceLoopHandling ReferenceLoops = ReferenceLoopHandling::Error;
  Formatting Format = Formatting::None;
  NullValueHandling Nulls = NullValueHandling::Include;
  DefaultValueHandling Defaults = DefaultValueHandling::Include;
  // Null: the library default rule.
  std::shared_ptr<const DefaultContractResolver> ContractResolver;
  // The one converter the game uses: enumerations written as member names.
  bool EnumsAsNames = false;
  // Read faults go here when set, else they throw JsonReadError.
  std::function<void(std::string_view path, std::string_view message)> Error;
  // A list entry of the wrong kind is reported and left out instead of read as a default.
  bool SkipBadListEntries = false;
};

class SerializerSettings {
 public:
  static const std::shared_ptr<WritablePropertiesOnlyResolver>& _resolver();
  // Cached: every call returns the same object.
  static std::shared_ptr<JsonSerializerSettings> GetJsonSerializerSettings();
  // A new object per call, sharing one IgnoreEmptyEnumerablesContractResolver.
  static std::shared_ptr<JsonSerializerSettings> GetJsonSerializerSettingsIgnoreNull();
  // Cached, with a ModifyableOnlySerializerContractResolver.
  static std::shared_ptr<JsonSerializerSettings> GetModifyableOnlyJsonSerializerSettings();
  // Indented, enum names, library defaults otherwise (new per call).
  static std::shared_ptr<JsonSerializerSettings> EnumNamesOnly();
  // The library's reading rules.
  static const JsonSerializerSettings& LibraryDefaults();
  // Settings of the records that carry their own contract rule instance.
  static std::shared_ptr<JsonSerializerSettings> WithResolver(std::shared_ptr<const DefaultContractResolver> resolver);
};

namespace detail {

struct ReadContext {
  const JsonSerializerSettings& settings;
  std::vector<std::string> path;
  // The tree was parsed for this read alone, so subtrees kept as they are may be moved out
  // of it instead of copied (a quest's saved sections are most of a load).
  bool treeIsScratch = false;
  int faults = 0;
  std::string Path() const;
  // Reports a fault; throws unless the settings take faults.
  void Fail(const std::string& message);
};

template <class T>
struct JsonValue;

// The value a read starts from.
template <class X>
X NewValue() {
  if constexpr (requires { X::Defaults(); })
    return X::Defaults();
  else
    return X{};
}

template <class T>
concept HasJsonValue = requires {
  JsonValue<T>::kEnumerable;
};

template <class V>
bool IsEmptyValue(const V& v) {
  if constexpr (requires { JsonValue<V>::IsEmpty(v); })
    return JsonValue<V>::IsEmpty(v);
  else
    return false;
}

template <class V>
ordered_json WriteValue(const V& v, const JsonSerializerSettings& s) {
  return JsonValue<V>::Write(v, s);
}
template <class V>
void ReadValue(const ordered_json& j, V& v, ReadContext& ctx) {
  JsonValue<V>::Read(j, v, ctx);
}

const char* TypeName(const ordered_json& j);

// The float's shortest text that reads back to it, as the double that text spells, so the
// writer prints those digits ("0.1", not "0.10000000149011612").
double ShortestFloat(float value);

template <class T>
bool ReadInteger(const ordered_json& j, T& out, ReadContext& ctx) {
  if (j.is_number_integer() || j.is_number_unsigned()) {
    if (j.is_number_unsigned()) {
      auto u = j.get<uint64_t>();
      if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) return ctx.Fail("integer out of range"), false;
      out = static_cast<T>(u);
      return true;
    }
    auto i = j.get<int64_t>();
    if (i < std::numeric_limits<T>::min() || i > std::numeric_limits<T>::max())
      return ctx.Fail("integer out of range"), false;
    out = static_cast<T>(i);
    return true;
  }
  if (j.is_number_float()) {
    double d = j.get<double>();
    // Range first: converting a double outside the integer's range is undefined.
    if (d >= static_cast<double>(std::numeric_limits<T>::min()) &&
        d < static_cast<double>(std::numeric_limits<T>::max()) + 1.0 && d == std::trunc(d)) {
      out = static_cast<T>(d);
      return true;
    }
    return ctx.Fail("not a whole number in range"), false;
  }
  ctx.Fail(std::string("expected an integer, found ") + TypeName(j));
  return false;
}

template <>
struct JsonValue<bool> {
  static constexpr bool kEnumerable = false;
  static ordered_json Write(bool v, const JsonSerializerSettings&) { return v; }
  static void Read(const ordered_json& j, bool& v, ReadContext& ctx) {
    if (j.is_boolean())
      v = j.get<bool>();
    else
      ctx.Fail(std::string("expected a bool, found ") + TypeName(j));
  }
  static bool IsDefault(bool v) { return !v; }
};

template <>
struct JsonValue<int> {
  static constexpr bool kEnumerable = false;
  static ordered_json Write(int v, const JsonSerializerSettings&) { return v; }
  static void Read(const ordered_json& j, int& v, ReadContext& ctx) { ReadInteger(j, v, ctx); }
  static bool IsDefault(int v) { return v == 0; }
};

template <>
struct JsonValue<int64_t> {
  static constexpr bool kEnumerable = false;
  static ordered_json Write(int64_t v, const JsonSerializerSettings&) { return v; }
  static void Read(const ordered_json& j, int64_t& v, ReadContext& ctx) { ReadInteger(j, v, ctx); }
  static bool IsDefault(int64_t v) { return v == 0; }
};

template <>
struct JsonValue<float> {
  static constexpr bool kEnumerable = false;
  static ordered_json Write(float v, const JsonSerializerSettings&) { return FloatJson(v); }
  static void Read(const ordered_json& j, float& v, ReadContext& ctx) {
    if (!j.is_number()) return ctx.Fail(std::string("expected a number, found ") + TypeName(j));
    const double d = j.get<double>();
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
      return ctx.Fail("number out of range for a float");
    v = static_cast<float>(d);
  }
  static bool IsDefault(float v) { return v == 0.0f; }
};

template <>
struct JsonValue<double> {
  static constexpr bool kEnumerable = false;
  static ordered_json Write(double v, const JsonSerializerSettings&) { return v; }
  static void Read(const ordered_json& j, double& v, ReadContext& ctx) {
    if (j.is_number())
      v = j.get<double>();
    else
      ctx.Fail(std::string("expected a number, found ") + TypeName(j));
  }
  static bool IsDefault(double v) { return v == 0.0; }
};

template <>
struct JsonValue<std::string> {
  static constexpr bool kEnumerable = false;
  static ordered_json Write(const std::string& v, const JsonSerializerSettings&) { return v; }
  static void Read(const ordered_json& j, std::string& v, ReadContext& ctx) {
    if (j.is_string())
      v = j.get<std::string>();
    else if (j.is_null())
      v.clear();  // this member cannot be null: empty text is the closest
    else
      ctx.Fail(std::string("expected a text, found ") + TypeName(j));
  }
  static bool IsDefault(const std::string&) { return false; }
};

template <NamedEnum E>
struct JsonValue<E> {
  static constexpr bool kEnumerable = false;
  static ordered_json Write(E v, const JsonSerializerSettings& s) {
    if (s.EnumsAsNames)
      if (auto name = FindEnumName(v)) return std::string(*name);
    return static_cast<int64_t>(v);
  }
  static void Read(const ordered_json& j, E& v, ReadContext& ctx) {
    if (j.is_string()) {
      if (auto e = ParseEnumIgnoreCase<E>(j.get<std::string>()))
        v = *e;
      else
        ctx.Fail("'" + j.get<std::string>() + "' is not a member name");
      return;
    }
    using U = std::underlying_type_t<E>;
    U raw{};
    if (ReadInteger(j, raw, ctx)) v = static_cast<E>(raw);
  }
  static bool IsDefault(E v) { return static_cast<std::underlying_type_t<E>>(v) == 0; }
};

template <>
struct JsonValue<RecordDateTime> {
  static constexpr bool kEnumerable = false;
  static ordered_json Write(const RecordDateTime& v, const JsonSerializerSettings&) { return v.ToIso(); }
  static void Read(const ordered_json& j, RecordDateTime& v, ReadContext& ctx) {
    if (!j.is_string()) return ctx.Fail(std::string("expected a date-time text, found ") + TypeName(j));
    if (auto d = RecordDateTime::ParseIso(j.get<std::string>()))
      v = *d;
    else
      ctx.Fail("'" + j.get<std::string>() + "' is not a date-time");
  }
  static bool IsDefault(const RecordDateTime& v) { return v == RecordDateTime{}; }
};

template <>
struct JsonValue<TimeSpan> {
  static constexpr bool kEnumerable = false;
  static ordered_json Write(TimeSpan v, const JsonSerializerSettings&) { return TimeSpanText(v); }
  static void Read(const ordered_json& j, TimeSpan& v, ReadContext& ctx) {
    if (!j.is_string()) return ctx.Fail(std::string("expected a time span text, found ") + TypeName(j));
    if (auto t = ParseTimeSpan(j.get<std::string>()))
      v = *t;
    else
      ctx.Fail("'" + j.get<std::string>() + "' is not a time span");
  }
  static bool IsDefault(TimeSpan v) { return v.count() == 0; }
};

template <>
struct JsonValue<ordered_json> {
  static constexpr bool kEnumerable = false;
  static ordered_json Write(const ordered_json& v, const JsonSerializerSettings&) { return v; }
  static void Read(const ordered_json& j, ordered_json& v, ReadContext& ctx) {
    if (ctx.treeIsScratch)
      v = std::move(const_cast<ordered_json&>(j));  // the tree is not const, only our view of it
    else
      v = j;
  }
  static bool IsDefault(const ordered_json& v) { return v.is_null(); }
};

template <>
struct JsonValue<HeldJson> {
  static constexpr bool kEnumerable = false;
  static ordered_json Write(const HeldJson& v, const JsonSerializerSettings&) { return *v; }
  static void Read(const ordered_json& j, HeldJson& v, ReadContext& ctx) { JsonValue<ordered_json>::Read(j, *v, ctx); }
  static bool IsDefault(const HeldJson& v) { return v->is_null(); }
};

template <class X>
struct JsonValue<std::optional<X>> {
  static constexpr bool kEnumerable = JsonValue<X>::kEnumerable;
  static ordered_json Write(const std::optional<X>& v, const JsonSerializerSettings& s) {
    return v ? JsonValue<X>::Write(*v, s) : ordered_json(nullptr);
  }
  static void Read(const ordered_json& j, std::optional<X>& v, ReadContext& ctx) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    X value = v ? *v : X{};
    if constexpr (kEnumerable) value = X{};
    JsonValue<X>::Read(j, value, ctx);
    v = std::move(value);
  }
  static bool IsDefault(const std::optional<X>& v) { return !v.has_value(); }
  static bool IsEmpty(const std::optional<X>& v) { return v && IsEmptyValue(*v); }
};

template <class X>
constexpr bool IsRecordKind = JsonRecord<X>;

template <class X>
struct JsonValue<std::vector<X>> {
  static constexpr bool kEnumerable = true;
  static ordered_json Write(const std::vector<X>& v, const JsonSerializerSettings& s) {
    ordered_json a = ordered_json::array();
    for (const auto& e : v) a.push_back(JsonValue<X>::Write(e, s));
    return a;
  }
  static void Read(const ordered_json& j, std::vector<X>& v, ReadContext& ctx) {
    if (j.is_null()) {
      v.clear();  // this list cannot be null: read as empty
      return;
    }
    if (!j.is_array()) return ctx.Fail(std::string("expected an array, found ") + TypeName(j));
    v.reserve(v.size() + j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      ctx.path.push_back("[" + std::to_string(i) + "]");
      const int faults = ctx.faults;
      if (ctx.settings.SkipBadListEntries && IsRecordKind<X> && !j[i].is_object()) {
        ctx.Fail("has the wrong form and is skipped");
        ctx.path.pop_back();
        continue;
      }
      X e = NewValue<X>();
      JsonValue<X>::Read(j[i], e, ctx);
      // A record entry keeps what it read soundly; any other value is whole or nothing.
      if (!ctx.settings.SkipBadListEntries || IsRecordKind<X> || ctx.faults == faults)
        v.push_back(std::move(e));
      else
        ctx.Fail("has the wrong form and is skipped");
      ctx.path.pop_back();
    }
  }
  static bool IsDefault(const std::vector<X>&) { return false; }
  static bool IsEmpty(const std::vector<X>& v) { return v.empty(); }
};

template <>
struct JsonValue<TextSet> {
  static constexpr bool kEnumerable = true;
  static ordered_json Write(const TextSet& v, const JsonSerializerSettings&) {
    ordered_json a = ordered_json::array();
    for (const auto& e : v) a.push_back(e);
    return a;
  }
  static void Read(const ordered_json& j, TextSet& v, ReadContext& ctx) {
    if (j.is_null()) {
      v.Clear();
      return;
    }
    if (!j.is_array()) return ctx.Fail(std::string("expected an array, found ") + TypeName(j));
    for (const auto& e : j) {
      if (e.is_string())
        v.Add(e.get<std::string>());
      else
        ctx.Fail(std::string("expected a text in the set, found ") + TypeName(e));
    }
  }
  static bool IsDefault(const TextSet&) { return false; }
  static bool IsEmpty(const TextSet& v) { return v.empty(); }
};

// A sorted set of texts, written as an array in name order.
template <>
struct JsonValue<std::set<std::string>> {
  static constexpr bool kEnumerable = true;
  static ordered_json Write(const std::set<std::string>& v, const JsonSerializerSettings&) {
    ordered_json a = ordered_json::array();
    for (const auto& e : v) a.push_back(e);
    return a;
  }
  static void Read(const ordered_json& j, std::set<std::string>& v, ReadContext& ctx) {
    if (j.is_null()) {
      v.clear();
      return;
    }
    if (!j.is_array()) return ctx.Fail(std::string("expected an array, found ") + TypeName(j));
    for (const auto& e : j) {
      if (e.is_string())
        v.insert(e.get<std::string>());
      else
        ctx.Fail(std::string("expected a text in the set, found ") + TypeName(e));
    }
  }
  static bool IsDefault(const std::set<std::string>&) { return false; }
  static bool IsEmpty(const std::set<std::string>& v) { return v.empty(); }
};

template <class X>
struct JsonValue<TextMap<X>> {
  static constexpr bool kEnumerable = true;
  static ordered_json Write(const TextMap<X>& v, const JsonSerializerSettings& s) {
    ordered_json o = ordered_json::object();
    for (const auto& [k, e] : v) o[k] = JsonValue<X>::Write(e, s);
    return o;
  }
  static void Read(const ordered_json& j, TextMap<X>& v, ReadContext& ctx) {
    if (j.is_null()) {
      v.clear();
      return;
    }
    if (!j.is_object()) return ctx.Fail(std::string("expected an object, found ") + TypeName(j));
    // Growing the map copies its pairs (the keys are constant), saved sections and all.
    v.reserve(v.size() + j.size());
    for (const auto& [k, e] : j.items()) {
      ctx.path.push_back(k);
      X value{};
      JsonValue<X>::Read(e, value, ctx);
      v[k] = std::move(value);
      ctx.path.pop_back();
    }
  }
  static bool IsDefault(const TextMap<X>&) { return false; }
  static bool IsEmpty(const TextMap<X>& v) { return v.empty(); }
};

template <class M>
constexpr bool IsProperty = false;
template <class C, class V>
constexpr bool IsProperty<Property<C, V>> = true;

template <class M>
bool IsComputed(const M& m) {
  if constexpr (IsProperty<M>)
    return m.setter == nullptr;
  else
    return false;
}

template <class M>
MemberInfo InfoOf(const M& m) {
  MemberInfo info;
  info.Name = m.name;
  info.Flags = m.flags;
  info.Computed = IsComputed(m);
  info.Enumerable = JsonValue<std::decay_t<typename M::Value>>::kEnumerable;
  return info;
}

const DefaultContractResolver& ResolverOf(const JsonSerializerSettings& s);

template <class V>
constexpr bool IsOptional = false;
template <class X>
constexpr bool IsOptional<std::optional<X>> = true;
template <class V>
constexpr bool IsShared = false;
template <class X>
constexpr bool IsShared<std::shared_ptr<X>> = true;
template <class V>
constexpr bool IsList = false;
template <class X>
constexpr bool IsList<std::vector<X>> = true;
template <class V>
constexpr bool IsTextMap = false;
template <class X>
constexpr bool IsTextMap<TextMap<X>> = true;

// What writes null, so the null rule can leave its key out before anything is written.
template <class V>
bool WritesNull(const V& v) {
  if constexpr (std::is_same_v<V, ordered_json>)
    return v.is_null();
  else if constexpr (std::is_same_v<V, HeldJson>)
    return v->is_null();
  else if constexpr (IsOptional<V> || IsShared<V>)
    return !v || WritesNull(*v);
  else
    return false;
}

// Calls f(name, value) for each member the settings write, in table order.
template <JsonRecord T, class F>
void ForEachWrittenMember(const T& record, const JsonSerializerSettings& s, F&& f) {
  const DefaultContractResolver& resolver = ResolverOf(s);
  MembersOf<T>::Get().ForEach([&](const auto& m) {
    using M = std::decay_t<decltype(m)>;
    using V = std::decay_t<typename M::Value>;
    const MemberInfo info = InfoOf(m);
    if (!resolver.ListsMember(info)) return;
    const MemberContract contract = resolver.CreateProperty(info);
    if (contract.Ignored) return;
    // Read-only keys and failed conditions of the table are never written.
    if (!info.Computed && !m.ShouldWrite(record)) return;
    if (info.Computed && m.condition && !m.condition(record)) return;
    // A field is read in place; a property's value lives as long as this reference.
    const V& value = m.Get(record);
    if (contract.WriteOnlyWhenNotEmpty && IsEmptyValue(value)) return;
    if (s.Defaults == DefaultValueHandling::Ignore && JsonValue<V>::IsDefault(value)) return;
    if (s.Nulls == NullValueHandling::Ignore && WritesNull(value)) return;
    f(m.name, value);
  });
}

template <JsonRecord T>
ordered_json WriteRecord(const T& record, const JsonSerializerSettings& s) {
  ordered_json o = ordered_json::object();
  auto& members = o.get_ref<ordered_json::object_t&>();
  ForEachWrittenMember(record, s, [&](std::string_view name, const auto& value) {
    using V = std::decay_t<decltype(value)>;
    // Keys are unique in a table, so append without the map's search.
    members.std::vector<std::pair<const std::string, ordered_json>>::emplace_back(std::string(name),
                                                                                  JsonValue<V>::Write(value, s));
  });
  return o;
}

template <JsonRecord T>
void ReadRecord(const ordered_json& j, T& record, ReadContext& ctx) {
  if (!j.is_object()) return ctx.Fail(std::string("expected an object, found ") + TypeName(j));
  const DefaultContractResolver& resolver = ResolverOf(ctx.settings);
  const auto table = MembersOf<T>::Get();
  for (auto it = j.begin(); it != j.end(); ++it) {
    // Named, not bound, so the lambdas below may capture them.
    const std::string& key = it.key();
    const ordered_json& value = it.value();
    // Exact name first, then the first name equal when case is ignored.
    bool done = false;
    auto tryMatch = [&](bool ignoreCase) {
      table.ForEach([&](const auto& m) {
        using M = std::decay_t<decltype(m)>;
        using V = std::decay_t<typename M::Value>;
        if (done) return;
        if (ignoreCase ? !EqualsIgnoreCase(m.name, key) : m.name != key) return;
        done = true;
        const MemberInfo info = InfoOf(m);
        if (info.Computed || !resolver.ListsMember(info) || resolver.CreateProperty(info).Ignored) return;
        ctx.path.push_back(std::string(m.name));
        if constexpr (IsProperty<M>) {
          V current = m.Get(record);
          JsonValue<V>::Read(value, current, ctx);
          m.Set(record, std::move(current));
        } else {
          JsonValue<V>::Read(value, m.Ref(record), ctx);
        }
        ctx.path.pop_back();
      });
    };
    tryMatch(false);
    if (!done) tryMatch(true);
  }
}

template <JsonRecord T>
struct JsonValue<T> {
  static constexpr bool kEnumerable = false;
  static ordered_json Write(const T& v, const JsonSerializerSettings& s) { return WriteRecord(v, s); }
  static void Read(const ordered_json& j, T& v, ReadContext& ctx) {
    if (j.is_null()) return ctx.Fail("null for a record that cannot be null");
    ReadRecord(j, v, ctx);
  }
  static bool IsDefault(const T&) { return false; }
};

// A null-able, shared value: a nested record, or a map that two records hold at once.
template <class X>
struct JsonValue<std::shared_ptr<X>> {
  static constexpr bool kEnumerable = JsonValue<X>::kEnumerable;
  static ordered_json Write(const std::shared_ptr<X>& v, const JsonSerializerSettings& s) {
    return v ? JsonValue<X>::Write(*v, s) : ordered_json(nullptr);
  }
  static void Read(const ordered_json& j, std::shared_ptr<X>& v, ReadContext& ctx) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    if (!v) v = std::make_shared<X>();  // one the constructor made is filled in place
    JsonValue<X>::Read(j, *v, ctx);
  }
  static bool IsDefault(const std::shared_ptr<X>& v) { return !v; }
  static bool IsEmpty(const std::shared_ptr<X>& v) { return v && IsEmptyValue(*v); }
};

ordered_json Parse(std::string_view text);
std::string Dump(const ordered_json& tree, Formatting formatting);
// Appends what Dump writes for `tree` when it stands `depth` levels deep (indent -1: compact).
void DumpInto(const ordered_json& tree, std::string& out, int indent, int depth);

// Writes a value straight to text, byte for byte what Dump(WriteValue(v, s)) gives, without
// building the tree: a checkpoint commit would otherwise copy every saved section twice.
struct TextOut {
  std::string& out;
  int indent;  // -1: compact

  void Item(bool first, int depth) {
    if (!first) out += indent >= 0 ? ",\n" : ",";
    if (indent >= 0) out.append(static_cast<size_t>(indent) * (depth + 1), ' ');
  }
  void Open(char c) {
    out += c;
    if (indent >= 0) out += '\n';
  }
  void Close(char c, int depth) {
    if (indent >= 0) {
      out += '\n';
      out.append(static_cast<size_t>(indent) * depth, ' ');
    }
    out += c;
  }
  void Key(std::string_view key) {
    String(std::string(key));
    out += indent >= 0 ? ": " : ":";
  }
  void String(const std::string& text) { engine::AppendJsonString(out, text); }
  // What the tree writer prints for this number.
  void Number(double d) {
    char buffer[64];
    if (!std::isfinite(d)) {
      out += "null";
      return;
    }
    out.append(buffer, nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, d));
  }
  void Float(float f) { Number(ShortestFloat(f)); }
};

template <class V>
void WriteText(const V& v, const JsonSerializerSettings& s, TextOut& w, int depth);

// ---------------------------------------------------------------- the engine's value types

// Reads one number member of an object; a missing key keeps the value.
bool ReadFloatMember(const ordered_json& j, const char* key, float& out);

template <>
struct JsonValue<engine::Vector2> {
  static constexpr bool kEnumerable = false;
  static ordered_json Write(engine::Vector2 v, const JsonSerializerSettings&);
  static void WriteText(engine::Vector2 v, const JsonSerializerSettings&, TextOut& w, int depth);
  static void Read(const ordered_json& j, engine::Vector2& v, ReadContext& ctx);
  static bool IsDefault(engine::Vector2 v) { return v.x == 0 && v.y == 0; }
};

template <>
struct JsonValue<engine::Vector3> {
  static constexpr bool kEnumerable = false;
  static ordered_json Write(engine::Vector3 v, const JsonSerializerSettings&);
  static void WriteText(engine::Vector3 v, const JsonSerializerSettings&, TextOut& w, int depth);
  static void Read(const ordered_json& j, engine::Vector3& v, ReadContext& ctx);
  static bool IsDefault(engine::Vector3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }
};

// Written with its components and, beside them, its angles in degrees; read from the
// components, or from the angles when there are no components.
template <>
struct JsonValue<engine::Quaternion> {
  static constexpr bool kEnumerable = false;
  static ordered_json Write(engine::Quaternion q, const JsonSerializerSettings&);
  static void WriteText(engine::Quaternion q, const JsonSerializerSettings&, TextOut& w, int depth);
  static void Read(const ordered_json& j, engine::Quaternion& q, ReadContext& ctx);
  static bool IsDefault(engine::Quaternion q) { return q.x == 0 && q.y == 0 && q.z == 0 && q.w == 0; }
};

template <>
struct JsonValue<engine::Color> {
  static constexpr bool kEnumerable = false;
  static ordered_json Write(engine::Color c, const JsonSerializerSettings&);
  static void WriteText(engine::Color c, const JsonSerializerSettings&, TextOut& w, int depth);
  static void Read(const ordered_json& j, engine::Color& c, ReadContext& ctx);
  static bool IsDefault(engine::Color c) { return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0; }
};

template <class A, class B>
struct JsonValue<std::pair<A, B>> {
  static constexpr bool kEnumerable = false;
  static ordered_json Write(const std::pair<A, B>& p, const JsonSerializerSettings& s) {
    ordered_json o = ordered_json::object();
    o["Item1"] = JsonValue<A>::Write(p.first, s);
    o["Item2"] = JsonValue<B>::Write(p.second, s);
    return o;
  }
  static void Read(const ordered_json& j, std::pair<A, B>& p, ReadContext& ctx) {
    if (!j.is_object()) return ctx.Fail(std::string("expected an object, found ") + TypeName(j));
    std::pair<A, B> read = p;
    const int faults = ctx.faults;
    if (auto it = j.find("Item1"); it != j.end()) JsonValue<A>::Read(*it, read.first, ctx);
    if (auto it = j.find("Item2"); it != j.end()) JsonValue<B>::Read(*it, read.second, ctx);
    if (ctx.faults == faults) p = std::move(read);
  }
  static void WriteText(const std::pair<A, B>& p, const JsonSerializerSettings& s, TextOut& w, int depth) {
    w.Open('{');
    w.Item(true, depth);
    w.Key("Item1");
    detail::WriteText(p.first, s, w, depth + 1);
    w.Item(false, depth);
    w.Key("Item2");
    detail::WriteText(p.second, s, w, depth + 1);
    w.Close('}', depth);
  }
  static bool IsDefault(const std::pair<A, B>&) { return false; }
};

template <class V>
void WriteText(const V& v, const JsonSerializerSettings& s, TextOut& w, int depth);

template <class Range, class F>
void WriteArrayText(const Range& items, TextOut& w, int depth, F&& writeItem) {
  if (items.begin() == items.end()) {
    w.out += "[]";
    return;
  }
  w.Open('[');
  bool first = true;
  for (const auto& e : items) {
    w.Item(first, depth);
    first = false;
    writeItem(e);
  }
  w.Close(']', depth);
}

template <JsonRecord T>
void WriteRecordText(const T& record, const JsonSerializerSettings& s, TextOut& w, int depth) {
  bool first = true;
  ForEachWrittenMember(record, s, [&](std::string_view name, const auto& value) {
    if (first) w.Open('{');
    w.Item(first, depth);
    first = false;
    w.Key(name);
    WriteText(value, s, w, depth + 1);
  });
  if (first)
    w.out += "{}";
  else
    w.Close('}', depth);
}

template <class V>
void WriteText(const V& v, const JsonSerializerSettings& s, TextOut& w, int depth) {
  if constexpr (JsonRecord<V>) {
    WriteRecordText(v, s, w, depth);
  } else if constexpr (std::is_same_v<V, ordered_json>) {
    DumpInto(v, w.out, w.indent, depth);
  } else if constexpr (std::is_same_v<V, HeldJson>) {
    DumpInto(*v, w.out, w.indent, depth);
  } else if constexpr (std::is_same_v<V, std::string>) {
    w.String(v);
  } else if constexpr (IsOptional<V> || IsShared<V>) {
    if (v)
      WriteText(*v, s, w, depth);
    else
      w.out += "null";
  } else if constexpr (IsTextMap<V>) {
    if (v.empty()) {
      w.out += "{}";
      return;
    }
    w.Open('{');
    bool first = true;
    for (const auto& [k, e] : v) {
      w.Item(first, depth);
      first = false;
      w.Key(k);
      WriteText(e, s, w, depth + 1);
    }
    w.Close('}', depth);
  } else if constexpr (std::is_same_v<V, TextSet> || std::is_same_v<V, std::set<std::string>>) {
    WriteArrayText(v, w, depth, [&](const std::string& e) { w.String(e); });
  } else if constexpr (IsList<V>) {
    WriteArrayText(v, w, depth, [&](const auto& e) { WriteText(e, s, w, depth + 1); });
  } else if constexpr (requires { JsonValue<V>::WriteText(v, s, w, depth); }) {
    JsonValue<V>::WriteText(v, s, w, depth);
  } else {
    // Numbers, enumerations, dates and types with their own writer: a small tree.
    DumpInto(JsonValue<V>::Write(v, s), w.out, w.indent, depth);
  }
}

}  // namespace detail

namespace RecordJson {

template <class T>
ordered_json ToTree(const T& value, const JsonSerializerSettings& settings) {
  return detail::WriteValue(value, settings);
}

template <class T>
std::string Serialize(const T& value, const JsonSerializerSettings& settings, Formatting formatting) {
  std::string out;
  detail::TextOut w{out, formatting == Formatting::Indented ? 2 : -1};
  detail::WriteText(value, settings, w, 0);
  return out;
}

template <class T>
std::string Serialize(const T& value, const JsonSerializerSettings& settings) {
  return Serialize(value, settings, settings.Format);
}

template <class T>
void FromTree(const ordered_json& tree, T& target, const JsonSerializerSettings& settings) {
  detail::ReadContext ctx{settings, {}};
  detail::ReadValue(tree, target, ctx);
}

template <class T>
void Populate(std::string_view text, T& target, const JsonSerializerSettings& settings) {
  ordered_json tree = detail::Parse(text);
  detail::ReadContext ctx{settings, {}, true};
  detail::ReadValue(tree, target, ctx);
}

template <class T>
T Deserialize(std::string_view text, const JsonSerializerSettings& settings = SerializerSettings::LibraryDefaults()) {
  T value{};
  Populate(text, value, settings);
  return value;
}

}  // namespace RecordJson

}  // namespace Quenzo::ClientServerShared

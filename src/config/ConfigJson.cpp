/*
 * Converts between a JSON tree and the values configuration records hold, in two layers. The Get
 * functions look a key up themselves, keep the caller's default when it is absent or null, and
 * name the key in their own errors. The detail functions serve the member templates, which have
 * already found the value, so their errors carry no key; Rethrow adds it as the exception climbs
 * through the nesting. Reading uses the plain tree, while the detail writers fill an ordered one
 * in place, which keeps keys in insertion order.
 */
#include "config/ConfigJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "config/ConfigJsonTree.h"

namespace Quenzo::ConfigJson {

namespace {
// Throws the library's out_of_range when the key is missing, so callers test Has first. The result
// refers into j and lives no longer than it.
const Json& Field(const Json& j, std::string_view key) { return j.at(std::string(key)); }

// The key serves only the error text; i is checked here, so a short array gives a FieldError
// rather than a read past the end.
float Component(const Json& arr, size_t i, std::string_view key) {
  if (!arr.is_array() || i >= arr.size() || !arr[i].is_number())
    throw FieldError("field '" + std::string(key) + "': expected an array of numbers");
  return arr[i].get<float>();
}
}  // namespace

bool Has(const Json& j, std::string_view key) {
  if (!j.is_object()) return false;
  auto it = j.find(std::string(key));
  // An explicit null counts as absent, which is why the getters leave the default alone for both.
  return it != j.end() && !it->is_null();
}

void GetColor(const Json& j, std::string_view key, engine::Color& out) {
  if (!Has(j, key)) return;
  const Json& c = Field(j, key);
  if (!c.is_array() || (c.size() != 3 && c.size() != 4))
    throw FieldError("field '" + std::string(key) + "': a colour is [r, g, b] or [r, g, b, a]");
  // The components are converted before the assignment, so a bad one throws with out unchanged.
  // Three components mean an opaque colour, alpha 1.
  out = engine::Color(Component(c, 0, key), Component(c, 1, key), Component(c, 2, key),
                      c.size() == 4 ? Component(c, 3, key) : 1.0f);
}

void GetVector3(const Json& j, std::string_view key, engine::Vector3& out) {
  if (!Has(j, key)) return;
  const Json& v = Field(j, key);
  if (!v.is_array() || v.size() != 3) throw FieldError("field '" + std::string(key) + "': a vector is [x, y, z]");
  out = engine::Vector3(Component(v, 0, key), Component(v, 1, key), Component(v, 2, key));
}

void GetTemplate(const Json& j, std::string_view key, engine::TemplateRef& out) {
  if (!Has(j, key)) return;
  const Json& v = Field(j, key);
  if (!v.is_string()) throw FieldError("field '" + std::string(key) + "': a template is named by a string");
  out.name = v.get<std::string>();
}

void GetTemplates(const Json& j, std::string_view key, std::vector<engine::TemplateRef>& out) {
  if (!Has(j, key)) return;
  const Json& v = Field(j, key);
  if (!v.is_array()) throw FieldError("field '" + std::string(key) + "': expected a list of template names");
  out.clear();
  // An entry that is not a string becomes an empty name instead of being dropped, so later entries
  // keep their list positions.
  for (const auto& e : v) out.push_back(engine::TemplateRef{e.is_string() ? e.get<std::string>() : std::string()});
}

void GetMask(const Json& j, std::string_view key, int& out) {
  if (!Has(j, key)) return;
  const Json& v = Field(j, key);
  if (v.is_number_integer()) {
    out = v.get<int>();
    return;
  }
  if (!v.is_array()) throw FieldError("field '" + std::string(key) + "': a mask is a number or a list of layers");
  // Unsigned, so that setting bit 31 is a well-defined shift. Layers [0, 3] give 1 | 8 = 9, a
  // repeated layer changes nothing, and an empty list gives 0.
  unsigned mask = 0;
  for (const auto& bit : v) {
    if (!bit.is_number_integer() || bit.get<int>() < 0 || bit.get<int>() > 31)
      throw FieldError("field '" + std::string(key) + "': layers are numbers 0 to 31");
    mask |= 1u << bit.get<int>();
  }
  out = static_cast<int>(mask);
}

// Goes through the float's shortest decimal text and parses that as a double, so the tree holds
// the double nearest to 0.05 and not the widened float. If formatting fails, the widened value is
// returned.
double FloatToJson(float v) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  if (ec != std::errc()) return v;
  // to_chars writes no terminator, so the text is copied into a string before strtod reads it.
  return std::strtod(std::string(buffer, end).c_str(), nullptr);
}

std::vector<double> FloatsToJson(const std::vector<float>& v) {
  std::vector<double> out;
  out.reserve(v.size());
  for (float f : v) out.push_back(FloatToJson(f));
  return out;
}

Json ColorToJson(const engine::Color& c) { return Json::array({c.r, c.g, c.b, c.a}); }
Json Vector3ToJson(const engine::Vector3& v) { return Json::array({v.x, v.y, v.z}); }

namespace detail {

std::string Describe(const Json& v) {
  std::string text = v.dump();
  // Keeps error messages short: 37 characters plus the three dots make 40, the longest text that
  // is passed through whole.
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

namespace {
double Number(const Json& v, const char* what) {
  if (!v.is_number()) throw FieldError(std::string("expected ") + what + ", not " + Describe(v));
  return v.get<double>();
}
}  // namespace

// Accepts integers and also whole-valued floating numbers, so 2e3 reads as 2000 while 2.5 is
// refused. The unsigned test must come first because is_number_integer is true for unsigned values
// too, and reading a huge one as signed would wrap it.
long long WholeNumber(const Json& v, long long min, long long max) {
  if (v.is_number_unsigned()) {
    const auto u = v.get<unsigned long long>();
    if (u > static_cast<unsigned long long>(max)) throw FieldError(Describe(v) + " is out of range");
    return static_cast<long long>(u);
  }
  if (v.is_number_integer()) {
    const auto n = v.get<long long>();
    if (n < min || n > max) throw FieldError(Describe(v) + " is out of range");
    return n;
  }
  const double d = Number(v, "a whole number");
  if (!std::isfinite(d) || d != std::trunc(d)) throw FieldError(Describe(v) + " is not a whole number");
  // Compared as doubles: max itself may not be representable, the next double above is.
  if (d < static_cast<double>(min) || d >= static_cast<double>(max) + 1.0)
    throw FieldError(Describe(v) + " is out of range");
  return static_cast<long long>(d);
}

unsigned long long WholeUnsigned(const Json& v, unsigned long long max) {
  if (v.is_number_unsigned()) {
    const auto u = v.get<unsigned long long>();
    if (u > max) throw FieldError(Describe(v) + " is out of range");
    return u;
  }
  // The parser stores non-negative integers as unsigned, so a parsed integer that gets here had a
  // minus sign.
  if (v.is_number_integer()) throw FieldError(Describe(v) + " is out of range");
  const double d = Number(v, "a whole number");
  if (!std::isfinite(d) || d != std::trunc(d)) throw FieldError(Describe(v) + " is not a whole number");
  // For a maximum of 255 the bound is 256, so 255.0 passes and 256.0 fails. For the largest 64-bit
  // maximum the conversion already rounds up to 2^64, which is the first value the cast could not
  // hold.
  if (d < 0 || d >= static_cast<double>(max) + 1.0) throw FieldError(Describe(v) + " is out of range");
  return static_cast<unsigned long long>(d);
}

// The limit applies to both signs. Callers pass the largest value of the target type, so the later
// narrowing to float cannot overflow.
double FiniteNumber(const Json& v, double limit) {
  const double d = Number(v, "a number");
  if (!std::isfinite(d) || d > limit || d < -limit) throw FieldError(Describe(v) + " is out of range");
  return d;
}

int ReadMask(const Json& v) {
  if (v.is_number())
    return static_cast<int>(WholeNumber(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  if (!v.is_array()) throw FieldError("a mask is a number or a list of layers");
  unsigned mask = 0;
  for (const auto& bit : v) {
    // Compared as long long so that 4294967297 is not narrowed to 1 before the range test.
    if (!bit.is_number_integer() || bit.get<long long>() < 0 || bit.get<long long>() > 31)
      throw FieldError("layers are numbers 0 to 31");
    mask |= 1u << bit.get<int>();
  }
  return static_cast<int>(mask);
}

// Writes the list form even if the mask was read from a number: 9 becomes [0, 3] and 0 becomes an
// empty list. ReadMask turns either back into the same bits.
void WriteMask(OrderedJson& out, int mask) {
  OrderedJson layers = OrderedJson::array();
  for (int bit = 0; bit < 32; ++bit)
    if (static_cast<unsigned>(mask) & (1u << bit)) layers.push_back(bit);
  out = std::move(layers);
}

engine::Color ReadColor(const Json& v) {
  if (!v.is_array() || (v.size() != 3 && v.size() != 4)) throw FieldError("a colour is [r, g, b] or [r, g, b, a]");
  auto c = [&](size_t i) { return static_cast<float>(FiniteNumber(v[i], std::numeric_limits<float>::max())); };
  return engine::Color(c(0), c(1), c(2), v.size() == 4 ? c(3) : 1.0f);
}

engine::Vector3 ReadVector3(const Json& v) {
  if (!v.is_array() || v.size() != 3) throw FieldError("a vector is [x, y, z]");
  auto c = [&](size_t i) { return static_cast<float>(FiniteNumber(v[i], std::numeric_limits<float>::max())); };
  return engine::Vector3(c(0), c(1), c(2));
}

engine::Vector2 ReadVector2(const Json& v) {
  if (!v.is_array() || v.size() != 2) throw FieldError("a vector is [x, y]");
  auto c = [&](size_t i) { return static_cast<float>(FiniteNumber(v[i], std::numeric_limits<float>::max())); };
  return engine::Vector2(c(0), c(1));
}

void WriteColor(OrderedJson& out, const engine::Color& c) {
  out = OrderedJson::array({FloatToJson(c.r), FloatToJson(c.g), FloatToJson(c.b), FloatToJson(c.a)});
}

void WriteVector3(OrderedJson& out, const engine::Vector3& v) {
  out = OrderedJson::array({FloatToJson(v.x), FloatToJson(v.y), FloatToJson(v.z)});
}

void WriteVector2(OrderedJson& out, const engine::Vector2& v) {
  out = OrderedJson::array({FloatToJson(v.x), FloatToJson(v.y)});
}

bool IsNull(const Json& v) { return v.is_null(); }
bool IsBool(const Json& v) { return v.is_boolean(); }
bool IsString(const Json& v) { return v.is_string(); }
bool IsArray(const Json& v) { return v.is_array(); }
bool IsObject(const Json& v) { return v.is_object(); }
bool IsObject(const OrderedJson& v) { return v.is_object(); }
bool BoolOf(const Json& v) { return v.get<bool>(); }
const std::string& StringOf(const Json& v) { return v.get_ref<const std::string&>(); }
std::string Indented(const Json& v) { return v.dump(2); }
size_t SizeOf(const Json& v) { return v.size(); }
// The index is not checked here; it must be below SizeOf(v).
const Json& ItemAt(const Json& v, size_t i) { return v[i]; }

// The pointer refers into v, so it is valid only while that tree lives and is not changed.
const Json* Find(const Json& v, std::string_view key) {
  auto it = v.find(std::string(key));
  return it == v.end() ? nullptr : &*it;
}

// Json keeps its keys sorted, so members arrive in key order, not in the order of the source text.
void ForEachMember(const Json& v, const std::function<void(const std::string& key, const Json& value)>& f) {
  for (auto it = v.begin(); it != v.end(); ++it) f(it.key(), it.value());
}

long long WholeNumberKey(const std::string& text, long long min, long long max) {
  // Parsing without exceptions turns malformed text into a discarded value, which is not a number,
  // so WholeNumber refuses it with a FieldError. "12" gives 12; "abc" and an empty key are
  // refused.
  return WholeNumber(Json::parse(text, nullptr, false), min, max);
}

void SetNull(OrderedJson& out) { out = nullptr; }
void SetBool(OrderedJson& out, bool value) { out = value; }
void SetInteger(OrderedJson& out, long long value) { out = value; }
void SetUnsigned(OrderedJson& out, unsigned long long value) { out = value; }
void SetNumber(OrderedJson& out, double value) { out = value; }
void SetString(OrderedJson& out, const std::string& value) { out = value; }

void SetRecordText(OrderedJson& out, const std::string& text) {
  // Text that does not parse, or parses to something other than an object, such as "[1]", stays a
  // plain string. Parsing into the ordered tree keeps the record's keys in their written order.
  auto record = OrderedJson::parse(text, nullptr, false);
  if (record.is_object())
    out = std::move(record);
  else
    out = text;
}

void SetEmptyObject(OrderedJson& out) { out = OrderedJson::object(); }
void SetEmptyArray(OrderedJson& out) { out = OrderedJson::array(); }

// The reference lasts until the next append, which may move the entries, so fill one entry before
// adding another.
OrderedJson& Append(OrderedJson& list) {
  list.push_back(nullptr);
  return list.back();
}

// An existing key keeps its place and a new one goes to the end. Adding another key may move the
// members, so finish with the returned slot first.
OrderedJson& MemberOf(OrderedJson& object, const std::string& key) { return object[key]; }
void SetOwned(OrderedJson& out, OrderedJson&& value) { out = std::move(value); }

const std::string* EnumText(const Json& j) { return j.is_string() ? &j.get_ref<const std::string&>() : nullptr; }

// Floating numbers give none, even 2.0. A value such as 4294967296 also gives none instead of
// wrapping to a valid-looking enumeration number.
std::optional<int> EnumNumber(const Json& j) {
  if (j.is_number_unsigned()) {
    const auto n = j.get<unsigned long long>();
    if (n <= static_cast<unsigned long long>(std::numeric_limits<int>::max())) return static_cast<int>(n);
  } else if (j.is_number_integer()) {
    const auto n = j.get<long long>();
    if (n >= std::numeric_limits<int>::min()) return static_cast<int>(n);
  }
  return std::nullopt;
}

// Call only from inside a catch block: the bare throw raises the current exception again so its
// type can be sorted out, and with none active the program terminates. Each level adds its own
// prefix, giving "field 'A': field '[2]': ...". Other exception types pass through unchanged.
void Rethrow(std::string_view key) {
  try {
    throw;
  } catch (const FieldError& e) {
    throw FieldError("field '" + std::string(key) + "': " + e.what());
  } catch (const nlohmann::json::exception& e) {
    throw FieldError("field '" + std::string(key) + "': " + e.what());
  }
}

}  // namespace detail

}  // namespace Quenzo::ConfigJson

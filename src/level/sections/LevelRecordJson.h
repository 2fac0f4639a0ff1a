#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace Quenzo::LevelRecordJson {

// The written form of every level record: keys in declaration order, two-space indent,
// line feeds, nulls written, enumerations by name, floats in their shortest form that
// reads back to the same float and always with a point or an exponent. The level-part
// hashes are taken over this text, so it must not drift.
using Json = nlohmann::ordered_json;

std::string Write(const Json& value);
// Null when the text is empty or does not parse; the reason goes to the log under `who`.
bool Parse(std::string_view text, std::string_view who, Json& out);
// Parse, and the text must hold one record (an object); otherwise logs "[<who>] Could not
// read the record: the text is not a record" and gives false.
bool ParseRecord(std::string_view text, std::string_view who, Json& out);

// A number that fits the target: false for any other value, a fraction given for an int, or a
// float out of range (infinite, NaN or beyond float).
bool ToInt(const Json& j, int& out);
bool ToFloat(const Json& j, float& out);

Json Float(float value);
Json Vector3(engine::Vector3 v);
Json Vector3Int(engine::Vector3Int v);
Json Vector2Int(engine::Vector2Int v);
Json String(const std::string* value);  // null pointer: null

// A reader of one record object: each getter leaves the value as it is when the key is
// missing, and logs "[<record>] '<key>' ..." and leaves it when the value has the wrong type.
class Reader {
 public:
  Reader(const Json& object, std::string record) : _object(object), _record(std::move(record)) {}
  const Json* Find(const char* key) const;
  void Get(const char* key, int& value) const;
  void Get(const char* key, float& value) const;
  void Get(const char* key, bool& value) const;
  // A JSON null reads as "no text" (has = false).
  void Get(const char* key, std::string& value, bool& has) const;
  void Get(const char* key, engine::Vector3& value) const;
  void Get(const char* key, engine::Vector3Int& value) const;
  void Get(const char* key, engine::Vector2Int& value) const;
  // A name of `names` (or, for flag sets, a list "A, B"), or a number.
  void GetEnum(const char* key, int& value, const std::vector<std::pair<int, const char*>>& names, bool flags) const;
  void Fault(const char* key, const std::string& what) const;
  const std::string& Record() const { return _record; }

 private:
  const Json& _object;
  std::string _record;
  mutable size_t _cursor = 0;  // where Find looks first
};

// The enumeration's name, the names of a flag set joined by ", ", or the number when no
// name fits.
Json EnumValue(int value, const std::vector<std::pair<int, const char*>>& names, bool flags);

// An optional text: null when absent.
Json OptionalString(const std::optional<std::string>& s);
// An optional text read back: a JSON null or a missing key with no value before gives none.
void GetOptional(const Reader& r, const char* key, std::optional<std::string>& out);

// An angle in degrees brought into 0..360.
float WrapDegrees(float a);

// Each element of a list that is an object is read; anything else is logged and skipped. A
// null list empties `out`; a missing one leaves it as it is.
template <class T, class F>
void ReadList(const Reader& r, const char* key, std::vector<T>& out, F&& read) {
  const Json* list = r.Find(key);
  if (!list) return;
  if (list->is_null()) {
    out.clear();
    return;
  }
  if (!list->is_array()) {
    r.Fault(key, "is not a list");
    return;
  }
  out.clear();
  for (std::size_t i = 0; i < list->size(); ++i) {
    const Json& entry = (*list)[i];
    if (!entry.is_object()) {
      r.Fault(key, "entry " + std::to_string(i) + " is not a record and is skipped");
      continue;
    }
    out.push_back(read(entry));
  }
}

}  // namespace Quenzo::LevelRecordJson

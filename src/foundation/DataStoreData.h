#pragma once
#include <string>
#include <string_view>

namespace Quenzo {

// One named, typed value of the key-value store. The value is kept as text: a decimal
// integer for Int, "1"/"0" for Bool, the number's text for Float, the text for String.
struct DataStoreData {
  enum class ValueType : int { Int = 0, Float = 1, Bool = 2, String = 3 };

  std::string Name;  // also its key in the preferences store
  std::string Value;
  ValueType Type = ValueType::Int;
};

// "Int", "Float", "Bool", "String".
std::string_view ToString(DataStoreData::ValueType type);

}  // namespace Quenzo

/*
 * Gives the value types their names, which DataStore puts into its messages about mismatched
 * types.
 */
#include "foundation/DataStoreData.h"

namespace Quenzo {

std::string_view ToString(DataStoreData::ValueType type) {
  switch (type) {
    case DataStoreData::ValueType::Int:
      return "Int";
    case DataStoreData::ValueType::Float:
      return "Float";
    case DataStoreData::ValueType::Bool:
      return "Bool";
    case DataStoreData::ValueType::String:
      return "String";
  }
  // Reached only by a number cast to the enumeration that matches no member.
  return "Unknown";
}

}  // namespace Quenzo

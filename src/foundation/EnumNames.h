#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// Names of an enumeration's values, for every text form (configuration assets, save
// records, log lines). An enumeration opts in with QUENZO_ENUM_NAMES in its own namespace;
// the readers and writers of each format find the table by argument-dependent lookup, so
// this header needs no JSON.
namespace Quenzo {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  EnumEntries(e);
};

// The value's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
  for (const auto& [v, n] : EnumEntries(E{}))
    if (v == value) return n;
  return std::to_string(static_cast<long long>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const auto& [v, n] : EnumEntries(E{}))
    if (name == n) return v;
  return std::nullopt;
}

}  // namespace Quenzo

#define QUENZO_ENUM_NAMES(E, ...)                                    \
  inline std::span<const std::pair<E, const char*>> EnumEntries(E) { \
    static const std::pair<E, const char*> entries[] = __VA_ARGS__;  \
    return entries;                                                  \
  }                                                                  \
  inline const char* EnumTypeName(E) { return #E; }

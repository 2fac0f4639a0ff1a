#pragma once
#include <cctype>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// Names of an enumeration's values, for every text form (configuration assets, save
// records, log lines). An enumeration opts in with QUENZO_ENUM_NAMES at namespace scope
// (an enumeration nested in a class goes in the class's namespace, named in full); the
// readers and writers of each format find the table by argument-dependent lookup, so this
// header needs no JSON.
namespace Quenzo {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  EnumEntries(e);
};

// The value's name, if it has one.
template <NamedEnum E>
std::optional<std::string_view> FindEnumName(E value) {
  for (const auto& [v, n] : EnumEntries(E{}))
    if (v == value) return std::string_view(n);
  return std::nullopt;
}

// The value's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
  if (auto name = FindEnumName(value)) return std::string(*name);
  return std::to_string(static_cast<long long>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const auto& [v, n] : EnumEntries(E{}))
    if (name == n) return v;
  return std::nullopt;
}

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The exact name first, then one that differs only in case (old saves were not strict).
template <NamedEnum E>
std::optional<E> ParseEnumIgnoreCase(std::string_view name) {
  if (auto exact = ParseEnum<E>(name)) return exact;
  for (const auto& [v, n] : EnumEntries(E{}))
    if (EqualsIgnoreCase(name, n)) return v;
  return std::nullopt;
}

}  // namespace Quenzo

#define QUENZO_ENUM_NAMES(E, ...)                                    \
  inline std::span<const std::pair<E, const char*>> EnumEntries(E) { \
    static const std::pair<E, const char*> entries[] = __VA_ARGS__;  \
    return entries;                                                  \
  }                                                                  \
  inline const char* EnumTypeName(E) { return #E; }

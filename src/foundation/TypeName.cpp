/*
 * Turns a type_info into readable text by demangling it, cutting the template arguments and then
 * either dropping or dotting the namespaces.
 */
#include "foundation/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Quenzo::TypeName {

namespace {

std::string Demangled(const std::type_info& type) {
  int status = 0;
  // The demangler allocates the text with malloc, hence std::free as the deleter; on failure the
  // raw name is used.
  std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && text ? std::string(text.get()) : std::string(type.name());
}

// "ns::Name<Args>" -> "ns::Name".
std::string WithoutTemplateArguments(std::string name) {
  if (auto open = name.find('<'); open != std::string::npos) name.erase(open);
  return name;
}

constexpr std::string_view cRootNamespace = "Quenzo::";

}  // namespace

std::string Simple(const std::type_info& type) {
  std::string name = WithoutTemplateArguments(Demangled(type));
  if (auto sep = name.rfind("::"); sep != std::string::npos) name.erase(0, sep + 2);
  return name;
}

std::string Dotted(const std::type_info& type) {
  std::string name = WithoutTemplateArguments(Demangled(type));
  if (name.starts_with(cRootNamespace)) name.erase(0, cRootNamespace.size());
  std::string out;
  out.reserve(name.size());
  // Copies character by character, the extra ++i stepping over the second colon:
  // "Quenzo::Shop::Item" has lost its root by now and becomes "Shop.Item".
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name.compare(i, 2, "::") == 0) {
      out += '.';
      ++i;
    } else {
      out += name[i];
    }
  }
  return out;
}

}  // namespace Quenzo::TypeName

#pragma once
#include <string>
#include <typeinfo>

namespace Quenzo::TypeName {

// The bare name of a type, without namespaces or template arguments ("GameController").
std::string Simple(const std::type_info& type);

// Namespaces and name joined with dots. The game's own root namespace is left out, so a
// type at the top of the game ("Quenzo::ConfigFinder") is known by its name alone.
std::string Dotted(const std::type_info& type);

}  // namespace Quenzo::TypeName

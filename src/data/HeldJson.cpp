/*
 * Gives a JSON tree the behaviour of a plain value although it sits behind an owning pointer: a
 * copy clones the tree, a move hands the pointer over and leaves the source reading as null.
 */
#include "data/HeldJson.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace Quenzo {

HeldJson::HeldJson() noexcept = default;
HeldJson::HeldJson(const nlohmann::ordered_json& value) : _value(std::make_unique<nlohmann::ordered_json>(value)) {}
HeldJson::HeldJson(nlohmann::ordered_json&& value)
    : _value(std::make_unique<nlohmann::ordered_json>(std::move(value))) {}
HeldJson::HeldJson(const HeldJson& other)
    : _value(other._value ? std::make_unique<nlohmann::ordered_json>(*other._value) : nullptr) {}
HeldJson::HeldJson(HeldJson&& other) noexcept = default;
HeldJson& HeldJson::operator=(const HeldJson& other) {
  if (this != &other) _value = other._value ? std::make_unique<nlohmann::ordered_json>(*other._value) : nullptr;
  return *this;
}
HeldJson& HeldJson::operator=(HeldJson&& other) noexcept = default;
// Defaulted here because unique_ptr can delete only a complete type.
HeldJson::~HeldJson() = default;

const nlohmann::ordered_json& HeldJson::operator*() const {
  static const nlohmann::ordered_json null;
  return _value ? *_value : null;
}

// Mutable access allocates a null value when none is held, even if the caller then only reads.
nlohmann::ordered_json& HeldJson::operator*() {
  if (!_value) _value = std::make_unique<nlohmann::ordered_json>();
  return *_value;
}

bool HeldJson::operator==(const HeldJson& other) const { return **this == *other; }

}  // namespace Quenzo

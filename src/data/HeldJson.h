#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace Quenzo {

// A JSON value kept inside a record as a plain value (copied, compared), so the record's
// header needs only the JSON declarations. A value never set reads as null and takes no
// allocation.
class HeldJson {
 public:
  HeldJson() noexcept;
  HeldJson(const nlohmann::ordered_json& value);  // NOLINT(google-explicit-constructor): a value
  HeldJson(nlohmann::ordered_json&& value);       // NOLINT(google-explicit-constructor): a value
  HeldJson(const HeldJson& other);
  HeldJson(HeldJson&& other) noexcept;
  HeldJson& operator=(const HeldJson& other);
  HeldJson& operator=(HeldJson&& other) noexcept;
  ~HeldJson();

  // The value; reading one never set gives null.
  const nlohmann::ordered_json& operator*() const;
  const nlohmann::ordered_json* operator->() const { return &**this; }
  nlohmann::ordered_json& operator*();
  nlohmann::ordered_json* operator->() { return &**this; }

  bool operator==(const HeldJson& other) const;

 private:
  std::unique_ptr<nlohmann::ordered_json> _value;  // null: a null value
};

}  // namespace Quenzo

/*
 * Pairs an ID with a sound string and maps both to JSON keys.
 */
#pragma once
#include <memory>
#include <string>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"

namespace Quenzo {

// Identity and sound of a dynamic hittable.
class HittableConfig : public ConfigAsset {
 public:
  std::string ID;
  std::string SFXString;

  static std::shared_ptr<HittableConfig> FromJson(const nlohmann::json& j);

  // A field added to the class is loaded only once it is listed here too.
  static constexpr auto Members() {
    return MemberTable(Field("ID", &HittableConfig::ID), Field("SFXString", &HittableConfig::SFXString));
  }
};

}  // namespace Quenzo

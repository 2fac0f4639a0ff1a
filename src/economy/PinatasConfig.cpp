#include "economy/PinatasConfig.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "economy/CatalogConfigs.h"
#include "engine/core/Log.h"

namespace Quenzo {

namespace {
PinataConfig PinataFromJson(const nlohmann::json& j) {
  PinataConfig pinata;
  if (!j.is_object()) return pinata;
  pinata.PinataID = j.value("PinataID", "");
  pinata.Icon = j.value("Icon", "");
  pinata.Template = j.value("Template", "");
  pinata.PinataHitParticle = j.value("PinataHitParticle", "");
  pinata.PinataSmashParticle = j.value("PinataSmashParticle", "");
  pinata.Health = j.value("Health", 10.0f);
  if (auto it = j.find("BodyColor"); it != j.end() && it->is_array() && it->size() == 4)
    for (size_t i = 0; i < 4; ++i) pinata.BodyColor[i] = (*it)[i].is_number() ? (*it)[i].get<float>() : 1.0f;
  return pinata;
}
}  // namespace

const PinataConfig* PinatasConfig::GetPinataFromTier(Tier tier) const {
  if (auto it = Pinatas.find(tier); it != Pinatas.end()) return &it->second;
  engine::Log::Error(fmt::format("Trying to get a pinata for tier '{0}' but none exists", EnumName(tier)));
  return nullptr;
}

const PinataConfig* PinatasConfig::GetPinataFromID(const std::string& pinataID) const {
  for (const auto& [tier, pinata] : Pinatas)
    if (pinata.PinataID == pinataID) return &pinata;
  return &DefaultPinataConfig;
}

std::shared_ptr<PinatasConfig> PinatasConfig::FromJson(const nlohmann::json& j) {
  auto config = std::make_shared<PinatasConfig>();
  if (!j.is_object()) return config;
  if (auto it = j.find("DefaultPinataConfig"); it != j.end()) config->DefaultPinataConfig = PinataFromJson(*it);
  if (auto it = j.find("Pinatas"); it != j.end() && it->is_object())
    for (const auto& [tierName, pinata] : it->items()) {
      auto tier = ParseCatalogEnum<Tier>(tierName);
      if (!tier) {
        engine::Log::Error("[PinatasConfig] '" + tierName + "' is no tier; its pinata was left out");
        continue;
      }
      config->Pinatas[*tier] = PinataFromJson(pinata);
    }
  return config;
}

}  // namespace Quenzo

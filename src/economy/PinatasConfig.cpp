/*
 * Looks up pinata kinds by tier or by id, returning pointers into the configuration itself, which
 * must outlive them.
 */
#include "economy/PinatasConfig.h"

#include <fmt/format.h>

#include "economy/CatalogConfigs.h"
#include "engine/core/Log.h"

namespace Quenzo {

const PinataConfig* PinatasConfig::GetPinataFromTier(Tier tier) const {
  if (auto it = Pinatas.find(tier); it != Pinatas.end()) return &it->second;
  engine::Log::Error(fmt::format("Trying to get a pinata for tier '{0}' but none exists", EnumName(tier)));
  return nullptr;
}

const PinataConfig* PinatasConfig::GetPinataFromID(const std::string& pinataID) const {
  for (const auto& [tier, pinata] : Pinatas)
    if (pinata.PinataID == pinataID) return &pinata;
  // The fallback is not logged, and callers get a usable pointer for any id.
  return &DefaultPinataConfig;
}

}  // namespace Quenzo

#pragma once
#include <array>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "config/ConfigAsset.h"
#include "data/ClientInventory.h"

namespace Quenzo {

// One kind of pinata: what it looks like, its effects, and how many hits it takes.
struct PinataConfig {
  std::string PinataID;
  std::string Icon;
  // The look the pinata object is built in ("Pinata-Wood", ...), and its colour (RGBA 0..1).
  std::string Template;
  std::array<float, 4> BodyColor{1, 0.6f, 0.2f, 1};
  std::string PinataHitParticle;
  std::string PinataSmashParticle;
  float Health = 10;
};

// The pinata kinds ("economy/PinatasConfig"), by the catalogue tier of their container.
class PinatasConfig : public ConfigAsset {
 public:
  PinataConfig DefaultPinataConfig;
  std::map<ClientServerShared::Economy::Tier, PinataConfig> Pinatas;

  // None, logged, when no pinata has that tier.
  const PinataConfig* GetPinataFromTier(ClientServerShared::Economy::Tier tier) const;
  // The first pinata with that id, else the default one.
  const PinataConfig* GetPinataFromID(const std::string& pinataID) const;

  static std::shared_ptr<PinatasConfig> FromJson(const nlohmann::json& j);
};

}  // namespace Quenzo

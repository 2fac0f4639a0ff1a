#pragma once
#include <memory>

#include "config/ConfigAsset.h"
#include "config/ConfigJson.h"

namespace Quenzo {

// Features this build switches on or off locally.
class LocalFeatureLocksConfig : public ConfigAsset {
 public:
  bool SoftCurrency = true;
  bool HardCurrency = false;
  bool Store = false;
  bool Events = false;
  bool PlayerLogin = false;
  bool SocialFeatures = false;
  bool Friends = false;
  bool Clans = false;
  bool Multiplayer = false;
  bool NoAdsIAP = false;
  bool GDPRButton = false;
  bool RestorePurchaseButton = false;
  bool Hats = true;
  bool Outfits = true;
  bool TestApp = false;
  bool SecretTestApp = true;

  static std::shared_ptr<LocalFeatureLocksConfig> FromJson(const nlohmann::json& j);
};

}  // namespace Quenzo

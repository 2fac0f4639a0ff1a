/*
 * Holds a set of independent on/off switches, each with a built-in default, and the table that
 * ties them to their JSON field names. FromJson creates the object, and other code then reads the
 * switches directly as public fields. No switch here depends on another, so a combination has to
 * be checked by the code that uses it.
 */
#pragma once
#include <memory>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"

namespace Quenzo {

// Features this build switches on or off locally.
class LocalFeatureLocksConfig : public ConfigAsset {
 public:
  // On by default, like Hats, Outfits and SecretTestApp; the other switches start off.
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

  // Lists all sixteen switches. A new one needs both its field above and a row here, where the
  // text is the name used in the JSON.
  static constexpr auto Members() {
    return MemberTable(
        Field("SoftCurrency", &LocalFeatureLocksConfig::SoftCurrency),
        Field("HardCurrency", &LocalFeatureLocksConfig::HardCurrency), Field("Store", &LocalFeatureLocksConfig::Store),
        Field("Events", &LocalFeatureLocksConfig::Events), Field("PlayerLogin", &LocalFeatureLocksConfig::PlayerLogin),
        Field("SocialFeatures", &LocalFeatureLocksConfig::SocialFeatures),
        Field("Friends", &LocalFeatureLocksConfig::Friends), Field("Clans", &LocalFeatureLocksConfig::Clans),
        Field("Multiplayer", &LocalFeatureLocksConfig::Multiplayer),
        Field("NoAdsIAP", &LocalFeatureLocksConfig::NoAdsIAP),
        Field("GDPRButton", &LocalFeatureLocksConfig::GDPRButton),
        Field("RestorePurchaseButton", &LocalFeatureLocksConfig::RestorePurchaseButton),
        Field("Hats", &LocalFeatureLocksConfig::Hats), Field("Outfits", &LocalFeatureLocksConfig::Outfits),
        Field("TestApp", &LocalFeatureLocksConfig::TestApp),
        Field("SecretTestApp", &LocalFeatureLocksConfig::SecretTestApp));
  }
};

}  // namespace Quenzo

#include "config/LocalFeatureLocksConfig.h"

namespace Quenzo {

std::shared_ptr<LocalFeatureLocksConfig> LocalFeatureLocksConfig::FromJson(const nlohmann::json& j) {
  auto c = std::make_shared<LocalFeatureLocksConfig>();
  using namespace ConfigJson;
  Get(j, "SoftCurrency", c->SoftCurrency);
  Get(j, "HardCurrency", c->HardCurrency);
  Get(j, "Store", c->Store);
  Get(j, "Events", c->Events);
  Get(j, "PlayerLogin", c->PlayerLogin);
  Get(j, "SocialFeatures", c->SocialFeatures);
  Get(j, "Friends", c->Friends);
  Get(j, "Clans", c->Clans);
  Get(j, "Multiplayer", c->Multiplayer);
  Get(j, "NoAdsIAP", c->NoAdsIAP);
  Get(j, "GDPRButton", c->GDPRButton);
  Get(j, "RestorePurchaseButton", c->RestorePurchaseButton);
  Get(j, "Hats", c->Hats);
  Get(j, "Outfits", c->Outfits);
  Get(j, "TestApp", c->TestApp);
  Get(j, "SecretTestApp", c->SecretTestApp);
  return c;
}

}  // namespace Quenzo

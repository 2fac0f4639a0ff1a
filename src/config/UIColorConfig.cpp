#include "config/UIColorConfig.h"

namespace Quenzo {

void UIColorConfig::Refresh() {
  if (!UpdateUIVisuals.Empty()) UpdateUIVisuals.Invoke();
}

std::shared_ptr<UIColorConfig> UIColorConfig::FromJson(const nlohmann::json& j) {
  auto config = std::make_shared<UIColorConfig>();
  using namespace ConfigJson;
  GetColor(j, "PrimaryColor", config->PrimaryColor);
  GetColor(j, "SecondaryColor", config->SecondaryColor);
  GetColor(j, "TertiaryColor", config->TertiaryColor);
  GetColor(j, "PrimaryButtonColor", config->PrimaryButtonColor);
  GetColor(j, "SecondaryButtonColor", config->SecondaryButtonColor);
  GetColor(j, "TertiaryButtonColor", config->TertiaryButtonColor);
  GetColor(j, "GreenButtonColor", config->GreenButtonColor);
  GetColor(j, "RedButtonColor", config->RedButtonColor);
  GetColor(j, "BlueButtonColor", config->BlueButtonColor);
  GetColor(j, "YellowButtonColor", config->YellowButtonColor);
  return config;
}

}  // namespace Quenzo

#include "config/EnviromentPropsConfig.h"

namespace Quenzo {

namespace {
// A (minimum, maximum) pair: [min, max].
void GetRange(const nlohmann::json& j, std::string_view key, engine::Vector2& out) {
  if (!ConfigJson::Has(j, key)) return;
  const auto& v = j.at(std::string(key));
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    throw ConfigJson::FieldError("field '" + std::string(key) + "': a range is [min, max]");
  out = {v[0].get<float>(), v[1].get<float>()};
}
}  // namespace

void from_json(const nlohmann::json& j, PropConfig& prop) {
  using namespace ConfigJson;
  GetTemplate(j, "PropPrefab", prop.PropPrefab);
  Get(j, "Frequency", prop.Frequency);
  Get(j, "YPositionOffset", prop.YPositionOffset);
  Get(j, "ScaleMultiplier", prop.ScaleMultiplier);
  GetRange(j, "Scale", prop.Scale);
  GetRange(j, "VisableRange", prop.VisableRange);
  GetRange(j, "DistanceScaleFactor", prop.DistanceScaleFactor);
  GetRange(j, "DistanceScaleFalloff", prop.DistanceScaleFalloff);
  Get(j, "RandomizeRotationY", prop.RandomizeRotationY);
  Get(j, "FaceDirectionOfDistanceField", prop.FaceDirectionOfDistanceField);
}

std::shared_ptr<EnviromentPropsConfig> EnviromentPropsConfig::FromJson(const nlohmann::json& j) {
  auto config = std::make_shared<EnviromentPropsConfig>();
  ConfigJson::Get(j, "PropConfigs", config->PropConfigs);
  ConfigJson::Get(j, "PropConfigsInSection", config->PropConfigsInSection);
  return config;
}

}  // namespace Quenzo

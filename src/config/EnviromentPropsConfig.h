#pragma once
#include <memory>
#include <vector>

#include "config/ConfigAsset.h"
#include "config/ConfigJson.h"
#include "engine/core/Math.h"
#include "engine/core/Templates.h"

namespace Quenzo {

// One placement rule of environment props. The two-float fields are (minimum, maximum).
struct PropConfig {
  engine::TemplateRef PropPrefab;
  float Frequency = 0.1f;
  float YPositionOffset = 0;
  float ScaleMultiplier = 1;
  engine::Vector2 Scale{0.5f, 1.5f};
  engine::Vector2 VisableRange{2, 10};
  engine::Vector2 DistanceScaleFactor{0.75f, 1};
  engine::Vector2 DistanceScaleFalloff{2, 10};
  float RandomizeRotationY = 10;
  bool FaceDirectionOfDistanceField = false;
};

void from_json(const nlohmann::json& j, PropConfig& prop);

// Props around sections (and of the overworld) and props inside sections.
class EnviromentPropsConfig : public ConfigAsset {
 public:
  std::vector<PropConfig> PropConfigs;
  std::vector<PropConfig> PropConfigsInSection;

  static std::shared_ptr<EnviromentPropsConfig> FromJson(const nlohmann::json& j);
};

}  // namespace Quenzo

/*
 * Describes environment props through one record type for a placement rule and an asset with two
 * separate lists of such rules. Both types publish a member table: the asset's table names the
 * lists, and the rule's table names the fields of each entry. FromJson creates a filled asset from
 * JSON.
 */
#pragma once
#include <memory>
#include <vector>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"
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
  // Member pointers make the table independent of any object, so it can be built at compile time
  // and applied to each list entry.
  static constexpr auto Members() {
    return MemberTable(Field("PropPrefab", &PropConfig::PropPrefab), Field("Frequency", &PropConfig::Frequency),
                       Field("YPositionOffset", &PropConfig::YPositionOffset),
                       Field("ScaleMultiplier", &PropConfig::ScaleMultiplier), Field("Scale", &PropConfig::Scale),
                       Field("VisableRange", &PropConfig::VisableRange),
                       Field("DistanceScaleFactor", &PropConfig::DistanceScaleFactor),
                       Field("DistanceScaleFalloff", &PropConfig::DistanceScaleFalloff),
                       Field("RandomizeRotationY", &PropConfig::RandomizeRotationY),
                       Field("FaceDirectionOfDistanceField", &PropConfig::FaceDirectionOfDistanceField));
  }
};

// Props around sections (and of the overworld) and props inside sections.
class EnviromentPropsConfig : public ConfigAsset {
 public:
  // Both lists start empty, and this class does not copy a rule from one to the other.
  std::vector<PropConfig> PropConfigs;
  std::vector<PropConfig> PropConfigsInSection;

  static std::shared_ptr<EnviromentPropsConfig> FromJson(const nlohmann::json& j);

  static constexpr auto Members() {
    return MemberTable(Field("PropConfigs", &EnviromentPropsConfig::PropConfigs),
                       Field("PropConfigsInSection", &EnviromentPropsConfig::PropConfigsInSection));
  }
};

}  // namespace Quenzo

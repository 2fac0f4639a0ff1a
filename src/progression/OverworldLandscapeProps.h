#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Quenzo {

class EnviromentPropsConfig;
struct PropConfig;
class QuestConfig;

// The red channel of a distance-field texture, row-major: `width` pixels a row, `depth`
// rows; one pixel per unit cell of the landscape, 0..1.
struct DistanceFieldPixels {
  int width = 0;
  int depth = 0;
  std::vector<float> red;
  // 0 outside the grid.
  float At(int x, int z) const;
};

// Integer box of the landscape in world units.
struct OverworldBounds {
  engine::Vector3Int position;
  engine::Vector3Int size;
};

// The draws the scatter makes, in its order (u per cell; s and w per prop made).
class PropDraws {
 public:
  virtual ~PropDraws() = default;
  // One draw in [0, 1].
  virtual float Value() = 0;
  // One draw between min and max.
  virtual float Range(float min, float max) = 0;
};

// One prop the scatter made: which configuration, where, how big, which way it looks.
struct ScatteredProp {
  int configIndex = 0;
  engine::Vector3 position;
  float scale = 1;
  engine::Quaternion rotation = engine::Quaternion::identity;
};

// Decoration props of the overworld landscape, scattered over the distance field. Props are
// rebuilt only when the quest changes.
class OverworldLandscapeProps : public engine::Component {
 public:
  // A configuration stops after this many props (the one that reaches it is made).
  static constexpr int cMaxPropsPerConfig = 201;

  // The scatter alone: for each configuration in order, cells column by column (x, then z);
  // a prop where `Frequency` > u and the scaled field lies strictly inside `VisableRange`.
  static std::vector<ScatteredProp> Scatter(const std::vector<PropConfig>& configs, const DistanceFieldPixels& field,
                                            const OverworldBounds& bounds, float falloff, PropDraws& draws);
  // The normalised sum of the directions to the lower neighbours; zero when they cancel.
  static engine::Vector3 FieldDirection(const DistanceFieldPixels& field, int x, int z);

  // Places the quest's props as children; nothing while the quest's props already stand.
  // `props` in place of the quest's own configuration, when given.
  void GenerateEnviroment(const std::shared_ptr<const QuestConfig>& quest, const DistanceFieldPixels& field,
                          const OverworldBounds& bounds, const EnviromentPropsConfig* props = nullptr);
  const QuestConfig* CurrentQuestConfig() const { return _currentQuestConfig.get(); }
  int PropCount() const;

 private:
  std::shared_ptr<const QuestConfig> _currentQuestConfig;
};

}  // namespace Quenzo

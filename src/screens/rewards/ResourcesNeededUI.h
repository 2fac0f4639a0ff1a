#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "level/objects/Buildable.h"

namespace engine {
class Transform;
}

namespace Quenzo {

class ResourceIndicator;

// The list of what a buildable still needs, one indicator per resource, in the order the
// requirement names them; it shows at most as many resources as it has indicators.
class ResourcesNeededUI : public engine::Component {
 public:
  using Table = Buildable::Table;

  // A column of `indicators` lines.
  static ResourcesNeededUI* Create(engine::Transform& parent, int indicators, bool withTotals);

  void Init(const Table& needed, const Table& full);

  const std::vector<engine::Ref<ResourceIndicator>>& Indicators() const { return _resourceIndicators; }
  int ShownIndicators() const;

 private:
  std::vector<engine::Ref<ResourceIndicator>> _resourceIndicators;
};

}  // namespace Quenzo

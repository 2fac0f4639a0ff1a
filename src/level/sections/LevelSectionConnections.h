#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace Quenzo {

class LevelSection;

// The sections touching this one on the level's world grid: left, right, beyond the far
// edge and before the near edge. Pathfinding joins the graphs of those further along.
class LevelSectionConnections : public engine::Component {
 public:
  engine::Ref<LevelSection> _levelSection;

  const std::vector<engine::Ref<LevelSection>>& ConnectingLevelSections() const { return _connectingLevelSections; }
  void Init(LevelSection& section) { _levelSection = &section; }
  // Adds the touching sections among the level's, each once; never clears the list.
  void CalculateConnections(const std::vector<engine::Ref<LevelSection>>& levelSections);
  // The touching sections whose world cell lies further along (greater z), in list order.
  std::vector<LevelSection*> GetConnectingLevelSectionsAbove() const;

 private:
  std::vector<engine::Ref<LevelSection>> _connectingLevelSections;
};

}  // namespace Quenzo

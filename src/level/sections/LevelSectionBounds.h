#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Quenzo {

class LevelSection;

// The bounds of a section: the playable area in section-local space (as a float box and
// in whole cells) and the full section in world cells.
class LevelSectionBounds : public engine::Component {
 public:
  static constexpr int cSectionHeight = 8;

  engine::Bounds _playableAreaBoundsLocal;
  engine::BoundsInt _playableAreaBoundsIntLocal;
  engine::BoundsInt _fullSectionBoundsIntWorld;

  // Cells (0, 0, 0) to (grid x − 1, 7, grid z − 1) of the section, cell centres on whole
  // numbers; the full bounds start at the section's world cell.
  void GenerateBounds(const LevelSection& section);
};

}  // namespace Quenzo

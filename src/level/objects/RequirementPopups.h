#pragma once

namespace engine {
class Transform;
}

namespace Quenzo {

class RequirementUIBase;

// The popups the interface shows over buildables, listing what each still needs. The battle
// HUD registers its own as `Service<RequirementPopups>`; without one a buildable keeps the
// widget its template gave it, or none.
class RequirementPopups {
 public:
  virtual ~RequirementPopups() = default;
  // A popup that follows `anchor` (a point over the buildable) and goes with it; `quests`
  // for a buildable that counts completed quests instead of carried resources.
  virtual RequirementUIBase* MakeRequirementPopup(engine::Transform& anchor, bool quests) = 0;
};

}  // namespace Quenzo

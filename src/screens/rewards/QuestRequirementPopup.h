#pragma once
#include "screens/rewards/RequirementPopup.h"

namespace Quenzo {

// The popup over a quest-unlocked buildable: how many of the quests it waits for are done,
// of how many, on one plain frame.
class QuestRequirementPopup : public RequirementPopup {
 public:
  static QuestRequirementPopup* Create(engine::Transform& layer, engine::Transform& anchor);
};

}  // namespace Quenzo

#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace Quenzo {

class SkillInfoContainer;

// The row of the skills the hero holds, one slot per skill it may have, blanks after them.
class SelectedSkillsContainer : public engine::Component {
 public:
  // Lays out `slots` slots (once).
  void Build(int slots);
  void Init();
  const std::vector<engine::Ref<SkillInfoContainer>>& SkillInfoContainers() const { return _skillInfoContainers; }

 private:
  std::vector<engine::Ref<SkillInfoContainer>> _skillInfoContainers;
};

}  // namespace Quenzo

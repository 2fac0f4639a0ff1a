#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Quenzo {

class SkillConfig;
class SkillLevelStars;

// One slot of the held-skills row: the skill with its level stars, or a blank slot.
class SkillInfoContainer : public engine::Component {
 public:
  void Build();
  virtual void Init(const std::shared_ptr<SkillConfig>& skill, bool showStars);
  void SetAsBlankContainer();

  const std::shared_ptr<SkillConfig>& CurrentAssignedItem() const { return _currentAssignedItem; }
  int CurrentSkillLevel() const { return _currentSkillLevel; }
  int MaxSkillLevel() const { return _maxSkillLevel; }
  bool Blank() const;
  SkillLevelStars& Stars() const { return *_skillLevelStars; }

 protected:
  engine::Ref<engine::GameObject> _blankContainer, _skillContainer, _starsObject;
  engine::Ref<engine::Text> _skillText;
  engine::Ref<SkillLevelStars> _skillLevelStars;
  std::shared_ptr<SkillConfig> _currentAssignedItem;
  int _currentSkillLevel = 0, _maxSkillLevel = 0;
};

}  // namespace Quenzo

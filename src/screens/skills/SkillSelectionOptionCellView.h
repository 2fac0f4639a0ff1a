#pragma once
#include <functional>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Quenzo {

class CharacterSkills;
class SkillConfig;
class SkillLevelStars;

// One option of the skill choice: the skill's title, what its next level gives, its level
// stars and the new-skill badge. A press hands the skill to the stored callback.
class SkillSelectionOptionCellView : public engine::Component {
 public:
  using Selected = std::function<void(std::shared_ptr<SkillConfig>)>;

  void Awake() override;
  // Shows the skill; a given callback replaces the stored one, none keeps it.
  void Init(const std::shared_ptr<SkillConfig>& skill, bool showInfo, Selected onSelected);
  void OnOptionSelected();

  const std::shared_ptr<SkillConfig>& ActiveSkillConfig() const { return _activeSkillConfig; }
  engine::Button& Button() const { return *_button; }
  const std::string& TitleText() const;
  const std::string& ShortDescriptionText() const;
  bool NewBadgeShown() const;
  bool UpgradeLookShown() const;
  bool StarsShown() const;
  SkillLevelStars& Stars() const { return *_skillLevelStars; }
  bool HasCallback() const { return static_cast<bool>(_onSelectedAction); }

 private:
  static CharacterSkills* HeroSkills();

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Image> _background;
  engine::Ref<engine::Text> _titleText, _shortDescriptionText;
  engine::Ref<engine::GameObject> _newText, _upgradeContainer, _starsObject;
  engine::Ref<SkillLevelStars> _skillLevelStars;
  std::shared_ptr<SkillConfig> _activeSkillConfig;
  Selected _onSelectedAction;
};

}  // namespace Quenzo

/*
 * Switches one slot between two overlapping panels, a skill with its name and a blank one, with a
 * row of level stars on top. Init and SetAsBlankContainer each set both panels and the stars, so a
 * slot can go from either state to the other. Both call Build first, which returns at once when
 * the slot is already laid out.
 */
#include "screens/skills/SkillInfoContainer.h"

#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "config/SkillConfig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "loadout/CharacterSkills.h"
#include "screens/skills/SkillLevelStars.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void SkillInfoContainer::Build() {
  if (_skillContainer) return;
  auto* blank = UiKit::Panel(transform(), "Blank", {0.5f, 0.5f}, {0, 0}, {140, 140}, Color{0.15f, 0.14f, 0.2f, 0.8f});
  blank->raycastTarget = false;
  _blankContainer = &blank->gameObject();
  auto* skill = UiKit::Panel(transform(), "Skill", {0.5f, 0.5f}, {0, 0}, {140, 140}, Color{0.3f, 0.26f, 0.5f, 1});
  skill->raycastTarget = false;
  _skillContainer = &skill->gameObject();
  auto* label = UiKit::Rect(skill->transform(), "Name", {0.5f, 0.5f}, {0, 12}, {132, 100});
  _skillText = UiKit::Label(label->transform(), "", 22);
  // The stars hang on the slot itself and not on the skill panel, so hiding that panel leaves them
  // up; they have to be switched separately.
  auto* stars = UiKit::Rect(transform(), "Stars", {0.5f, 0}, {0, 22}, {140, 30});
  UiKit::SetScale(stars->transform(), 0.65f);
  _starsObject = &stars->gameObject();
  _skillLevelStars = stars->gameObject().AddComponent<SkillLevelStars>();
  _skillLevelStars->Build();
}

void SkillInfoContainer::Init(const std::shared_ptr<SkillConfig>& skill, bool showStars) {
  Build();
  auto* players = Service<PlayerController>::Get();
  auto* hero = players ? players->Character() : nullptr;
  auto* skills = hero ? hero->GetPart<CharacterSkills>() : nullptr;
  // Both levels fall back to 1 when the hero's skills or the skill itself is missing, which gives
  // one lit star out of one.
  _currentSkillLevel = skills && skill ? skills->GetCurrentLevelOfEquippedSkill(*skill) : 1;
  _maxSkillLevel = skills && skill ? skills->GetMaxLevelFromItemConfig(*skill) : 1;
  _starsObject->SetActive(showStars);
  if (showStars) _skillLevelStars->Init(_currentSkillLevel, _maxSkillLevel);
  _blankContainer->SetActive(false);
  _skillContainer->SetActive(true);
  _skillText->text = skill ? skill->ResourceTitle : "";
  _currentAssignedItem = skill;
}

void SkillInfoContainer::SetAsBlankContainer() {
  Build();
  _blankContainer->SetActive(true);
  _skillContainer->SetActive(false);
  _currentAssignedItem.reset();
  _starsObject->SetActive(false);
}

// False before Build has run, since there is no blank panel yet.
bool SkillInfoContainer::Blank() const { return _blankContainer && _blankContainer->activeSelf(); }

}  // namespace Quenzo

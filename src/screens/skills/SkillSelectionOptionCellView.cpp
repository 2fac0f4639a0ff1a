/*
 * Presents one skill as a new pick, an upgrade or a one-time consumable, depending on what the
 * hero holds. Awake creates the widgets that Init and the getters use, so it has to run first.
 * Init is called repeatedly on the same cell as a reel turns, and therefore puts the look back to
 * neutral before choosing a case. The callback outlives these calls, which lets a reel change the
 * skill without losing the press action.
 */
#include "screens/skills/SkillSelectionOptionCellView.h"

#include <algorithm>
#include <cctype>

#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "config/AllSkillsConfig.h"
#include "config/SkillConfig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/Service.h"
#include "loadout/CharacterSkills.h"
#include "screens/skills/SkillLevelStars.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {
const Color cNormal{0.22f, 0.2f, 0.38f, 1};
const Color cUpgrade{0.18f, 0.36f, 0.3f, 1};

std::string UpperText(std::string text) {
  // The unsigned char parameter matters: toupper is undefined for negative values, which bytes
  // above 127 can be where char is signed.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}
}  // namespace

// Returns null when the service, the hero or its skills part is missing; Init then treats the
// skill as not held.
CharacterSkills* SkillSelectionOptionCellView::HeroSkills() {
  auto* players = Service<PlayerController>::Get();
  auto* hero = players ? players->Character() : nullptr;
  return hero ? hero->GetPart<CharacterSkills>() : nullptr;
}

void SkillSelectionOptionCellView::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  _background = gameObject().AddComponent<Image>();
  _background->color = cNormal;
  _button = gameObject().AddComponent<engine::Button>();
  Ref<SkillSelectionOptionCellView> self(this);
  // The press goes through a checked reference, so a cell that is gone is not called.
  _button->onClick.Subscribe(*this, [self] {
    if (self) self->OnOptionSelected();
  });
  auto* title = UiKit::Rect(transform(), "Title", {0.5f, 1}, {0, -70}, {300, 90});
  _titleText = UiKit::Label(title->transform(), "", 40);
  auto* description = UiKit::Rect(transform(), "ShortDescription", {0.5f, 0.5f}, {0, -10}, {290, 150});
  _shortDescriptionText =
      UiKit::Label(description->transform(), "", 28, TextAnchor::MiddleCenter, Color{0.85f, 0.85f, 0.95f, 1});
  auto* stars = UiKit::Rect(transform(), "Stars", {0.5f, 0}, {0, 60}, {280, 40});
  _starsObject = &stars->gameObject();
  _skillLevelStars = stars->gameObject().AddComponent<SkillLevelStars>();
  _skillLevelStars->Build();
  auto* badge = UiKit::Panel(transform(), "NewText", {1, 1}, {-50, -20}, {110, 44}, Color{0.95f, 0.3f, 0.3f, 1});
  // The badges take no touches, so a press on one still reaches the cell's button.
  badge->raycastTarget = false;
  UiKit::Label(badge->transform(), "NEW", 28);
  _newText = &badge->gameObject();
  auto* upgrade =
      UiKit::Panel(transform(), "UpgradeContainer", {0, 1}, {70, -20}, {130, 44}, Color{0.3f, 0.75f, 0.45f, 1});
  upgrade->raycastTarget = false;
  UiKit::Label(upgrade->transform(), "UPGRADE", 24);
  _upgradeContainer = &upgrade->gameObject();
}

void SkillSelectionOptionCellView::Init(const std::shared_ptr<SkillConfig>& skill, bool /*showInfo*/,
                                        Selected onSelected) {
  // These three belong to single cases below, and a reused cell would otherwise carry them over
  // from the skill before.
  _upgradeContainer->SetActive(false);
  _newText->SetActive(false);
  _background->color = cNormal;
  _activeSkillConfig = skill;
  // Reels pass no callback while they turn, so an empty one must not erase the stored one.
  if (onSelected) _onSelectedAction = std::move(onSelected);
  // No skill leaves a bare cell, and a press on it does nothing since OnOptionSelected needs a
  // skill as well.
  if (!skill) {
    _titleText->text.clear();
    _shortDescriptionText->text.clear();
    _starsObject->SetActive(false);
    return;
  }
  _titleText->text = UpperText(skill->ResourceTitle);
  _starsObject->SetActive(true);
  CharacterSkills* skills = HeroSkills();
  const bool held = skills && skills->PlayerAlreadyHasSkill(*skill);
  const int level = skills ? skills->GetCurrentLevelOfEquippedSkill(*skill) : 1;
  // Without the hero's skills the maximum comes from the skill's own element count.
  const int max = skills ? skills->GetMaxLevelFromItemConfig(*skill) : static_cast<int>(skill->SkillElements().size());
  const bool consumable = AllSkillsConfig::ItemConfigIsOneTimeConsumable(skill.get());
  auto description = [&](int n) { return skills ? skills->GetSkillElementNextUpgradeDescription(*skill, n) : ""; };
  // The title stands above the description: a description that only repeats it is left blank.
  auto besideTitle = [&](const std::string& text) { return text == skill->ResourceTitle ? std::string() : text; };
  // Not held yet: the text tells what level 1 gives. A consumable has no levels to show, so its
  // stars are hidden and it gets no badge.
  if (!held) {
    if (consumable) {
      _starsObject->SetActive(false);
      _shortDescriptionText->text = besideTitle(description(1));
    } else {
      _newText->SetActive(true);
      // Init comes before the prompt because it switches off every star; the prompt for level 0
      // then makes the first star pulse.
      _skillLevelStars->Init(0, max);
      _shortDescriptionText->text = besideTitle(description(1));
      _skillLevelStars->AnimateNextLevelStarPrompt(0);
    }
    return;
  }
  if (consumable) {
    _starsObject->SetActive(false);
    // A held consumable describes the next level, or the last one at the top: level 1 of 3 asks
    // for 2, level 3 of 3 asks for 3.
    _shortDescriptionText->text = besideTitle(description(level < max ? level + 1 : level));
    return;
  }
  _upgradeContainer->SetActive(true);
  _background->color = cUpgrade;
  _skillLevelStars->Init(level, max);
  // With a level still to gain, text and star both point to it: at level 2 of 5 the text describes
  // level 3 and the third star pulses.
  if (level < max) {
    _shortDescriptionText->text = besideTitle(description(level + 1));
    _skillLevelStars->AnimateNextLevelStarPrompt(level);
  }
}

void SkillSelectionOptionCellView::OnOptionSelected() {
  // Passes on the skill shown at the time of the press, not the one present when the callback was
  // stored.
  if (_onSelectedAction && _activeSkillConfig) _onSelectedAction(_activeSkillConfig);
}

const std::string& SkillSelectionOptionCellView::TitleText() const { return _titleText->text; }
const std::string& SkillSelectionOptionCellView::ShortDescriptionText() const { return _shortDescriptionText->text; }
bool SkillSelectionOptionCellView::NewBadgeShown() const { return _newText->activeSelf(); }
bool SkillSelectionOptionCellView::UpgradeLookShown() const { return _upgradeContainer->activeSelf(); }
bool SkillSelectionOptionCellView::StarsShown() const { return _starsObject->activeSelf(); }

}  // namespace Quenzo

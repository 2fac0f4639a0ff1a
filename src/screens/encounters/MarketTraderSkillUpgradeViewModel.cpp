/*
 * Lets the player spend a limited number of upgrade choices on the hero's skills and then passes
 * the visit on. Showing builds one row per skill, up to a limit, and RefreshChoices decides from
 * the trader's remaining count and the skills' levels whether rows can be pressed or the close
 * button appears. A press raises the skill first, then spends a choice, then refreshes again. A
 * watched video adds choices and returns the layout to its opening state. Hiding hands the trader
 * to the exchange screen if there is something to sell, and otherwise ends the encounter.
 */
#include "screens/encounters/MarketTraderSkillUpgradeViewModel.h"

#include <fmt/format.h>

#include "analytics/AnalyticsService.h"
#include "analytics/MonetizationService.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/PlayerController.h"
#include "config/SkillConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "loadout/CharacterSkills.h"
#include "progression/encounters/SkillUpgradeTraderEncounter.h"
#include "screens/Screens.h"
#include "screens/encounters/MarketTraderExchangeResourceViewModel.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {
constexpr Color cUpgradePanel{0.12f, 0.16f, 0.3f, 0.94f};
constexpr Color cAccent{0.55f, 0.8f, 1, 1};
constexpr float cUpgradeRowHeight = 110;
constexpr int cUpgradeMaxRows = 6;

}  // namespace

std::string MarketTraderSkillUpgradeViewModel::UpgradesLabel(int choices) {
  return choices == 1 ? "UPGRADE!" : "UPGRADES!";
}

CharacterSkills* MarketTraderSkillUpgradeViewModel::Skills() const {
  Character* hero = PlayerCharacter();
  return hero ? hero->GetPart<CharacterSkills>() : nullptr;
}

void MarketTraderSkillUpgradeViewModel::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>()->Stretch();
  _canvasGroup = UiKit::Group(gameObject());
  Image* panel = UiKit::Panel(transform(), "SkillTraderPanel", {0.5f, 0.5f}, {0, -80}, {940, 1200}, cUpgradePanel);
  Transform& p = panel->transform();
  UiKit::Label(UiKit::Rect(p, "Title", {0.5f, 1}, {0, -60}, {880, 90})->transform(), "SKILL TRADER", 60,
               TextAnchor::MiddleCenter, cAccent);
  Ref<MarketTraderSkillUpgradeViewModel> self(this);
  _hasSkillsContentContainer = UiKit::Fill(p, "HasSkillsContentContainer");
  _choicesRemainingContainer =
      UiKit::Rect(_hasSkillsContentContainer->transform(), "ChoicesRemaining", {0.5f, 1}, {0, -160}, {880, 80});
  _upgradeChoicesRemainingText = UiKit::Label(
      UiKit::Rect(_choicesRemainingContainer->transform(), "Count", {0.5f, 0.5f}, {-170, 0}, {120, 80})->transform(),
      "", 64, TextAnchor::MiddleRight, cAccent);
  _upgradesText = UiKit::Label(
      UiKit::Rect(_choicesRemainingContainer->transform(), "Label", {0.5f, 0.5f}, {90, 0}, {380, 80})->transform(), "",
      52, TextAnchor::MiddleLeft);
  _noChoicesRemainingContainer =
      UiKit::Rect(_hasSkillsContentContainer->transform(), "NoChoicesRemaining", {0.5f, 1}, {0, -160}, {880, 80});
  UiKit::Label(_noChoicesRemainingContainer->transform(), "No upgrades left", 48);
  _skillsContainerRect = UiKit::Rect(_hasSkillsContentContainer->transform(), "SkillsContainerRect", {0.5f, 0.5f},
                                     {0, -20}, {860, cUpgradeRowHeight * cUpgradeMaxRows + 40});
  _skillUpgradeContentContainerControl = UiKit::Fill(_skillsContainerRect->transform(), "Rows");
  _noSkillsContentContainer = UiKit::Rect(p, "NoSkillsContentContainer", {0.5f, 0.5f}, {0, 80}, {860, 300});
  UiKit::Label(_noSkillsContentContainer->transform(), "You have no skills to upgrade yet", 44);
  _closeButtonTransform = UiKit::Rect(p, "CloseButton", {0.5f, 0}, {-210, 90}, {380, 110});
  UiKit::MakeButton(_closeButtonTransform->transform(), "SkillTraderCloseButton", "CONTINUE", {0.5f, 0.5f}, {0, 0},
                    {380, 110}, Color{0.3f, 0.35f, 0.5f, 1})
      ->onClick.Subscribe(*this, [self] {
        if (self) self->Hide();
      });
  // The 2 is plain text, while the amount granted is DefaultChoiceCount() in OnPressedRewardedAd,
  // so the two have to be changed together.
  Button* rv = UiKit::MakeButton(p, "SkillTraderRVButton", "+2 CHOICES (video)", {0.5f, 0}, {210, 90}, {380, 110},
                                 Color{0.85f, 0.45f, 0.15f, 1});
  rv->onClick.Subscribe(*this, [self] {
    if (self) self->OnPressedRewardedAd();
  });
  _rewardedVideoButton = &rv->gameObject();
  // Kept as the rest state: ShowCloseButton moves and shrinks this area, and both Show and the
  // video reward restore it from these values.
  _skillsContainerRectYStartPosition = _skillsContainerRect->anchoredPosition.y;
  _skillsContainerRectStartSize = _skillsContainerRect->sizeDelta;
}

void MarketTraderSkillUpgradeViewModel::Show() {
  if (!_currentSkillUpgradeTrader) Log::Warning("[MarketTraderSkillUpgradeViewModel] Shown without a trader");
  Show(_currentSkillUpgradeTrader.Get());
}

void MarketTraderSkillUpgradeViewModel::Show(SkillUpgradeTraderEncounter* trader) {
  ViewModel::Show();
  _closing = false;
  _rewardedVideoButton->SetActive(false);
  _skillUpgradeContentContainerControl->gameObject().SetActive(true);
  _currentSkillUpgradeTrader = trader;
  Tween::KillTweensOf(_skillsContainerRect.Get());
  _skillsContainerRect->anchoredPosition = {0, _skillsContainerRectYStartPosition};
  _skillsContainerRect->sizeDelta = _skillsContainerRectStartSize;
  // Switched off before FillRows, because ShowCloseButton does nothing while the button is active
  // and FillRows itself turns it on for a hero without skills.
  _closeButtonTransform->gameObject().SetActive(false);
  FillRows();
  Tween::KillTweensOf(_canvasGroup.Get());
  _canvasGroup->alpha = 0;
  _canvasGroup->interactable = true;
  UiKit::Fade(*_canvasGroup, 1, cFadeSeconds);
}

bool MarketTraderSkillUpgradeViewModel::Upgradable(const SkillConfig& skill) const {
  const CharacterSkills* skills = Skills();
  // Compared by inequality, so a skill at level 5 of 5 is refused and one at 4 of 5 is offered.
  // With no hero nothing is upgradable.
  return skills && skills->GetCurrentLevelOfEquippedSkill(skill) != skills->GetMaxLevelFromItemConfig(skill);
}

void MarketTraderSkillUpgradeViewModel::FillRows() {
  for (Row& row : _rows)
    if (GameObject* go = row.root.Get()) engine::Destroy(go);
  _rows.clear();
  CharacterSkills* skills = Skills();
  Character* hero = PlayerCharacter();
  const CharacterProjectiles* balls = hero ? hero->CharacterProjectiles() : nullptr;
  // Equipped projectiles count too, so a hero with balls but no active skill still gets the skill
  // view. A true result also means `skills` is not null, which the loop below relies on.
  const bool hasSkills =
      skills && (!skills->ActiveEquipableSkills().empty() || (balls && !balls->EquipedProjectiles().empty()));
  _hasSkillsContentContainer->gameObject().SetActive(hasSkills);
  _noSkillsContentContainer->gameObject().SetActive(!hasSkills);
  if (!hasSkills) {
    // Nothing can be chosen, so the button is turned on directly, without the move of the area or
    // the video offer that ShowCloseButton brings.
    _closeButtonTransform->gameObject().SetActive(true);
    return;
  }
  Ref<MarketTraderSkillUpgradeViewModel> self(this);
  Transform& parent = _skillUpgradeContentContainerControl->transform();
  int index = 0;
  for (const auto& skill : skills->GetAllUniquePlayerSkillsAsSkillConfig()) {
    if (!skill || index >= cUpgradeMaxRows) continue;
    // Slots are 110 high with a 20 margin at the top: row 0 is centred at -75, row 1 at -185 and
    // the last, row 5, at -625 in a 700 high area.
    const float y = -cUpgradeRowHeight * (static_cast<float>(index) + 0.5f) - 20;
    Image* panel = UiKit::Panel(parent, "SkillUpgradeContainer" + std::to_string(index), {0.5f, 1}, {0, y},
                                {820, cUpgradeRowHeight - 10}, Color{0.2f, 0.25f, 0.42f, 1});
    Row row;
    row.skill = skill;
    row.root = &panel->gameObject();
    UiKit::Label(UiKit::Rect(panel->transform(), "Name", {0, 0.5f}, {200, 0}, {380, 90})->transform(),
                 skill->ResourceTitle, 38, TextAnchor::MiddleLeft);
    row.level = UiKit::Label(UiKit::Rect(panel->transform(), "Level", {0.5f, 0.5f}, {90, 0}, {160, 90})->transform(),
                             "", 36, TextAnchor::MiddleCenter, cAccent);
    const int at = index;
    row.button = UiKit::MakeButton(panel->transform(), "SkillUpgradeButton" + std::to_string(index), "UPGRADE",
                                   {1, 0.5f}, {-120, 0}, {210, 86}, Color{0.2f, 0.65f, 0.3f, 1});
    row.button->onClick.Subscribe(*this, [self, at] {
      if (self) self->OnPressedUpgrade(at);
    });
    _rows.push_back(row);
    RefreshRow(_rows.back());
    ++index;
  }
  // Buttons get their enabled state here, once all rows exist, because one upgradable row is
  // enough to keep choosing open.
  RefreshChoices();
}

void MarketTraderSkillUpgradeViewModel::RefreshRow(Row& row) {
  const CharacterSkills* skills = Skills();
  if (!skills || !row.skill || !row.level) return;
  row.level->text = fmt::format("Lv {0}/{1}", skills->GetCurrentLevelOfEquippedSkill(*row.skill),
                                skills->GetMaxLevelFromItemConfig(*row.skill));
}

bool MarketTraderSkillUpgradeViewModel::RowInteractable(int row) const {
  return row >= 0 && row < RowCount() && _rows[static_cast<size_t>(row)].button &&
         _rows[static_cast<size_t>(row)].button->interactable;
}

void MarketTraderSkillUpgradeViewModel::RefreshChoices() {
  const int choices = _currentSkillUpgradeTrader ? _currentSkillUpgradeTrader->UpgradeChoicesRemaining() : 0;
  bool anyUpgradable = false;
  for (const Row& row : _rows) anyUpgradable = anyUpgradable || (row.skill && Upgradable(*row.skill));
  // Unused choices do not hold the choosing open: with 2 left but each shown skill at its top
  // level, the rows lock and the close button comes up.
  if (!anyUpgradable || choices <= 0) {
    _choicesRemainingContainer->gameObject().SetActive(false);
    _noChoicesRemainingContainer->gameObject().SetActive(true);
    for (Row& row : _rows)
      if (row.button) row.button->interactable = false;
    ShowCloseButton();
    return;
  }
  _choicesRemainingContainer->gameObject().SetActive(true);
  _noChoicesRemainingContainer->gameObject().SetActive(false);
  _upgradeChoicesRemainingText->text = std::to_string(choices);
  Transform& count = _upgradeChoicesRemainingText->transform();
  // Quick presses can land in mid-pulse. The old tween is stopped and the scale set back to 1, so
  // pulses do not pile up.
  Tween::KillTweensOf(&count);
  UiKit::SetScale(count, 1);
  Ref<Transform> t(&count);
  // The count pulses from 1 to 1.2, 1, 1.1 and back to 1 in four steps of 0.25, about one second
  // in all. The text is tested before each new step because it may be destroyed in between.
  UiKit::ScaleTo(count, 1.2f, 0.25f).OnComplete([t] {
    if (!t) return;
    UiKit::ScaleTo(*t, 1, 0.25f).OnComplete([t] {
      if (!t) return;
      UiKit::ScaleTo(*t, 1.1f, 0.25f).OnComplete([t] {
        if (t) UiKit::ScaleTo(*t, 1, 0.25f);
      });
    });
  });
  _upgradesText->text = UpgradesLabel(choices);
  for (Row& row : _rows)
    if (row.button) row.button->interactable = row.skill && Upgradable(*row.skill);
}

void MarketTraderSkillUpgradeViewModel::OnPressedUpgrade(int index) {
  if (!RowInteractable(index) || !_canvasGroup->interactable) return;
  Row& row = _rows[static_cast<size_t>(index)];
  CharacterSkills* skills = Skills();
  if (!skills || !_currentSkillUpgradeTrader || _currentSkillUpgradeTrader->UpgradeChoicesRemaining() <= 0) return;
  skills->UpgradeSkill(row.skill);
  // Reported after the upgrade, so the level sent is the one the skill has now, not the one it had
  // before the press.
  AnalyticsService::TrackUpgradedSkill(row.skill->UniqueID, row.skill->ResourceTitle,
                                       skills->GetCurrentLevelOfEquippedSkill(*row.skill));
  RefreshRow(row);
  OnUsedSkillUpgradeChoice();
}

void MarketTraderSkillUpgradeViewModel::OnUsedSkillUpgradeChoice() {
  // The choice is spent before the refresh, which reads the trader's count; the other way round
  // the screen would still show the count from before the press.
  if (SkillUpgradeTraderEncounter* trader = _currentSkillUpgradeTrader.Get()) trader->UsedUpgradeChoice();
  RefreshChoices();
}

void MarketTraderSkillUpgradeViewModel::ShowCloseButton() {
  if (_closeButtonTransform->gameObject().activeSelf()) return;
  RectTransform& rect = *_skillsContainerRect;
  // The height drops at once from 700 to 500 while the position glides up by 100. With a centred
  // pivot the top edge ends where it began, at 330, and the bottom rises from -370 to -170.
  UiKit::AnchorMoveY(rect, _skillsContainerRectYStartPosition + 100, cCloseMoveSeconds);
  rect.sizeDelta = {_skillsContainerRectStartSize.x, _skillsContainerRectStartSize.y - 200};
  _closeButtonTransform->gameObject().SetActive(true);
  const auto* ads = Service<MonetizationService>::Get();
  const SkillUpgradeTraderEncounter* trader = _currentSkillUpgradeTrader.Get();
  _rewardedVideoButton->SetActive(ads && ads->IsRewardedAdReady() && trader && !trader->RVClaimed());
}

void MarketTraderSkillUpgradeViewModel::OnPressedRewardedAd() {
  auto* ads = Service<MonetizationService>::Get();
  if (!ads || !_currentSkillUpgradeTrader) return;
  Ref<MarketTraderSkillUpgradeViewModel> self(this);
  // The result can come after the screen was closed. Hide has dropped the trader by then, so a
  // late reward stops at the trader test below.
  ads->ShowRewardedAd("Skill Trader", "More Skill Choices", [self](bool watched) {
    if (!self || !watched) return;
    SkillUpgradeTraderEncounter* trader = self->_currentSkillUpgradeTrader.Get();
    if (!trader) return;
    self->_rewardedVideoButton->SetActive(false);
    trader->AddMoreUpgradeChoicesFromRewardedVideo(SkillUpgradeTraderEncounter::DefaultChoiceCount());
    // RefreshChoices brings the button back if no shown skill can be raised, and ShowCloseButton
    // acts only on an inactive button.
    self->_closeButtonTransform->gameObject().SetActive(false);
    Tween::KillTweensOf(self->_skillsContainerRect.Get());
    self->_skillsContainerRect->anchoredPosition = {0, self->_skillsContainerRectYStartPosition};
    self->_skillsContainerRect->sizeDelta = self->_skillsContainerRectStartSize;
    self->RefreshChoices();
  });
}

void MarketTraderSkillUpgradeViewModel::Hide() {
  // Also guards the handover below: a second call during the fade cannot close the trader or open
  // the sale twice.
  if (!gameObject().activeSelf() || _closing) return;
  _closing = true;
  _canvasGroup->interactable = false;
  Tween::KillTweensOf(_canvasGroup.Get());
  Ref<MarketTraderSkillUpgradeViewModel> self(this);
  UiKit::Fade(*_canvasGroup, 0, cFadeSeconds).OnComplete([self] {
    if (self) self->ViewModel::Hide();
  });
  SkillUpgradeTraderEncounter* trader = _currentSkillUpgradeTrader.Get();
  _currentSkillUpgradeTrader = nullptr;
  if (!trader) return;
  trader->SetCameraConfigVolumeActiveState(false);
  trader->ViewModelClosed();
  // What the bag carries can be sold to the trader before the hero walks on.
  if (MarketTraderExchangeResourceViewModel::OpenFor(*trader)) return;
  // Reached when the sale screen did not open. When it did, its sale or cancel ends the encounter,
  // so it must not be ended here as well.
  trader->EndEncounter();
}

bool MarketTraderSkillUpgradeViewModel::OpenForShowing() {
  auto* screen = EnsureScreenOnTop<MarketTraderSkillUpgradeViewModel>("MarketTraderSkillUpgradeViewModel");
  if (!screen) return false;
  // With a null trader there are no choices, so a hero with skills gets locked rows and the close
  // button, and closing ends no encounter.
  screen->Show(nullptr);
  return true;
}

}  // namespace Quenzo

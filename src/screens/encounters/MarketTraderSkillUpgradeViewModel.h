#pragma once
// The skill trader's screen: a row per skill of the run with its upgrade button, the choices
// left, and once they are spent the way on (and, once a trader, a video for more choices).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

class CharacterSkills;
class SkillConfig;
class SkillUpgradeTraderEncounter;

class MarketTraderSkillUpgradeViewModel : public ViewModel {
 public:
  static constexpr float cFadeSeconds = 0.25f;
  static constexpr float cCloseMoveSeconds = 0.3f;

  void Awake() override;
  void Show(SkillUpgradeTraderEncounter* trader);
  void Show() override;
  // A row has upgraded its skill.
  void OnUsedSkillUpgradeChoice();
  void OnPressedRewardedAd();
  void OnPressedUpgrade(int row);
  void Hide() override;
  // Opens over the battle without a trader (`--show-screen`).
  static bool OpenForShowing();
  // "UPGRADE!" for one choice, "UPGRADES!" otherwise.
  static std::string UpgradesLabel(int choices);

  int RowCount() const { return static_cast<int>(_rows.size()); }
  bool RowInteractable(int row) const;
  bool HasSkillsShowing() const { return _hasSkillsContentContainer->gameObject().activeSelf(); }
  bool NoChoicesShowing() const { return _noChoicesRemainingContainer->gameObject().activeSelf(); }
  bool CloseShowing() const { return _closeButtonTransform->gameObject().activeSelf(); }
  bool RVShowing() const { return _rewardedVideoButton->activeSelf(); }
  const std::string& ChoicesText() const { return _upgradeChoicesRemainingText->text; }
  const std::string& UpgradesText() const { return _upgradesText->text; }

 private:
  struct Row {
    std::shared_ptr<SkillConfig> skill;
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Text> level;
    engine::Ref<engine::Button> button;
  };
  CharacterSkills* Skills() const;
  bool Upgradable(const SkillConfig& skill) const;
  void FillRows();
  void RefreshChoices();
  void RefreshRow(Row& row);
  void ShowCloseButton();
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::RectTransform> _skillUpgradeContentContainerControl, _hasSkillsContentContainer,
      _noSkillsContentContainer, _choicesRemainingContainer, _noChoicesRemainingContainer, _closeButtonTransform,
      _skillsContainerRect;
  engine::Ref<engine::Text> _upgradeChoicesRemainingText, _upgradesText;
  engine::Ref<engine::GameObject> _rewardedVideoButton;
  engine::Ref<SkillUpgradeTraderEncounter> _currentSkillUpgradeTrader;
  std::vector<Row> _rows;
  float _skillsContainerRectYStartPosition = 0;
  engine::Vector2 _skillsContainerRectStartSize;
  bool _closing = false;
};

}  // namespace Quenzo

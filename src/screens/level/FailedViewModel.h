#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

class QuestConfig;

// Shown when the character dies: a revive for a rewarded video (before the quest's first
// revive, when a video is ready), a super revive for hard currency (fewer than three revives
// so far), or giving the quest up.
class FailedViewModel : public ViewModel {
 public:
  static constexpr const char* cLevelFailedRewardAdsAndSuperReviveAnimation =
      "LevelFailedShowIfRewardAdsWithSuperRevive";
  static constexpr const char* cLevelFailedShowIfRewardAdsAnimation = "LevelFailedShowIfRewardAds";
  static constexpr const char* cLevelFailedShowWithSuperReviveAnimation = "LevelFailedShowWithSuperRevive";
  static constexpr const char* cLevelFailedShowAnimation = "LevelFailedShow";

  void Awake() override;
  void Show() override { Show(_currentQuestConfig); }
  void Show(const QuestConfig* questConfig);
  void PlayFailedAnimations(float normalizedTime);
  void OnContinuePressed();
  void OnRevivePressed();
  void OnSuperRevivePressed();
  void OnMiniHCStoreClosed();

  const std::string& ActiveAnimationString() const { return _activeAnimationString; }
  const std::string& SuperReviveCostText() const { return _superReviveTextCost->text; }
  const engine::Image& SuperReviveCostIcon() const { return *_superReviveCostIcon; }
  engine::Button& ReviveButton() const { return *_reviveButton; }
  engine::Button& SuperReviveButton() const { return *_superReviveButton; }
  engine::Button& GiveUpButton() const { return *_giveUpButton; }
  float AnimatorSpeed() const { return _animatorSpeed; }
  // Stands in for the small hard-currency store: says what the super revive costs and what
  // the player holds; its button closes it as the store's close would.
  engine::GameObject& NotEnoughCurrencyPopup() const { return _notEnoughCurrency->gameObject(); }
  const std::string& NotEnoughCurrencyText() const { return _notEnoughCurrencyText->text; }
  engine::Button& NotEnoughCurrencyCloseButton() const { return *_notEnoughCurrencyClose; }

 private:
  int SuperReviveCost() const;

  engine::Ref<engine::Text> _superReviveTextCost;
  engine::Ref<engine::Image> _superReviveCostIcon;
  engine::Ref<engine::Button> _reviveButton, _superReviveButton, _giveUpButton;
  engine::Ref<engine::RectTransform> _notEnoughCurrency;
  engine::Ref<engine::Text> _notEnoughCurrencyText;
  engine::Ref<engine::Button> _notEnoughCurrencyClose;
  std::string _activeAnimationString;
  int _numberOfTimesRevived = 0;
  const QuestConfig* _currentQuestConfig = nullptr;
  float _animatorSpeed = 1;
};

}  // namespace Quenzo

/*
 * Puts the ability strip on the battle HUD: a bar with its ability buttons, one group of controls
 * for before the shot and one for after, and a button for the charged shot. The bar holds Refs to
 * its buttons, and a button takes its bar in Init and holds a Ref back. What is on show is read
 * from the widgets themselves, from containers switched on or off and from fill amounts. The
 * inline accessors dereference their Refs unchecked, so those must be set before anything calls
 * them.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

// Named without a definition, which is enough for the shared pointers, Refs and references here.
// Code that reads a config's fields, as BattleBarTutorialLink.cpp does, has to include its header.
class AbilityConfig;
class BattleBar;
class ChargeButton;

// One ability on the battle bar: locked, ready with uses left, ready with a price, ready with
// an advert badge, or cooling down.
class AbilityButton : public engine::Component {
 public:
  static constexpr const char* cMagicAttackID = "ability-enemy-magic-attack";

  void Awake() override;
  void Init(BattleBar* battleBar, std::shared_ptr<AbilityConfig> config);
  void RefreshAbilityUI();
  void RefreshAbilityAvailabilityStatus();
  void RefreshOwnedValue(bool offerRVIfNoneOwned);
  void RefreshIfAbilityCanBeUsedForShot();
  void SetLockedState(bool locked);
  void RefreshAbilityOfferState(bool offerRVIfNoneOwned);
  void UpdateOwnedCount(int ownedCount);
  void HideRVButton();
  void FirstSeenAbility();
  void SetCoolDownImageActiveForSeconds(float time);
  void OnAbilityPressed();
  void MakeAbilityButtonInteractable(bool interactive);
  void AssignOrRefreshAbilityConfigToButton(std::shared_ptr<AbilityConfig> config);
  void IncrementDisplayedQuantityOwned();

  // Can be empty, so test it before reading the config. The reference is to the member itself:
  // copy the shared_ptr to hold on to a config while the button may be given another.
  const std::shared_ptr<AbilityConfig>& AssignedAbilityConfig() const { return _assignedAbilityConfig; }
  bool AssignedAbilityIsOwnedByPlayer() const;
  bool IsFirstSeenAbility() const;
  engine::Button& Button() const { return *_button; }
  // This and the accessors like it read the container's own active flag, so they can answer true
  // while a parent is switched off and nothing is drawn.
  bool ShowsLocked() const { return _lockedStateContainer->gameObject().activeSelf(); }
  bool ShowsAdBadge() const { return _rewardedVideoContainer->gameObject().activeSelf(); }
  bool ShowsPrice() const { return _gemCostContainer->gameObject().activeSelf(); }
  bool ShowsOwnedCount() const { return _ownedCountContainer->gameObject().activeSelf(); }
  const std::string& OwnedCountText() const { return _ownedPowerUpCountText->text; }
  const std::string& CostText() const { return _powerUpCostText->text; }
  bool CoolingDown() const { return _coolDownImage->gameObject().activeSelf(); }
  // The share of the cooldown still to run, as its overlay shows it (1 when it starts).
  float CoolDownLeft() const { return _coolDownImage->fillAmount; }

 private:
  std::shared_ptr<AbilityConfig> _assignedAbilityConfig;
  engine::Ref<engine::RectTransform> _lockedStateContainer, _readyStateContainer, _rewardedVideoContainer;
  engine::Ref<engine::Text> _powerUpImage;
  engine::Ref<engine::Image> _powerUpIcon;
  engine::Ref<engine::Image> _coolDownImage;
  engine::Ref<engine::Text> _powerUpCostText, _ownedPowerUpCountText;
  engine::Ref<engine::RectTransform> _gemCostContainer, _ownedCountContainer;
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::Button> _button;
  int _currentOwnedQuantity = 0;
  engine::Ref<BattleBar> _battleBar;
};

// The old meta's strip of ability buttons with the pre-shot and post-shot groups.
class BattleBar : public engine::Component {
 public:
  static constexpr float cShownY = 0;
  // Heights grow upwards in this UI, so this lies 175 units below the shown position.
  static constexpr float cParkedY = -175;

  void Awake() override;
  void Init();
  void Show(bool refreshAbilities);
  void Hide();
  void ShotFired();
  void WaitingForShot();
  void MakeAbilityButtonsInteractive(bool interactive);
  void RefreshAbilityButtons();
  AbilityButton* GetAbilityButtonFromBattleBar(const AbilityConfig* ability) const;
  void SetBattleBarToDefaultScrollPosition();
  // The outcome comes through the two callbacks and not through a return value, so whatever they
  // capture should stay valid until one of them has run.
  void OnUseAbilityPressed(const std::shared_ptr<AbilityConfig>& config,
                           const std::function<void()>& onSuccessfullPurchase,
                           const std::function<void()>& onFailedPurchase);
  void UseAbility(const AbilityConfig& config);
  void OnReturnBallsPressed();

  // An entry can be an empty Ref and a button can be without a config, so callers test both before
  // use.
  const std::vector<engine::Ref<AbilityButton>>& AbilityButtons() const { return _abilityButtons; }
  engine::Button& ReturnBallsButton() const { return *_returnBallsButton; }
  engine::RectTransform& Rect() const { return *_rectTransform; }
  // Reads one of two independent flags: that this group is hidden does not by itself prove that
  // the other is showing.
  bool PreShotShowing() const { return _preShotUI->gameObject().activeSelf(); }
  bool PostShotShowing() const { return _postShotUI->gameObject().activeSelf(); }
  ChargeButton& GetChargeButton() const { return *_chargeButton; }

 private:
  engine::Ref<ChargeButton> _chargeButton;
  engine::Ref<engine::CanvasGroup> _preShotUI, _postShotUI;
  engine::Ref<engine::Button> _returnBallsButton;
  std::vector<engine::Ref<AbilityButton>> _abilityButtons;
  engine::Ref<engine::RectTransform> _abilityButtonContainer;
  engine::Ref<engine::RectTransform> _rectTransform, _preShotUIRectTransform, _postShotUIRectTransform;
};

// Registers the bar on the view stack.
class BattleBarViewModel : public ViewModel {
 public:
  void Awake() override;
  BattleBar& GetBattleBar() const { return *_battleBar; }

 private:
  engine::Ref<BattleBar> _battleBar;
};

// Fills with the character's charge; pressable once full, when it fires the charged shot.
class ChargeButton : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnPressed();
  void ChargeReset();
  // Answers from the flag, while Fill reads the image, so a full bar and a ready button are two
  // separate facts.
  bool Ready() const { return _chargeButtonReady; }
  float Fill() const { return _chargeFillBar->fillAmount; }
  engine::Button& Button() const { return *_button; }

 private:
  void BecomePressable();
  engine::Ref<engine::Image> _chargeFillBar;
  engine::Ref<engine::Button> _button;
  bool _chargeButtonReady = false;
  engine::Vector2 _initialScale{1, 1};
  // Held as a member so that the pulse can still be reached after the method that started it has
  // returned.
  engine::Tween _pulse;
};

}  // namespace Quenzo

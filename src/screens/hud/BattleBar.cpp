/*
 * Runs the bar at the bottom of the battle screen: ability buttons and a charge button before a
 * shot, a recall button after it. BattleBar::Init makes one AbilityButton per configured ability,
 * and Show, ShotFired, WaitingForShot and Hide move the bar between its states. A press goes from
 * the button to BattleBar::OnUseAbilityPressed, which uses an owned ability or buys one, then
 * answers through a success or a failure callback. The character, wallet and adverts are looked up
 * as services at each use, and a missing one is handled as nothing owned, no money or no advert.
 */
#include "screens/hud/BattleBar.h"

#include "analytics/AnalyticsService.h"
#include "analytics/MonetizationService.h"
#include "config/AbilityConfig.h"
#include "config/AllAbilitiesConfig.h"
#include "config/ConfigFinder.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/Service.h"
#include "screens/ScreenLinks.h"
#include "screens/Screens.h"
#include "screens/hud/BallRecall.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

bool RewardedAdReady() {
  auto* ads = Service<MonetizationService>::Get();
  return ads && ads->IsRewardedAdReady();
}

// The stored key marks an ability as already presented. Changing the suffix would make each
// ability count as new again for existing players.
std::string FirstSeenKey(const AbilityConfig& ability) { return ability.UniqueID + "-firstseen"; }

}  // namespace

// ------------------------------------------------------------------ AbilityButton

void AbilityButton::Awake() {
  _rectTransform = GetComponent<RectTransform>();
  if (!_rectTransform) _rectTransform = gameObject().AddComponent<RectTransform>();
  _rectTransform->sizeDelta = {150, 150};
  gameObject().AddComponent<Image>()->color = Color{0.15f, 0.15f, 0.22f, 1};
  _button = gameObject().AddComponent<engine::Button>();
  Ref<AbilityButton> self(this);
  _button->onClick.Subscribe(*this, [self] {
    if (self) self->OnAbilityPressed();
  });
  // The locked and ready containers fill the same area; SetLockedState shows one and hides the
  // other.
  _lockedStateContainer = UiKit::Fill(transform(), "Locked");
  // Labels get rectangles only as tall as their lines: a text block is drawn over its whole rectangle.
  UiKit::Icon(_lockedStateContainer->transform(), "LockedIcon", "icon-lock", {0.5f, 0.5f}, {0, 16}, {72, 72});
  auto* lockedText = UiKit::Rect(_lockedStateContainer->transform(), "LockedText", {0.5f, 0}, {0, 22}, {150, 40});
  UiKit::Label(lockedText->transform(), "LOCKED", 26, TextAnchor::MiddleCenter, Color::gray);
  _readyStateContainer = UiKit::Fill(transform(), "Ready");
  _powerUpIcon = UiKit::Icon(_readyStateContainer->transform(), "Icon", "", {0.5f, 0.5f}, {0, 16}, {84, 84});
  auto* name = UiKit::Rect(_readyStateContainer->transform(), "Name", {0.5f, 1}, {0, -14}, {150, 28});
  // Despite its name, _powerUpImage is the label with the ability's name; the picture is
  // _powerUpIcon.
  _powerUpImage = UiKit::Label(name->transform(), "", 20);
  // The cost, the owned count and the advert mark share one place at the bottom of the button, so
  // whoever activates one must deactivate the other two.
  _gemCostContainer = UiKit::Rect(_readyStateContainer->transform(), "Cost", {0.5f, 0}, {0, 22}, {120, 40});
  _powerUpCostText =
      UiKit::Label(_gemCostContainer->transform(), "", 28, TextAnchor::MiddleCenter, Color{0.5f, 0.9f, 1, 1});
  _ownedCountContainer = UiKit::Rect(_readyStateContainer->transform(), "Owned", {0.5f, 0}, {0, 22}, {120, 40});
  _ownedPowerUpCountText = UiKit::Label(_ownedCountContainer->transform(), "", 28);
  _rewardedVideoContainer = UiKit::Rect(_readyStateContainer->transform(), "Ad", {0.5f, 0}, {0, 22}, {120, 40});
  UiKit::Label(_rewardedVideoContainer->transform(), "AD", 28, TextAnchor::MiddleCenter, Color::yellow);
  auto* cool = UiKit::Fill(transform(), "CoolDown");
  _coolDownImage = cool->gameObject().AddComponent<Image>();
  _coolDownImage->color = Color{0, 0, 0, 0.6f};
  _coolDownImage->type = ImageType::Filled;
  _coolDownImage->raycastTarget = false;
}

// Needs the children built by Awake. The texts are filled from the config first, then the lock,
// offer and pressable states are worked out from the character.
void AbilityButton::Init(BattleBar* battleBar, std::shared_ptr<AbilityConfig> config) {
  _battleBar = battleBar;
  _assignedAbilityConfig = std::move(config);
  _coolDownImage->gameObject().SetActive(false);
  RefreshAbilityUI();
  RefreshAbilityAvailabilityStatus();
}

void AbilityButton::RefreshAbilityUI() {
  if (!_assignedAbilityConfig) return;
  _powerUpCostText->text = std::to_string(_assignedAbilityConfig->HardCurrencyCost);
  _powerUpImage->text = _assignedAbilityConfig->Name;
  _powerUpIcon->spriteName = _assignedAbilityConfig->Sprite;
}

// Owned means that the character has an entry for the ability, even with a count of 0. No entry
// leaves the button locked; an entry of 0 leaves it unlocked but to be paid for, in gems or with
// an advert.
bool AbilityButton::AssignedAbilityIsOwnedByPlayer() const {
  auto* character = Service<HudCharacter>::Get();
  return _assignedAbilityConfig && character && character->OwnedAbilityCount(*_assignedAbilityConfig).has_value();
}

// Only the key's presence counts, not its value. A button without a config also reports true.
bool AbilityButton::IsFirstSeenAbility() const {
  return !_assignedAbilityConfig || !PlayerPrefs::HasKey(FirstSeenKey(*_assignedAbilityConfig));
}

// The shot check runs only for an owned ability; a locked button keeps the interactable state it
// had.
void AbilityButton::RefreshAbilityAvailabilityStatus() {
  RefreshOwnedValue(true);
  if (AssignedAbilityIsOwnedByPlayer()) RefreshIfAbilityCanBeUsedForShot();
}

void AbilityButton::RefreshOwnedValue(bool offerRVIfNoneOwned) {
  if (!AssignedAbilityIsOwnedByPlayer()) {
    SetLockedState(true);
    return;
  }
  SetLockedState(false);
  RefreshAbilityOfferState(offerRVIfNoneOwned);
}

// The first unlock that a player sees also plays a short pulse, once per ability because the key
// is then stored.
void AbilityButton::SetLockedState(bool locked) {
  _lockedStateContainer->gameObject().SetActive(locked);
  _readyStateContainer->gameObject().SetActive(!locked);
  if (!locked && IsFirstSeenAbility()) FirstSeenAbility();
}

void AbilityButton::FirstSeenAbility() {
  _readyStateContainer->gameObject().SetActive(true);
  if (_assignedAbilityConfig) {
    // Stored before the animation starts, so another refresh during the pulse does not start a
    // second one and remember an enlarged scale as the normal one.
    PlayerPrefs::SetString(FirstSeenKey(*_assignedAbilityConfig), "seen");
  }
  Transform& ready = _readyStateContainer->transform();
  Vector3 remembered = ready.localScale();
  Ref<AbilityButton> self(this);
  // Grows by a tenth in 0.2 seconds and returns to the remembered scale in another 0.2.
  Tween::Scale(ready, remembered * 1.1f, 0.2f).SetEase(Ease::InOutSine).OnComplete([self, remembered] {
    if (!self) return;
    Tween::Scale(self->_readyStateContainer->transform(), remembered, 0.2f).SetEase(Ease::InOutSine);
    self->_lockedStateContainer->gameObject().SetActive(false);
  });
}

// Chooses what stands at the bottom of an unlocked button. A count of 1 or more shows the count.
// At 0 with a price of 50, a wallet of 80 shows the price; a wallet of 30 shows the advert if one
// is ready and allowed by the argument, otherwise still the price.
void AbilityButton::RefreshAbilityOfferState(bool offerRVIfNoneOwned) {
  auto* character = Service<HudCharacter>::Get();
  int count = 0;
  if (character && _assignedAbilityConfig) count = character->OwnedAbilityCount(*_assignedAbilityConfig).value_or(0);
  if (count >= 1) {
    UpdateOwnedCount(count);
    return;
  }
  auto* wallet = Service<Wallet>::Get();
  int hardCurrency = wallet ? wallet->HardCurrency() : 0;
  int price = _assignedAbilityConfig ? _assignedAbilityConfig->HardCurrencyCost : 0;
  // With the price in hand the button buys; the advert is offered only to a player who cannot pay.
  bool offerAd = price > hardCurrency && offerRVIfNoneOwned && RewardedAdReady();
  _rewardedVideoContainer->gameObject().SetActive(offerAd);
  _gemCostContainer->gameObject().SetActive(!offerAd);
  _ownedCountContainer->gameObject().SetActive(false);
  // The failure path of OnAbilityPressed reads this: an advert is started only when nothing is in
  // stock.
  _currentOwnedQuantity = 0;
}

void AbilityButton::UpdateOwnedCount(int ownedCount) {
  _ownedCountContainer->gameObject().SetActive(true);
  _gemCostContainer->gameObject().SetActive(false);
  _rewardedVideoContainer->gameObject().SetActive(false);
  _ownedPowerUpCountText->text = "x" + std::to_string(ownedCount);
  _currentOwnedQuantity = ownedCount;
}

void AbilityButton::HideRVButton() { _rewardedVideoContainer->gameObject().SetActive(false); }

// Without a character or an active section the button is left as it is. Otherwise the flag is
// written both ways: the ability with cMagicAttackID is blocked outside the overworld while its
// section has no living enemy, and any other ability is enabled.
void AbilityButton::RefreshIfAbilityCanBeUsedForShot() {
  auto* character = Service<HudCharacter>::Get();
  if (!character || !character->HasActiveSection()) return;
  bool blocked = _assignedAbilityConfig && _assignedAbilityConfig->UniqueID == cMagicAttackID &&
                 !character->IsInOverworld() && !character->HasAliveEnemiesInsideSection();
  _button->interactable = !blocked;
}

// A request to enable has no effect on an ability the player does not own, while a request to
// disable always holds.
void AbilityButton::MakeAbilityButtonInteractable(bool interactive) {
  _button->interactable = interactive && AssignedAbilityIsOwnedByPlayer();
}

// Swaps the ability without offering an advert. The lock state is not worked out again here.
void AbilityButton::AssignOrRefreshAbilityConfigToButton(std::shared_ptr<AbilityConfig> config) {
  _assignedAbilityConfig = std::move(config);
  RefreshAbilityUI();
  RefreshAbilityOfferState(false);
}

// Hands the press to the bar with two callbacks, of which the bar runs one before it returns. Only
// the advert's result arrives later.
void AbilityButton::OnAbilityPressed() {
  if (AssignedAbilityIsOwnedByPlayer() && _battleBar) {
    Ref<AbilityButton> self(this);
    auto success = [self] {
      if (!self) return;
      // Switched off at once against a second tap. With a cooldown the end of the countdown
      // enables it again; without one it waits for a later refresh, such as the one in ShotFired.
      self->_button->interactable = false;
      if (self->_assignedAbilityConfig->HasCooldown)
        self->SetCoolDownImageActiveForSeconds(self->_assignedAbilityConfig->CoolDownTime);
    };
    auto failure = [self] {
      if (!self) return;
      auto* ads = Service<MonetizationService>::Get();
      if (ads && ads->IsRewardedAdReady() && self->_currentOwnedQuantity <= 0) {
        // The advert's callback holds the ability and the bar, not this button, so the reward
        // still arrives if the buttons are rebuilt while the advert plays.
        std::shared_ptr<AbilityConfig> ability = self->_assignedAbilityConfig;
        Ref<BattleBar> bar = self->_battleBar;
        ads->ShowRewardedAd("Battle Bar", ability->UniqueID, [bar, ability](bool watched) {
          if (watched && bar) bar->UseAbility(*ability);
        });
        return;
      }
      Transform& cost = self->_powerUpCostText->transform();
      // An earlier shake is stopped and the scale put back first, so quick repeated taps do not
      // start from a distorted size.
      Tween::KillTweensOf(&cost);
      cost.SetLocalScale(Vector3::one);
      Tween::ShakeScale(cost, 0.2f, Vector3(0.7f, 0.7f, 0.7f), 2, 0, true).OnComplete([self] {
        if (self) self->_powerUpCostText->transform().SetLocalScale(Vector3::one);
      });
    };
    _battleBar->OnUseAbilityPressed(_assignedAbilityConfig, success, failure);
  }
  // A purchase changes what the player can still afford, so the other buttons choose their offer
  // anew. This one is left out because the refresh could enable it again right after the success
  // callback switched it off.
  if (_battleBar)
    for (const auto& other : _battleBar->AbilityButtons())
      if (other && other.Get() != this) other->RefreshAbilityAvailabilityStatus();
}

// The overlay drains from full to empty over the given seconds.
void AbilityButton::SetCoolDownImageActiveForSeconds(float time) {
  _coolDownImage->gameObject().SetActive(true);
  _coolDownImage->fillAmount = 1;
  Ref<AbilityButton> self(this);
  UiKit::Fill(*_coolDownImage, 0, time).OnComplete([self] {
    if (!self) return;
    self->_coolDownImage->gameObject().SetActive(false);
    self->RefreshAbilityAvailabilityStatus();
    self->MakeAbilityButtonInteractable(true);
    // Has to come last: the call above enables any owned ability, and this check blocks the magic
    // attack again when there is nothing to hit.
    self->RefreshIfAbilityCanBeUsedForShot();
  });
}

// Changes only what is shown, so a count of 0 becomes "x1" without touching the character. The
// next full refresh replaces it with the character's own count.
void AbilityButton::IncrementDisplayedQuantityOwned() {
  _rewardedVideoContainer->gameObject().SetActive(false);
  _lockedStateContainer->gameObject().SetActive(false);
  _readyStateContainer->gameObject().SetActive(true);
  ++_currentOwnedQuantity;
  RefreshAbilityUI();
  UpdateOwnedCount(_currentOwnedQuantity);
}

// ------------------------------------------------------------------ BattleBar

void BattleBar::Awake() {
  _rectTransform = GetComponent<RectTransform>();
  if (!_rectTransform) _rectTransform = gameObject().AddComponent<RectTransform>();
  _rectTransform->anchorMin = {0, 0};
  _rectTransform->anchorMax = {1, 0};
  // Anchored across the bottom with its pivot on the lower edge, so anchoredPosition.y is the
  // height of that edge, which Show and Hide animate.
  _rectTransform->pivot = {0.5f, 0};
  _rectTransform->sizeDelta = {0, 175};
  gameObject().AddComponent<Image>()->color = Color{0.05f, 0.05f, 0.1f, 0.75f};

  _preShotUIRectTransform = UiKit::Fill(transform(), "PreShot");
  _preShotUI = UiKit::Group(_preShotUIRectTransform->gameObject());
  // The ability buttons have a container of their own because Init empties it. The charge button
  // sits beside it and survives a rebuild.
  _abilityButtonContainer = UiKit::Fill(_preShotUIRectTransform->transform(), "Abilities");
  auto* charge = UiKit::Rect(_preShotUIRectTransform->transform(), "ChargeButton", {1, 0.5f}, {-100, 0}, {150, 150});
  _chargeButton = charge->gameObject().AddComponent<ChargeButton>();

  _postShotUIRectTransform = UiKit::Fill(transform(), "PostShot");
  _postShotUI = UiKit::Group(_postShotUIRectTransform->gameObject());
  _returnBallsButton = UiKit::MakeButton(_postShotUIRectTransform->transform(), "ReturnBallsButton", "RECALL",
                                         {0.5f, 0.5f}, {0, 0}, {360, 120}, Color{0.9f, 0.55f, 0.15f, 1});
  Ref<BattleBar> self(this);
  _returnBallsButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnReturnBallsPressed();
  });
}

// Can be called again to rebuild the buttons. It ends with the bar parked and inactive, and Show
// brings it in.
void BattleBar::Init() {
  _rectTransform->anchoredPosition.y = cParkedY;
  // The buttons are made while their group is active, so they are set up at once.
  gameObject().SetActive(true);
  _preShotUI->gameObject().SetActive(true);
  // A rebuild (any character's abilities set up again) keeps only the new buttons.
  for (auto& button : _abilityButtons)
    if (button) DestroyImmediate(&button->gameObject());
  _abilityButtons.clear();
  // Clears whatever else is still in the container. The loop ends only because DestroyImmediate
  // lowers the child count at once; a deferred destroy would keep it running.
  while (_abilityButtonContainer->transform().childCount() > 0)
    DestroyImmediate(&_abilityButtonContainer->transform().GetChild(0)->gameObject());
  if (auto* abilities = ConfigFinder::Abilities()) {
    int i = 0;
    for (const auto& ability : abilities->AllAbilityConfigs) {
      if (!ability) continue;
      // Named by the ability, so a finger (or the bot) can find the one it wants.
      auto* go = GameObject::Create("AbilityButton-" + ability->UniqueID, &_abilityButtonContainer->transform());
      auto* button = go->AddComponent<AbilityButton>();
      // This rectangle exists because AbilityButton::Awake has added it during AddComponent.
      auto* rt = go->GetComponent<RectTransform>();
      rt->anchorMin = rt->anchorMax = {0, 0.5f};
      // The index grows only for buttons really made, so an empty config entry leaves no gap: the
      // positions run 100, 270, 440.
      rt->anchoredPosition = {100.0f + 170.0f * static_cast<float>(i++), 0};
      button->Init(this, ability);
      _abilityButtons.emplace_back(button);
    }
  }
  _preShotUI->gameObject().SetActive(false);
  _postShotUI->gameObject().SetActive(false);
  gameObject().SetActive(false);
}

// In the new meta mode the bar is kept off altogether. With refreshAbilities the buttons work out
// their state afresh; without it they only lose their advert mark.
void BattleBar::Show(bool refreshAbilities) {
  if (NewMetaModeOn()) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  // A hide still running would deactivate the bar at its end, after it had been shown again.
  Tween::KillById("battlebarhide");
  UiKit::AnchorMoveY(*_rectTransform, cShownY, 0.5f).SetEase(Ease::OutSine).SetId("battlebarshow");
  _preShotUI->gameObject().SetActive(true);
  _postShotUI->gameObject().SetActive(false);
  for (auto& button : _abilityButtons) {
    if (!button) continue;
    if (refreshAbilities)
      button->RefreshAbilityAvailabilityStatus();
    else
      button->HideRVButton();
  }
  SetBattleBarToDefaultScrollPosition();
}

// Stops the slide-in, then deactivates the bar only once it has reached its parked place, so the
// movement stays visible.
void BattleBar::Hide() {
  Tween::KillById("battlebarshow");
  Ref<BattleBar> self(this);
  UiKit::AnchorMoveY(*_rectTransform, cParkedY, 0.5f).SetEase(Ease::InSine).SetId("battlebarhide").OnComplete([self] {
    if (self) self->gameObject().SetActive(false);
  });
}

void BattleBar::ShotFired() {
  Tween::KillTweensOf(_preShotUI.Get());
  Ref<CanvasGroup> pre = _preShotUI;
  UiKit::Fade(*_preShotUI, 0, 0.3f).OnComplete([pre] {
    if (pre) pre->gameObject().SetActive(false);
  });
  UiKit::AnchorMoveY(*_preShotUIRectTransform, cParkedY, 0.3f).SetEase(Ease::OutSine);
  // Drops a fade-out left from WaitingForShot, whose completion would switch the recall group off
  // during this shot.
  Tween::KillTweensOf(_postShotUI.Get());
  _postShotUI->gameObject().SetActive(true);
  UiKit::Fade(*_postShotUI, 1, 0.3f);
  UiKit::AnchorMoveY(*_postShotUIRectTransform, cShownY, 0.3f).SetEase(Ease::OutSine);
  // OnReturnBallsPressed disables the button, so each shot has to enable it again.
  _returnBallsButton->interactable = true;
  for (auto& button : _abilityButtons)
    if (button) button->RefreshIfAbilityCanBeUsedForShot();
}

// Brings back the alpha and height that ShotFired took from the ability group; Show only activates
// that group.
void BattleBar::WaitingForShot() {
  Tween::KillTweensOf(_postShotUI.Get());
  Ref<CanvasGroup> post = _postShotUI;
  UiKit::Fade(*_postShotUI, 0, 0.3f).OnComplete([post] {
    if (post) post->gameObject().SetActive(false);
  });
  UiKit::AnchorMoveY(*_postShotUIRectTransform, cParkedY, 0.3f).SetEase(Ease::OutSine);
  // Drops the fade-out begun by ShotFired, which would otherwise deactivate the buttons just
  // brought back.
  Tween::KillTweensOf(_preShotUI.Get());
  _preShotUI->gameObject().SetActive(true);
  UiKit::Fade(*_preShotUI, 1, 0.3f);
  UiKit::AnchorMoveY(*_preShotUIRectTransform, cShownY, 0.3f).SetEase(Ease::OutSine);
}

void BattleBar::MakeAbilityButtonsInteractive(bool interactive) {
  for (auto& button : _abilityButtons)
    if (button) button->MakeAbilityButtonInteractable(interactive);
}

void BattleBar::RefreshAbilityButtons() {
  for (auto& button : _abilityButtons)
    if (button) button->RefreshAbilityAvailabilityStatus();
}

// Compares configs by address, so a copy with the same UniqueID does not match. Failing that it
// returns the first button without a config, and null with a logged error if there is none. The
// pointer is good only until Init next rebuilds the buttons.
AbilityButton* BattleBar::GetAbilityButtonFromBattleBar(const AbilityConfig* ability) const {
  for (const auto& button : _abilityButtons)
    if (button && button->AssignedAbilityConfig().get() == ability) return button.Get();
  for (const auto& button : _abilityButtons)
    if (button && !button->AssignedAbilityConfig()) return button.Get();
  Log::Error("[BattleBar] Ability button not found!");
  return nullptr;
}

void BattleBar::SetBattleBarToDefaultScrollPosition() { _abilityButtonContainer->anchoredPosition.x = 0; }

// Exactly one of the two callbacks is run, if given. Stock goes before money: with a price of 50,
// an owned count of 2 is used and the wallet left alone. At a count of 0, a wallet of 80 pays and
// keeps 30, while a wallet of 40 fails.
void BattleBar::OnUseAbilityPressed(const std::shared_ptr<AbilityConfig>& config,
                                    const std::function<void()>& onSuccessfullPurchase,
                                    const std::function<void()>& onFailedPurchase) {
  auto* character = Service<HudCharacter>::Get();
  if (!config || !character) {
    if (onFailedPurchase) onFailedPurchase();
    return;
  }
  int cost = config->HardCurrencyCost;
  std::optional<int> owned = character->OwnedAbilityCount(*config);
  // Checked before any payment, so gems are not spent on an ability that cannot be used now.
  if (!owned || !character->CanUseAbilityNow(*config)) {
    if (onFailedPurchase) onFailedPurchase();
    return;
  }
  if (*owned > 0) {
    character->UseStackableAbility(*config);
    if (onSuccessfullPurchase) onSuccessfullPurchase();
    return;
  }
  auto* wallet = Service<Wallet>::Get();
  if (!wallet || wallet->HardCurrency() < cost) {
    if (onFailedPurchase) onFailedPurchase();
    return;
  }
  wallet->SpendHardCurrency(cost);
  // The bought ability is used on the spot and not added to the stock first.
  UseAbility(*config);
  AnalyticsService::TrackAbilityPurchasedInBattleBar(config->UniqueID, cost);
  if (onSuccessfullPurchase) onSuccessfullPurchase();
}

// Neither checks nor charges anything; the caller has already settled the payment, in gems or by a
// watched advert.
void BattleBar::UseAbility(const AbilityConfig& config) {
  if (auto* character = Service<HudCharacter>::Get()) character->UseStackableAbility(config);
}

void BattleBar::OnReturnBallsPressed() {
  RecallProjectiles();
  // Disabled before the fade, as the button stays on screen for another 0.3 seconds and could be
  // pressed again.
  _returnBallsButton->interactable = false;
  WaitingForShot();
}

// ------------------------------------------------------------------ BattleBarViewModel

void BattleBarViewModel::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>()->Stretch();
  auto* go = GameObject::Create("BattleBar", &transform());
  _battleBar = go->AddComponent<BattleBar>();
}

// ------------------------------------------------------------------ ChargeButton

void ChargeButton::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) {
    rt = gameObject().AddComponent<RectTransform>();
    rt->sizeDelta = {150, 150};
  }
  gameObject().AddComponent<Image>()->color = Color{0.2f, 0.2f, 0.3f, 1};
  _button = gameObject().AddComponent<engine::Button>();
  auto* fill = UiKit::Fill(transform(), "Fill");
  _chargeFillBar = fill->gameObject().AddComponent<Image>();
  _chargeFillBar->type = ImageType::Filled;
  _chargeFillBar->fillAmount = 0;
  _chargeFillBar->color = Color{0.4f, 0.8f, 1, 1};
  _chargeFillBar->raycastTarget = false;
  UiKit::Label(UiKit::Rect(transform(), "ChargeText", {0.5f, 0.5f}, {0, 0}, {150, 40})->transform(), "CHARGE", 28);
  Vector3 s = transform().localScale();
  // The base for both the pulse and the reset after use, so it must be read before any scale tween
  // starts.
  _initialScale = {s.x, s.y};
  Ref<ChargeButton> self(this);
  _button->onClick.Subscribe(*this, [self] {
    if (self) self->OnPressed();
  });
}

// Covers a bar that was already full when the object was switched off. The null test is for an
// enable that comes before the fill bar is built.
void ChargeButton::OnEnable() {
  if (_chargeFillBar && _chargeFillBar->fillAmount >= 1 && !_chargeButtonReady) BecomePressable();
}

void ChargeButton::Update() {
  auto* character = Service<HudCharacter>::Get();
  if (!character) return;
  float target = character->ChargeAbilityPercent();
  // Closes a fifth of the gap each frame, so the speed follows the frame rate: from 0 towards 1 it
  // goes 0.2, 0.36, 0.488.
  _chargeFillBar->fillAmount += (target - _chargeFillBar->fillAmount) / 5.0f;
  // Such steps only creep towards the target, so from 0.999 the bar snaps to full. Starting empty,
  // that takes 31 frames.
  if (target >= 1 && _chargeFillBar->fillAmount >= 0.999f) _chargeFillBar->fillAmount = std::max(1.0f, target);
  if (_chargeFillBar->fillAmount >= 1 && !_chargeButtonReady) BecomePressable();
}

// The ready flag keeps Update from calling this each frame. The pulse swells to 1.1 times the
// initial size and back, a second each way, until it is killed.
void ChargeButton::BecomePressable() {
  _chargeButtonReady = true;
  _pulse.Kill();
  Vector3 big(_initialScale.x * 1.1f, _initialScale.y * 1.1f, 1);
  _pulse = Tween::Scale(transform(), big, 1.0f).SetLoops(-1, LoopType::Yoyo);
}

void ChargeButton::OnPressed() {
  auto* character = Service<HudCharacter>::Get();
  // Pressable exactly when the button shows full, also at a charge of exactly full.
  if (!character || !_chargeButtonReady || character->ChargeAbilityPercent() < 1) return;
  character->UseChargeAblity();
  _chargeButtonReady = false;
  _pulse.Kill();
  Tween::KillTweensOf(&transform());
  // Killing the pulse leaves the button at whatever size it had reached, so the initial scale is
  // put back by hand.
  transform().SetLocalScale({_initialScale.x, _initialScale.y, 1});
}

void ChargeButton::ChargeReset() {}

}  // namespace Quenzo

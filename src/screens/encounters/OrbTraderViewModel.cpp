/*
 * Lets the player pick an amount of orbs and pay for it with soft currency. Plus and minus act on
 * pointer down and start one shared routine, which steps _quantityOfOrbs and rewrites amount and
 * price while the press is held. Buying checks stock and balance before it takes payment and adds
 * the orbs, then closes. Open stores the close callback and the idle limit before Show; Update
 * closes a screen left untouched past that limit, and Hide runs the callback.
 */
#include "screens/encounters/OrbTraderViewModel.h"

#include <string>

#include "combat/Wallet.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "economy/GrantCommit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "foundation/Service.h"
#include "level/objects/PlayerResources.h"
#include "progression/encounters/OrbTraderVolume.h"
#include "screens/Screens.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {
constexpr Color cOrbPanel{0.14f, 0.12f, 0.24f, 0.94f};
constexpr Color cOrbAccent{0.7f, 0.6f, 1, 1};
constexpr Color cStepColor{0.35f, 0.3f, 0.6f, 1};
constexpr Color cBuyColor{0.2f, 0.65f, 0.3f, 1};
constexpr Color cClosedColor{0.35f, 0.35f, 0.38f, 1};
}  // namespace

void PressAndHoldButton::OnPointerDown(const PointerEventData& /*e*/) {
  const auto* button = GetComponent<Button>();
  // This component acts apart from the button's onClick, so it tests the disabled state itself.
  // With no Button beside it, the press goes through.
  if (button && !button->IsInteractable()) return;
  if (onPress) onPress();
}

void OrbTraderViewModel::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>()->Stretch();
  UiKit::Group(gameObject());
  Image* panel = UiKit::Panel(transform(), "OrbTraderPanel", {0.5f, 0}, {0, 420}, {900, 700}, cOrbPanel);
  Transform& p = panel->transform();
  UiKit::Label(UiKit::Rect(p, "Title", {0.5f, 1}, {0, -60}, {860, 90})->transform(), "ORB TRADER", 60,
               TextAnchor::MiddleCenter, cOrbAccent);
  UiKit::Label(UiKit::Rect(p, "Header", {0.5f, 1}, {0, -140}, {800, 60})->transform(), "How many orbs?", 40);
  Ref<OrbTraderViewModel> self(this);
  auto stepper = [&](const char* name, const char* label, float x, void (OrbTraderViewModel::*pressed)()) {
    Button* button = UiKit::MakeButton(p, name, label, {0.5f, 0.5f}, {x, 60}, {140, 140}, cStepColor);
    button->gameObject().AddComponent<PressAndHoldButton>()->onPress = [self, pressed] {
      if (self) (self.Get()->*pressed)();
    };
  };
  stepper("OrbMinusButton", "-", -260, &OrbTraderViewModel::OnMinusPressed);
  stepper("OrbPlusButton", "+", 260, &OrbTraderViewModel::OnPlusPressed);
  _quantityText = UiKit::Label(UiKit::Rect(p, "Quantity", {0.5f, 0.5f}, {0, 60}, {300, 120})->transform(), "", 80,
                               TextAnchor::MiddleCenter, cOrbAccent);
  _costText = UiKit::Label(UiKit::Rect(p, "Cost", {0.5f, 0.5f}, {0, -50}, {600, 70})->transform(), "", 44);
  _closedText = UiKit::Label(UiKit::Rect(p, "NoOrbs", {0.5f, 0.5f}, {0, -110}, {800, 50})->transform(),
                             "There are no orbs to sell yet", 34, TextAnchor::MiddleCenter, Color{1, 0.75f, 0.5f, 1});
  _purchaseButton =
      UiKit::MakeButton(p, "OrbPurchaseButton", "BUY", {0.5f, 0}, {-200, 75}, {360, 100}, Color{0.2f, 0.65f, 0.3f, 1});
  _purchaseButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnPurchasePressed();
  });
  UiKit::MakeButton(p, "OrbCloseButton", "CLOSE", {0.5f, 0}, {200, 75}, {360, 100}, Color{0.3f, 0.35f, 0.5f, 1})
      ->onClick.Subscribe(*this, [self] {
        if (self) self->OnClosePressed();
      });
}

void OrbTraderViewModel::OnEnable() {
  _gameConfig = ConfigFinder::Game();
  _playerResources = Service<PlayerResources>::Get();
}

// Without a config the price falls back to the default value in a fresh GameConfig.
int OrbTraderViewModel::CostPerOrb() const { return _gameConfig ? _gameConfig->CostPerOrb : GameConfig().CostPerOrb; }

void OrbTraderViewModel::Update() {
  // Zero means no idle limit, as when the screen is opened without a callback.
  if (_lingerSeconds <= 0) return;
  // A finger still on a button is a player still choosing.
  if (Input::GetMouseButton(0)) _lastTouched = Time::unscaledTime();
  // With a limit of 6 and the last touch at 10 seconds, the screen closes on the first frame past
  // 16.
  if (Time::unscaledTime() - _lastTouched > _lingerSeconds) {
    Log::Info("[OrbTraderViewModel] Nothing bought; the hero walks on");
    Hide();
  }
}

void OrbTraderViewModel::Show() {
  ViewModel::Show();
  _lastTouched = Time::unscaledTime();
  _quantityOfOrbs = 1;
  WriteAmount();
  const bool onSale = OrbTraderVolume::OrbResource() != nullptr;
  _closedText->gameObject().SetActive(!onSale);
  // With no orb resource the screen still opens, but with the notice showing and the buy button
  // greyed and disabled.
  _purchaseButton->interactable = onSale;
  if (auto* look = _purchaseButton->GetComponent<Image>()) look->color = onSale ? cBuyColor : cClosedColor;
}

void OrbTraderViewModel::WriteAmount() {
  _quantityText->text = std::to_string(_quantityOfOrbs);
  // Widened before multiplying: 50,000 orbs at 50,000 each make 2.5 billion, more than a 32-bit
  // int holds.
  _costText->text = std::to_string(static_cast<long long>(_quantityOfOrbs) * CostPerOrb());
}

bool OrbTraderViewModel::CanIncrease() const {
  const auto* wallet = Service<Wallet>::Get();
  // Prices the amount after the next step: with 3 orbs picked at 10 each, the balance must reach
  // 40. No wallet means no increase.
  const long long next = static_cast<long long>(CostPerOrb()) * (static_cast<long long>(_quantityOfOrbs) + 1);
  return wallet && wallet->SoftCurrency() >= next;
}

void OrbTraderViewModel::StartHoldRepeat(int direction) {
  // An earlier routine is stopped first, so two of them never step the amount together.
  StopRoutine(_buttonPressedRoutine);
  _buttonPressedRoutine = StartRoutine(HoldRepeatRoutine(direction));
}

void OrbTraderViewModel::OnPlusPressed() {
  if (CanIncrease()) StartHoldRepeat(1);
}

void OrbTraderViewModel::OnMinusPressed() {
  if (_quantityOfOrbs >= 2) StartHoldRepeat(-1);
}

Routine OrbTraderViewModel::HoldRepeatRoutine(int direction) {
  // The first step needs no check here, because the press handlers have already made it.
  _quantityOfOrbs += direction;
  WriteAmount();
  float held = 0;
  while (true) {
    co_await NextFrame();
    // Tested before each repeat: lifting the finger ends the routine, and an amount of 1 stops a
    // held minus, so the count never drops below 1.
    if (!Input::GetMouseButton(0) || !CanIncrease() || _quantityOfOrbs < 2) co_return;
    held += Time::deltaTime();
    // Repeats begin once the hold passes 0.3 seconds. After that held stays above the limit, so
    // just the interval below, plus a frame, separates the steps.
    if (held <= cHoldBeforeRepeat) continue;
    _quantityOfOrbs += direction;
    WriteAmount();
    co_await WaitForSeconds(cRepeatInterval);
  }
}

void OrbTraderViewModel::OnPurchasePressed() {
  const auto orb = OrbTraderVolume::OrbResource();
  // Coins are never taken for an orb that cannot be handed over.
  if (!orb) {
    Log::Info("[OrbTraderViewModel] There are no orbs to sell yet; nothing is bought");
    return;
  }
  const long long price = static_cast<long long>(_quantityOfOrbs) * CostPerOrb();
  const auto* wallet = Service<Wallet>::Get();
  PlayerResources* bag = _playerResources.Get();
  // The balance is read again at the press, since it may have changed after the amount was picked.
  if (!wallet || !bag || price > wallet->SoftCurrency()) return;
  // Orbs are added only after the payment went through; a refusal leaves the screen open with the
  // amount unchanged.
  if (!bag->PurchaseItems(static_cast<int>(price))) return;
  bag->Add(orb, _quantityOfOrbs);
  GrantCommits::Request();
  Hide();
}

void OrbTraderViewModel::Hide() {
  StopRoutine(_buttonPressedRoutine);
  _lingerSeconds = 0;
  ViewModel::Hide();
  // Moved out and cleared before the call, so a callback that opens this screen again can store a
  // new one without losing it or running the old one twice.
  auto onClosed = std::move(_onClosed);
  _onClosed = nullptr;
  if (onClosed) onClosed();
}

bool OrbTraderViewModel::Open(std::function<void()> onClosed) {
  auto* screen = EnsureScreenOnTop<OrbTraderViewModel>("OrbTraderViewModel");
  if (!screen) return false;
  // A stand that opened it before and was not told it closed is told now.
  if (screen->gameObject().activeSelf()) screen->Hide();
  // Set after the Hide above, which resets the limit and takes the stored callback, and before the
  // move below, which empties onClosed.
  screen->_lingerSeconds = onClosed ? cStallLingerSeconds : 0;
  screen->_onClosed = std::move(onClosed);
  screen->Show();
  return true;
}

}  // namespace Quenzo

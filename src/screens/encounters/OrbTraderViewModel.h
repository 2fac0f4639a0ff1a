#pragma once
// The orb trader's screen: an amount picked with plus and minus (held, they repeat), its
// price, and the purchase. It opens and closes with the stand's volume.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEvents.h"
#include "shell/ui/ViewModel.h"

namespace engine {
class Button;
}

namespace Quenzo {

class GameConfig;
class PlayerResources;

// A button that acts when the finger goes down, not when it lifts, so holding it can repeat.
class PressAndHoldButton : public engine::Component, public engine::IPointerDownHandler {
 public:
  std::function<void()> onPress;
  void OnPointerDown(const engine::PointerEventData& e) override;
};

class OrbTraderViewModel : public ViewModel {
 public:
  static constexpr float cHoldBeforeRepeat = 0.3f;
  static constexpr float cRepeatInterval = 0.05f;
  // Opened by the stand, the screen closes (and the hero walks on) after this long untouched.
  static constexpr float cStallLingerSeconds = 6.0f;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void Show() override;
  void OnPlusPressed();
  void OnMinusPressed();
  void OnPurchasePressed();
  void OnClosePressed() { Hide(); }
  // Runs the stand's close callback once, however the screen goes.
  void Hide() override;
  // The balance covers one orb more than the amount picked.
  bool CanIncrease() const;
  // Opens over the battle for the stand; `onClosed` runs once when it goes.
  static bool Open(std::function<void()> onClosed);
  // Opens over the battle, as the stand would (`--show-screen`).
  static bool OpenForShowing() { return Open(nullptr); }

  int QuantityOfOrbs() const { return _quantityOfOrbs; }
  const std::string& QuantityShown() const { return _quantityText->text; }
  const std::string& CostShown() const { return _costText->text; }

 private:
  int CostPerOrb() const;
  void WriteAmount();
  // One step at once, then, while the press is held, one more every interval.
  engine::Routine HoldRepeatRoutine(int direction);
  void StartHoldRepeat(int direction);

  engine::Ref<engine::Text> _quantityText, _costText, _closedText;
  engine::Ref<engine::Button> _purchaseButton;
  engine::RoutineHandle _buttonPressedRoutine;
  int _quantityOfOrbs = 1;
  std::function<void()> _onClosed;
  // Unscaled time of the last press; 0 for a screen that waits however long it takes.
  float _lingerSeconds = 0;
  float _lastTouched = 0;
  // Looked up each time the screen is enabled; the wallet is asked for at each use.
  const GameConfig* _gameConfig = nullptr;
  engine::Ref<PlayerResources> _playerResources;
};

}  // namespace Quenzo

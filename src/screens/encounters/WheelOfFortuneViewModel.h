#pragma once
// The prize wheel's buttons over the wheel: the free spin, the bonus spins for a rewarded
// video, and the way on once no spin is left.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

class WheelOfFortuneTraderEncounter;

class WheelOfFortuneViewModel : public ViewModel {
 public:
  static constexpr float cFadeSeconds = 0.25f;
  enum class State { Free, Bonus, NoMoreSpins };

  void Awake() override;
  void Show(WheelOfFortuneTraderEncounter* trader);
  void Show() override;
  void OnFreeSpinPressed();
  void OnPressedRewardedAd();
  void OnExitPressed() { Hide(); }
  // Ends the trader's encounter and fades out.
  void Hide() override;
  // Opens over the battle without a trader (`--show-screen`).
  static bool OpenForShowing();

  State CurrentState() const { return _state; }
  const std::string& SpinsLeftText() const { return _spinsLeftText->text; }
  bool FreeSpinShowing() const { return _freeSpinContainer->gameObject().activeSelf(); }
  bool PaidSpinShowing() const { return _paidSpinContainer->gameObject().activeSelf(); }
  bool NoMoreSpinsShowing() const { return _noMoreSpinsContainer->gameObject().activeSelf(); }

 private:
  void SetState(State state);
  void SpinWheel(bool isRV);
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::RectTransform> _freeSpinContainer, _paidSpinContainer, _noMoreSpinsContainer;
  engine::Ref<engine::RectTransform> _normalSpinHeader, _bonusSpinHeader, _exitRect;
  engine::Ref<engine::Text> _spinsLeftText;
  engine::Ref<WheelOfFortuneTraderEncounter> _currentTrader;
  State _state = State::Free;
};

}  // namespace Quenzo

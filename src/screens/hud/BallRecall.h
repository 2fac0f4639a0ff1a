#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

// Every ball in play back to the player at once, and the recall counted.
void RecallProjectiles();

// The new meta's recall view: slides up from the bottom edge while a volley is in flight.
class ReturnBallsViewModel : public ViewModel {
 public:
  static constexpr float cShownY = 0;
  static constexpr float cParkedY = -175;

  void Awake() override;
  void Show() override;
  void Hide() override;
  void OnReturnBallsPressed();

  engine::Button* ReturnBallsButton() const { return _returnBallsButton.Get(); }
  engine::RectTransform& Rect() const { return *_rectTransform; }

 private:
  engine::Ref<engine::Button> _returnBallsButton;
  engine::Ref<engine::RectTransform> _rectTransform;
};

// The older bring-balls-back button the HUD still holds; the battle flow never shows it.
class BringProjectilesBackUI : public engine::Component {
 public:
  void Awake() override;
  void Show();
  void Hide();
  void OnBringProjectilesBackButtonPressed();
  engine::Button* Button() const { return _bringProjectilesBackButton.Get(); }

 private:
  engine::Ref<engine::Button> _bringProjectilesBackButton;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace Quenzo

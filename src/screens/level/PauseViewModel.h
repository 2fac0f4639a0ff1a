#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

// The in-level pause screen: stops game time while open and restores the scale it found;
// continue goes back to the HUD, the quest button leaves (or abandons) the quest after a
// confirmation.
class PauseViewModel : public ViewModel {
 public:
  void Awake() override;
  void Show() override { Show(true); }
  void Show(bool animate);
  void Hide() override;
  void OnPressContinueButton();
  // The close button: as continue, so the battle's HUD comes back with the game.
  void OnBackButtonPressed() { OnPressContinueButton(); }
  void OnPressedAbandonQuest();
  void OnConfirmAbandonQuest();
  void OnCloseConfirmation();

  engine::Button& ContinueButton() const { return *_continueButton; }
  engine::Button& BackButton() const { return *_backButton; }
  engine::Button& AbandonQuestButton() const { return *_abandonQuestButton; }
  engine::Button& LeaveQuestButton() const { return *_leaveQuestButton; }
  engine::Button& ConfirmButton() const { return *_confirmButton; }
  engine::Button& CloseConfirmationButton() const { return *_closeConfirmationButton; }
  bool ConfirmationShowing() const { return _confirmation->gameObject().activeSelf(); }
  const std::string& ConfirmationTitle() const { return _confirmationTitle->text; }
  const std::string& ConfirmationBody() const { return _confirmationBody->text; }
  float TopInset() const { return _topInset; }
  float TimeScaleToReturnTo() const { return _timeScaleToReturnTo; }

 private:
  engine::Ref<engine::Button> _continueButton, _backButton, _abandonQuestButton, _leaveQuestButton;
  engine::Ref<engine::RectTransform> _confirmation;
  engine::Ref<engine::Text> _confirmationTitle, _confirmationBody;
  engine::Ref<engine::Button> _confirmButton, _closeConfirmationButton;
  engine::Ref<engine::RectTransform> _panel;
  float _topInset = 0;
  float _timeScaleToReturnTo = 1;
};

}  // namespace Quenzo

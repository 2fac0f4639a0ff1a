#pragma once
// Sending a friend request to a player id typed in full; a refusal says why and leaves the
// popup open.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "foundation/QuenzoError.h"
#include "shell/ui/Popup.h"

namespace Quenzo {

class AddFriendByIDPopup : public Popup {
 public:
  static constexpr size_t cMinimumIDLength = 3;
  // Player ids are 16 hex digits; a pasted id with more is cut, not sent whole.
  static constexpr int cIDLimit = 32;

  void Awake() override;
  void Show(PopupLevel level = {}) override;
  void ClanInvite(bool clanInvite) { _clanInvite = clanInvite; }
  // The text being typed.
  void SetInput(const std::string& text);
  void OnCharacterInput();
  void OnSubmitPressed();
  void OnAddFriendSuccess();
  void OnAddFriendFailure(const ErrorCodes::QuenzoError& error);

  // The term of the refusal's text, by the game's error code.
  static std::string FailureTerm(const ErrorCodes::QuenzoError& error);

  bool SubmitPressable() const { return _submitButton->interactable; }
  bool IsClanInvite() const { return _clanInvite; }
  const std::string& InputText() const { return _playerIDInput->text(); }
  engine::InputField* InputField() const { return _playerIDInput.Get(); }

 private:
  engine::Ref<engine::InputField> _playerIDInput;
  engine::Ref<engine::Button> _submitButton;
  bool _clanInvite = false;
};

}  // namespace Quenzo

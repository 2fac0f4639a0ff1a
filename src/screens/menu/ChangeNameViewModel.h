#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/Popup.h"

namespace Quenzo {

// The display name change: the player types the name, which is checked here (length,
// letters and digits, not the current one) before it is sent; offline nothing is sent.
class ChangeNameViewModel : public Popup {
 public:
  void Awake() override;
  void Show() override;
  // Puts `text` in the field as if typed; the confirm button follows the field.
  void SetInput(const std::string& text);
  void InputCheck();
  void ConfirmName();
  // False with the error popup of the first failing check.
  bool ValidateName(const std::string& name);
  bool ConfirmPressable() const { return _confirmButton->interactable; }
  engine::InputField* NameInputField() const { return _nameInputField.Get(); }
  const std::string& LastError() const { return _lastError; }

 private:
  std::string CurrentName() const;
  void OnSuccessNameChange();
  std::string _newName;
  std::string _lastError;
  bool _isAlphaNumeric = false;
  engine::Ref<engine::Text> _panelTitle, _panelBody;
  engine::Ref<engine::InputField> _nameInputField;
  engine::Ref<engine::Button> _confirmButton;
};

}  // namespace Quenzo

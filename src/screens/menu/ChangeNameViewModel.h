#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/Popup.h"

namespace Quenzo {

// The display name change: the name is checked here (length, letters and digits, not the
// current one) before anything is sent.
class ChangeNameViewModel : public Popup {
 public:
  void Awake() override;
  void Show() override;
  // The text being typed; the confirm button follows it.
  void SetInput(const std::string& text);
  void InputCheck();
  void ConfirmName();
  // False with the error popup of the first failing check.
  bool ValidateName(const std::string& name);
  bool ConfirmPressable() const { return _confirmButton->interactable; }
  const std::string& LastError() const { return _lastError; }

 private:
  std::string CurrentName() const;
  std::string _newName;
  std::string _lastError;
  bool _isAlphaNumeric = false;
  engine::Ref<engine::Text> _panelTitle, _panelBody, _nameInputField;
  engine::Ref<engine::Button> _confirmButton;
};

}  // namespace Quenzo

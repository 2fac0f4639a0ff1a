#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/SelectHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvents.h"

namespace engine {

class Text;

// One line of text the player types: a press focuses it, typing (Input::inputString) and
// Ctrl+V edit it, Return submits it, and a press elsewhere ends the edit. The text is kept
// as valid UTF-8 without control characters, at most `characterLimit` characters long.
class InputField : public Selectable, public ISelectHandler, public IPointerClickHandler {
 public:
  // Shows the text (as plain text, never rich-text tags), with a caret while focused.
  Ref<Text> textComponent;
  // Shown while the field is empty and not focused.
  Ref<Text> placeholder;
  // In characters (code points); 0 for none.
  int characterLimit = 0;

  Event<const std::string&> onValueChanged;
  // Return was pressed; the edit ends after it.
  Event<const std::string&> onSubmit;
  // The focus went (by submit, a press elsewhere or the field going away).
  Event<const std::string&> onEndEdit;
  Event<> onSelect;

  const std::string& text() const { return _text; }
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);
  bool isFocused() const { return _focused; }
  void ActivateInputField();
  void DeactivateInputField();

  // `text` made fit for the field: control characters and broken UTF-8 dropped, cut at the
  // limit by whole characters.
  static std::string Clean(const std::string& text, int characterLimit);
  // `text` without its last character (a whole UTF-8 sequence).
  static std::string DropLastCharacter(const std::string& text);

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnPointerClick(const PointerEventData& e) override;

 private:
  void Insert(const std::string& typed);
  void Apply(std::string text, bool notify);
  void Refresh();
  void EndEdit();
  std::string _text;
  bool _focused = false;
};

}  // namespace engine

/*
 * Edits one line of UTF-8 text and mirrors it into a Text component. Typing, pasting and the
 * setters all end in Apply, which cleans the text, stores it, refreshes the display and then
 * notifies. Focus arrives through OnSelect and leaves through EndEdit, whichever of deselecting,
 * submitting or disabling caused it, and the _focused flag makes a second EndEdit do nothing.
 */
#include "engine/ui/InputField.h"

#include "engine/core/World.h"
#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

constexpr const char* cCaret = "|";

// Bytes of the UTF-8 sequence starting at `i`, 0 when it is broken there.
size_t SequenceLength(const std::string& s, size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  size_t n = 0;
  // Continuation bytes (0x80 to 0xBF), 0xC0, 0xC1 and anything above 0xF4 match no branch, so n
  // stays 0 and the byte counts as broken.
  if (lead < 0x80)
    n = 1;
  else if (lead >= 0xC2 && lead <= 0xDF)
    n = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    n = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    n = 4;
  if (n == 0 || i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  const auto second = static_cast<unsigned char>(n > 1 ? s[i + 1] : 0);
  // Over-long forms, UTF-16 surrogates and code points past U+10FFFF.
  if (lead == 0xE0 && second < 0xA0) return 0;
  // For example, 0xED 0xA0 0x80 would decode to U+D800, a surrogate.
  if (lead == 0xED && second >= 0xA0) return 0;
  if (lead == 0xF0 && second < 0x90) return 0;
  if (lead == 0xF4 && second >= 0x90) return 0;
  return n;
}

}  // namespace

std::string InputField::Clean(const std::string& text, int characterLimit) {
  std::string out;
  int characters = 0;
  for (size_t i = 0; i < text.size();) {
    const size_t n = SequenceLength(text, i);
    // Only one byte is skipped, so a valid character right after a broken lead byte is still
    // found.
    if (n == 0) {
      ++i;
      continue;
    }
    const auto c = static_cast<unsigned char>(text[i]);
    if (n > 1 || (c >= 0x20 && c != 0x7F)) {
      // Only kept characters count towards the limit, and a limit of 0 or less never stops the
      // loop.
      if (characterLimit > 0 && characters >= characterLimit) break;
      out.append(text, i, n);
      ++characters;
    }
    i += n;
  }
  return out;
}

std::string InputField::DropLastCharacter(const std::string& text) {
  // Steps back over continuation bytes to the lead byte, then cuts before it: "aé" is three bytes,
  // end goes from 3 to 2, and one byte remains. Empty text stays empty.
  size_t end = text.size();
  while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80) --end;
  return text.substr(0, end > 0 ? end - 1 : 0);
}

void InputField::SetText(const std::string& text) { Apply(text, true); }

void InputField::SetTextWithoutNotify(const std::string& text) { Apply(text, false); }

void InputField::Apply(std::string text, bool notify) {
  text = Clean(text, characterLimit);
  // Compared after cleaning, so a key typed past the limit changes nothing and raises no event.
  // Handlers run last and see the new text both stored and shown.
  const bool changed = text != _text;
  _text = std::move(text);
  Refresh();
  if (changed && notify) onValueChanged(_text);
}

void InputField::ActivateInputField() {
  if (isActiveAndEnabled()) World::Current().Get<UiSystem>().Select(this);
}

void InputField::DeactivateInputField() {
  if (!_focused || !World::HasCurrent()) return;
  auto& ui = World::Current().Get<UiSystem>();
  // If changing the selection already ended the edit through OnDeselect, the EndEdit below returns
  // at once.
  if (ui.selected() == this) ui.Select(nullptr);
  EndEdit();
}

void InputField::OnSelect() {
  if (!IsInteractable()) {
    // Gives the selection back without setting _focused, so no edit begins and none has to end.
    World::Current().Get<UiSystem>().Select(nullptr);
    return;
  }
  _focused = true;
  Input::SetTextInputActive(true);
  Refresh();
  onSelect();
}

void InputField::OnDeselect() { EndEdit(); }

void InputField::EndEdit() {
  if (!_focused) return;
  // Cleared before Refresh so the caret disappears, and before onEndEdit so a handler that
  // deactivates the field again does not raise the event twice.
  _focused = false;
  Input::SetTextInputActive(false);
  Refresh();
  onEndEdit(_text);
}

void InputField::OnDisable() { DeactivateInputField(); }

// A press focuses it (the UI system does); the click itself needs nothing more.
void InputField::OnPointerClick(const PointerEventData&) {}

void InputField::Start() { Refresh(); }

void InputField::Update() {
  if (!_focused) return;
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  const bool control = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
  if (control && Input::GetKeyDown(KeyCode::V)) {
    // Pasted lines join into one; nothing pasted submits.
    std::string pasted = Clipboard::GetText();
    for (char& c : pasted)
      if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    Apply(_text + pasted, true);
  }
  const std::string typed = Input::inputString();
  if (!typed.empty()) Insert(typed);
}

void InputField::Insert(const std::string& typed) {
  // Works on a copy and applies it once, so a batch of several keys raises onValueChanged at most
  // once.
  std::string text = _text;
  for (const char c : typed) {
    if (c == '\b') {
      // Characters typed past the limit are gone before a backspace counts.
      text = DropLastCharacter(Clean(text, characterLimit));
    } else if (c == '\n' || c == '\r') {
      // The text is applied before onSubmit, so the handler gets the cleaned value. Whatever
      // follows the line break in the same batch is dropped.
      Apply(text, true);
      onSubmit(_text);
      DeactivateInputField();
      return;
    } else {
      text += c;
    }
  }
  Apply(text, true);
}

void InputField::Refresh() {
  if (Graphic* p = placeholder.Get()) p->SetEnabled(_text.empty() && !_focused);
  Text* shown = textComponent.Get();
  if (!shown) return;
  shown->richText = false;
  // One line: while the text is wider than the field, its start scrolls out of sight.
  std::string visible = _text;
  const auto* rect = shown->GetComponent<RectTransform>();
  const float width = rect ? rect->rect().width : 0.0f;
  const std::string caret = _focused ? cCaret : "";
  // The caret is measured too, so it stays in view at the end. Only the displayed copy is
  // shortened; _text keeps everything. A width of 0 skips the trimming.
  while (width > 0 && !visible.empty() && PreferredTextWidth(visible + caret, shown->fontSize, false) > width) {
    const size_t n = SequenceLength(visible, 0);
    visible.erase(0, n == 0 ? 1 : n);
  }
  shown->text = visible + caret;
}

}  // namespace engine

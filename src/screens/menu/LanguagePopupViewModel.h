/*
 * Declares the language popup, which keeps one record per button and finds the pressed language by
 * the record's index.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/Popup.h"

namespace Quenzo {

// The language choice: one button per language the game ships; the current one is marked.
class LanguagePopupViewModel : public Popup {
 public:
  struct LanguageButton {
    // Passed to `Tr` for the label, so it serves as a text key and is not itself translated.
    std::string languageName;
    std::string languageCode;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Image> buttonImage;
    // True for the record whose code matched the current language when the colours were last
    // updated.
    bool activeButton = false;
  };

  void Awake() override;
  void Show() override;
  void FillLanguages();
  void UpdateButtonColours();
  void OnPressed(std::size_t index);
  const std::vector<LanguageButton>& Buttons() const { return _languageButtons; }

 private:
  std::vector<LanguageButton> _languageButtons;
  engine::Ref<engine::RectTransform> _buttonContainer;
  engine::Ref<engine::Text> _title;
};

}  // namespace Quenzo

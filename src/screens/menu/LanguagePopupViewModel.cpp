/*
 * Lists the enabled languages as buttons and switches the game's language on a press. `Show` calls
 * `FillLanguages`, which matches the pool of buttons to the list and ends in `UpdateButtonColours`
 * for the texts and the highlight. `OnPressed` changes the language first and then has this popup,
 * the settings screen and the home take it up. Button and language are tied by their shared index.
 */
#include "screens/menu/LanguagePopupViewModel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/menu/MainTabMenuView.h"
#include "screens/menu/PopupScrim.h"
#include "screens/menu/SettingsViewModel.h"
#include "shell/presentation/SoundController.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {
const Color cLanguageOn{0.2f, 0.65f, 0.3f, 1};
const Color cLanguageOff{0.35f, 0.35f, 0.42f, 1};
}  // namespace

void LanguagePopupViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  _scrimCanvasGroup = AddPopupScrim(transform());
  auto* panel = UiKit::Panel(transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {760, 900}, Color{0.16f, 0.17f, 0.25f, 1});
  _holder = &panel->gameObject();
  // Left empty here: `UpdateButtonColours` writes the title, so it changes together with the
  // language.
  _title = UiKit::Label(UiKit::Rect(panel->transform(), "Title", {0.5f, 1}, {0, -80}, {700, 100})->transform(), "", 60);
  _buttonContainer = UiKit::Rect(panel->transform(), "Buttons", {0.5f, 1}, {0, -450}, {600, 600});
  Ref<LanguagePopupViewModel> self(this);
  auto* close = UiKit::MakeButton(panel->transform(), "LanguageCloseButton", "X", {1, 1}, {-60, -60}, {90, 90},
                                  Color{0.55f, 0.2f, 0.2f, 1});
  close->onClick.Subscribe(*this, [self] {
    if (self) self->Hide(PopupLevel{});
  });
  gameObject().SetActive(false);
}

void LanguagePopupViewModel::Show() {
  // The popup is shown first and its list brought up to date after, on each opening.
  Popup::Show(PopupLevel{});
  FillLanguages();
}

// Buttons are made only when the pool is too short and are reused otherwise. With 3 buttons and 2
// languages the third is hidden; with 3 and 5, two more are made.
void LanguagePopupViewModel::FillLanguages() {
  const auto& languages = Localization::Instance().EnabledLanguages();
  if (_languageButtons.size() > languages.size()) {
    Log::Error("Too many language buttons in the settings menu! Add more languages or remove the extra button.");
    for (std::size_t i = languages.size(); i < _languageButtons.size(); ++i)
      if (_languageButtons[i].button) _languageButtons[i].button->gameObject().SetActive(false);
  }
  Ref<LanguagePopupViewModel> self(this);
  for (std::size_t i = 0; i < languages.size(); ++i) {
    if (i >= _languageButtons.size()) {
      // An empty pool is the normal first opening, so only later growth is logged.
      if (!_languageButtons.empty()) Log::Info("Not enough buttons for each language, creating more...");
      LanguageButton made;
      // The rows stand 150 apart: y is -70 for the first, -220 for the second and -370 for the
      // third.
      made.button = UiKit::MakeButton(_buttonContainer->transform(), "LanguageButton-" + languages[i].Code, "",
                                      {0.5f, 1}, {0, -70 - 150 * static_cast<float>(i)}, {500, 120}, cLanguageOff);
      made.buttonText = UiKit::LabelOf(*made.button);
      made.buttonImage = made.button->GetComponent<Image>();
      // The press carries the index, not a pointer to the record, because `push_back` may move the
      // records. It also lets a reused button stand for another language.
      made.button->onClick.Subscribe(*this, [self, i] {
        if (self) self->OnPressed(i);
      });
      _languageButtons.push_back(std::move(made));
    }
    // Taken only after the `push_back` above, which could leave an earlier reference dangling.
    LanguageButton& button = _languageButtons[i];
    button.languageName = languages[i].Name;
    button.languageCode = languages[i].Code;
    // A button hidden when the list was shorter comes back here.
    button.button->gameObject().SetActive(true);
  }
  UpdateButtonColours();
}

void LanguagePopupViewModel::UpdateButtonColours() {
  const std::string& current = Localization::Instance().CurrentLanguageCode();
  _title->text = Tr("language-title");
  for (auto& button : _languageButtons) {
    // A record without a code has no language to name or compare.
    if (button.languageCode.empty()) continue;
    // Each language's name as the current language says it.
    button.buttonText->text = Tr(button.languageName);
    button.activeButton = button.languageCode == current;
    button.buttonImage->color = button.activeButton ? cLanguageOn : cLanguageOff;
  }
}

void LanguagePopupViewModel::OnPressed(std::size_t index) {
  if (index >= _languageButtons.size()) return;
  auto& localization = Localization::Instance();
  // A refused code ends the press here, with no relabelling and no sound.
  if (!localization.SetCurrentLanguageCode(_languageButtons[index].languageCode)) return;
  // Everything from here on reads the current language, so it has to come after the switch.
  UpdateButtonColours();
  if (auto* settings = FindScreen<SettingsViewModel>()) settings->UpdateFlag();
  // The home is relabelled only once it has been set up.
  if (auto* home = Service<MainTabMenuView>::Get(); home && home->Initiated()) home->Relabel();
  if (auto* sound = Service<SoundController>::Get()) sound->PlaySFXFromString("GenericOK");
  Log::Info("The current language is: " + localization.CurrentLanguageName());
}

}  // namespace Quenzo

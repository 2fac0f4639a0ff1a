/*
 * Builds the settings screen in code and connects its controls to the sound, vibration, graphics
 * and language services. Awake creates the widgets, many with empty texts, and Show fills them
 * from the current state at each opening. A switch press travels from the button to
 * SettingsToggleButton, whose OnToggled event reaches the matching handler here, which changes the
 * service and saves the preferences. The other buttons open further screens on top, and those for
 * the name and the account need a logged-in client.
 */
#include "screens/menu/SettingsViewModel.h"

#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "data/TitleData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/Service.h"
#include "platform/backend/BackendClient.h"
#include "screens/ScreenOpener.h"
#include "screens/menu/ChangeNameViewModel.h"
#include "screens/menu/DeleteAccountViewModel.h"
#include "screens/menu/GraphicsPopupViewModel.h"
#include "screens/menu/LanguagePopupViewModel.h"
#include "screens/menu/MainMenuViewModel.h"
#include "screens/menu/SettingsToggleButton.h"
#include "shell/presentation/GraphicsController.h"
#include "shell/presentation/SoundController.h"
#include "shell/presentation/VibrationController.h"
#include "shell/ui/Localization.h"
#include "shell/ui/UIService.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {
// The message is logged even when there is no UIService to display it.
void Toast(const std::string& term) {
  Log::Info("[SettingsViewModel] " + Tr(term));
  if (auto* ui = Service<UIService>::Get()) ui->ShowFeedbackNotification(Tr(term));
}
}  // namespace

bool SettingsViewModel::Connected() { return platform::backend::BackendClient::IsClientLoggedIn(); }

// Builds one row with a caption and a switch. The caption comes back through `label`, so that
// Relabel can rewrite it when the language changes; the caller subscribes to OnToggled on the
// returned switch.
SettingsToggleButton* SettingsViewModel::Toggle(Transform& parent, const char* name, const char* term, float y,
                                                Ref<Text>& label) {
  auto* row = UiKit::Rect(parent, std::string(name) + "Row", {0.5f, 1}, {0, y}, {860, 120});
  label = UiKit::Label(UiKit::Rect(row->transform(), "Label", {0, 0.5f}, {230, 0}, {440, 100})->transform(), Tr(term),
                       44, TextAnchor::MiddleLeft);
  auto* button = UiKit::MakeButton(row->transform(), name, Tr("on"), {1, 0.5f}, {-130, 0}, {240, 100});
  auto* toggle = button->gameObject().AddComponent<SettingsToggleButton>();
  toggle->_button = button;
  toggle->_text = UiKit::LabelOf(*button);
  toggle->_image = button->GetComponent<Image>();
  Ref<SettingsToggleButton> ref(toggle);
  // The click goes to the switch and not to this screen, so the state is flipped before any
  // settings handler hears of it.
  button->onClick.Subscribe(*this, [ref] {
    if (ref) ref->OnPressed();
  });
  return toggle;
}

void SettingsViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  _backgroundImage = gameObject().AddComponent<Image>();
  _backgroundImage->color = Color{0.13f, 0.14f, 0.2f, 1};
  auto& root = transform();
  // The controls are placed downward from just below the main menu header. The rows from the sound
  // switch to the language button are 130 apart and 120 high, which leaves a gap of 10.
  const float top = -MainMenuViewModel::cHeight - 60;
  _title = UiKit::Label(UiKit::Rect(root, "Title", {0.5f, 1}, {0, top}, {900, 100})->transform(), "", 64);
  _playerID = UiKit::Label(UiKit::Rect(root, "PlayerID", {0.5f, 1}, {0, top - 100}, {900, 60})->transform(), "", 30);
  _displayNameText =
      UiKit::Label(UiKit::Rect(root, "DisplayName", {0.5f, 1}, {0, top - 160}, {900, 60})->transform(), "", 40);
  Ref<SettingsViewModel> self(this);
  _soundButton = Toggle(root, "SoundToggle", "sound", top - 280, _soundLabel);
  _musicButton = Toggle(root, "MusicToggle", "music", top - 410, _musicLabel);
  _vibrationButton = Toggle(root, "VibrationToggle", "vibration", top - 540, _vibrationLabel);
  // Subscribed once, here in Awake. Show sets the switches through ShowActive and ShowInActive,
  // which raise no event, so opening the screen does not run these handlers.
  _soundButton->OnToggled.Subscribe(*this, [self](bool on) {
    if (self) self->OnSoundToggle(on);
  });
  _musicButton->OnToggled.Subscribe(*this, [self](bool on) {
    if (self) self->OnMusicToggle(on);
  });
  _vibrationButton->OnToggled.Subscribe(*this, [self](bool on) {
    if (self) self->OnVibrationToggle(on);
  });
  // Makes a row whose button caption is the current value. Both texts start empty: Relabel fills
  // `label`, while RefreshGraphicsText or UpdateFlag fills `value`.
  auto choice = [&](const char* name, float y, Ref<Text>& label, Ref<Text>& value, void (SettingsViewModel::*press)()) {
    auto* row = UiKit::Rect(root, std::string(name) + "Row", {0.5f, 1}, {0, y}, {860, 120});
    label = UiKit::Label(UiKit::Rect(row->transform(), "Label", {0, 0.5f}, {230, 0}, {440, 100})->transform(), "", 44,
                         TextAnchor::MiddleLeft);
    auto* button =
        UiKit::MakeButton(row->transform(), name, "", {1, 0.5f}, {-170, 0}, {320, 100}, Color{0.3f, 0.32f, 0.5f, 1});
    value = UiKit::LabelOf(*button);
    // This closure outlives Awake, so it copies `self` and `press`; the enclosing lambda may
    // capture by reference because it is only used within Awake.
    button->onClick.Subscribe(*this, [self, press] {
      if (self) ((*self).*press)();
    });
  };
  choice("GraphicsButton", top - 670, _graphicsLabel, _currentGraphicsText, &SettingsViewModel::OnChangeGraphicsButton);
  choice("LanguageButton", top - 800, _languageLabel, _languageText, &SettingsViewModel::OnChangeLanguageButton);
  // These buttons have no separate caption, so `label` is the text on the button itself and
  // Relabel writes straight onto it.
  auto wide = [&](const char* name, float y, Ref<Text>& label, Color color, void (SettingsViewModel::*press)()) {
    auto* button = UiKit::MakeButton(root, name, "", {0.5f, 1}, {0, y}, {700, 110}, color);
    label = UiKit::LabelOf(*button);
    button->onClick.Subscribe(*this, [self, press] {
      if (self) ((*self).*press)();
    });
  };
  wide("ChangeNameButton", top - 950, _changeNameLabel, Color{0.3f, 0.32f, 0.5f, 1}, &SettingsViewModel::OnChangeName);
  wide("DeleteAccountButton", top - 1080, _deleteAccountLabel, Color{0.6f, 0.22f, 0.2f, 1},
       &SettingsViewModel::OnDeleteAccount);
  _backFromSettingsButton =
      UiKit::MakeButton(root, "SettingsBackButton", "X", {1, 1}, {-70, top}, {100, 100}, Color{0.55f, 0.2f, 0.2f, 1});
  _backFromSettingsButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnBackButtonPressed();
  });
  gameObject().SetActive(false);
}

bool SettingsViewModel::BackButtonShown() const { return _backFromSettingsButton->gameObject().activeSelf(); }

// Sets the fixed captions only. The on and off words belong to the switches, which look them up
// whenever their state is shown.
void SettingsViewModel::Relabel() {
  _title->text = Tr("settings-title");
  _soundLabel->text = Tr("sound");
  _musicLabel->text = Tr("music");
  _vibrationLabel->text = Tr("vibration");
  _graphicsLabel->text = Tr("graphics");
  _languageLabel->text = Tr("language");
  _changeNameLabel->text = Tr("change-name");
  _deleteAccountLabel->text = Tr("delete-account");
}

void SettingsViewModel::Show() {
  ViewModel::Show();
  // As a tab page the bar leads away; opened from the header it needs its own way back.
  const auto& title = TitleDataService::QuenzoTitleData();
  // Each level of the title data may be absent, so each is tested before the next is read. A gap
  // anywhere counts as not being a tab page, which leaves the back button visible.
  const bool tabPage = title && title->Features && title->Features->MajorFeatures &&
                       title->Features->MajorFeatures->Settings &&
                       title->Features->MajorFeatures->Settings->ShowInTabMenu;
  _backFromSettingsButton->gameObject().SetActive(!tabPage);
  // Besides the language name this sets the captions through Relabel, which is what gives the
  // title and labels their first text.
  UpdateFlag();
  _playerID->text = Tr("profile-playerID") + ": " + ClientPlayerInfo::MasterPlayerID();
  auto* profile = Service<ProfileService>::Get();
  auto* info = profile ? profile->ClientPlayerInfo() : nullptr;
  // A missing service, player info or profile gives an empty name.
  _displayNameText->text = info && info->QuenzoProfile() ? info->QuenzoProfile()->DisplayName() : std::string();
  RefreshGraphicsText();
  // The switches show what is kept, without writing anything.
  auto* sound = Service<SoundController>::Get();
  (sound && sound->SoundMuted()) ? _soundButton->ShowInActive() : _soundButton->ShowActive();
  (sound && sound->MusicMuted()) ? _musicButton->ShowInActive() : _musicButton->ShowActive();
  // The sound service reports mutes, so its flags are inverted for the switches, while this one
  // reports vibration directly. Without their services the sound and music switches show on and
  // the vibration switch shows off.
  auto* vibration = Service<VibrationController>::Get();
  (vibration && vibration->Vibration()) ? _vibrationButton->ShowActive() : _vibrationButton->ShowInActive();
}

// Without a graphics controller the name of the default quality is shown, so the button is not
// left blank for want of the service.
void SettingsViewModel::RefreshGraphicsText() {
  auto* graphics = Service<GraphicsController>::Get();
  _currentGraphicsText->text = GraphicsController::QualityName(graphics ? graphics->GraphicsQualityLevel()
                                                                        : GraphicsController::cDefaultQuality);
}

// Rereads the language's code and name, then renews the captions, because Tr has to be asked again
// for each term after a change of language.
void SettingsViewModel::UpdateFlag() {
  auto& localization = Localization::Instance();
  _languageCode = localization.CurrentLanguageCode();
  _languageText->text = localization.CurrentLanguageName();
  Relabel();
}

// ToggleMusic takes the state as the text "True" or "False", not as a bool. The preferences are
// saved straight after the change, so the choice does not wait for some later save; OnSoundToggle
// works the same way.
void SettingsViewModel::OnMusicToggle(bool on) {
  if (auto* sound = Service<SoundController>::Get()) sound->ToggleMusic(on ? "True" : "False", true);
  PlayerPrefs::Save();
}

void SettingsViewModel::OnSoundToggle(bool on) {
  if (auto* sound = Service<SoundController>::Get()) sound->ToggleSound(on ? "True" : "False", true);
  PlayerPrefs::Save();
}

void SettingsViewModel::OnVibrationToggle(bool on) {
  if (auto* vibration = Service<VibrationController>::Get()) vibration->EnableVibration(on);
  PlayerPrefs::Save();
}

void SettingsViewModel::OnChangeGraphicsButton() {
  if (auto* sound = Service<SoundController>::Get()) sound->PlaySFXFromString("GenericPopup");
  if (auto* vibration = Service<VibrationController>::Get()) vibration->ButtonVibration();
  ShowScreenOnTop<GraphicsPopupViewModel>();
}

void SettingsViewModel::OnChangeLanguageButton() {
  if (auto* sound = Service<SoundController>::Get()) sound->PlaySFXFromString("GenericPopup");
  ShowScreenOnTop<LanguagePopupViewModel>();
}

// The login check comes before the sound and the screen, so an offline press gives nothing but the
// notification.
void SettingsViewModel::OnChangeName() {
  if (!Connected()) {
    Toast("offline");
    return;
  }
  if (auto* sound = Service<SoundController>::Get()) sound->PlaySFXFromString("ChangeDisplayName");
  ShowScreenOnTop<ChangeNameViewModel>();
}

// Has the same login check as OnChangeName but its own message. A press only opens the
// DeleteAccountViewModel screen; nothing is deleted in this method.
void SettingsViewModel::OnDeleteAccount() {
  if (!Connected()) {
    // Deleting needs the server's word first; offline the option says so and does nothing.
    Toast("delete-account-offline");
    return;
  }
  if (auto* sound = Service<SoundController>::Get()) sound->PlaySFXFromString("GenericOK");
  ShowScreenOnTop<DeleteAccountViewModel>();
}

void SettingsViewModel::OnBackButtonPressed() { Hide(); }

}  // namespace Quenzo

#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

class SettingsToggleButton;

// The settings: the player's id and name, the sound, music and vibration switches, the
// graphics level and the language (popups), the name change and the account deletion.
// Every choice is kept at once, so it survives a restart.
class SettingsViewModel : public ViewModel {
 public:
  void Awake() override;
  void Show() override;

  void OnMusicToggle(bool on);
  void OnSoundToggle(bool on);
  void OnVibrationToggle(bool on);
  void OnChangeGraphicsButton();
  void OnChangeLanguageButton();
  void OnChangeName();
  void OnDeleteAccount();
  void OnBackButtonPressed();
  // The current language's name on its button, and every label in that language.
  void UpdateFlag();
  // The current graphics level's name.
  void RefreshGraphicsText();

  const std::string& CurrentGraphicsText() const { return _currentGraphicsText->text; }
  const std::string& LanguageText() const { return _languageText->text; }
  const std::string& LanguageCode() const { return _languageCode; }
  SettingsToggleButton& SoundButton() const { return *_soundButton; }
  SettingsToggleButton& MusicButton() const { return *_musicButton; }
  SettingsToggleButton& VibrationButton() const { return *_vibrationButton; }
  bool BackButtonShown() const;
  // Whether the account calls can reach the backend (this build plays offline).
  static bool Connected();

 private:
  void Relabel();
  SettingsToggleButton* Toggle(engine::Transform& parent, const char* name, const char* term, float y,
                               engine::Ref<engine::Text>& label);

  engine::Ref<engine::Text> _title, _playerID, _displayNameText, _currentGraphicsText, _languageText;
  engine::Ref<engine::Text> _soundLabel, _musicLabel, _vibrationLabel, _graphicsLabel, _languageLabel;
  engine::Ref<engine::Text> _changeNameLabel, _deleteAccountLabel;
  engine::Ref<SettingsToggleButton> _musicButton, _soundButton, _vibrationButton;
  engine::Ref<engine::Button> _backFromSettingsButton;
  engine::Ref<engine::Image> _backgroundImage;
  std::string _languageCode;
};

}  // namespace Quenzo

#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

// The home's header: the player's level and name and the settings button.
class MainMenuViewModel : public ViewModel {
 public:
  static constexpr float cHeight = 150;
  void Awake() override;
  void Show() override;
  void OnSettingsPressed();
  const std::string& LevelText() const { return _levelText->text; }

 private:
  engine::Ref<engine::Text> _levelText, _displayNameText;
  engine::Ref<engine::Button> _settingsButton;
};

}  // namespace Quenzo

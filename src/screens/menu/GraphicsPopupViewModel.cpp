/*
 * Lets the player pick a graphics level and shows which one is in force. `Awake` makes the buttons
 * once and keeps a record of each in `_graphicsButtons`. A press goes to the `GraphicsController`,
 * and `UpdateStates` then reads the level back to set the `on` flags, the colours and the settings
 * screen's text. The popup keeps no level of its own beyond those flags.
 */
#include "screens/menu/GraphicsPopupViewModel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/menu/PopupScrim.h"
#include "screens/menu/SettingsViewModel.h"
#include "shell/presentation/GraphicsController.h"
#include "shell/presentation/SoundController.h"
#include "shell/presentation/VibrationController.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {
const Color cOn{0.2f, 0.65f, 0.3f, 1};
const Color cOff{0.35f, 0.35f, 0.42f, 1};
}  // namespace

void GraphicsPopupViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  _scrimCanvasGroup = AddPopupScrim(transform());
  auto* panel = UiKit::Panel(transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {760, 900}, Color{0.16f, 0.17f, 0.25f, 1});
  _holder = &panel->gameObject();
  UiKit::Label(UiKit::Rect(panel->transform(), "Title", {0.5f, 1}, {0, -80}, {700, 100})->transform(),
               Tr("graphics-title"), 60);
  Ref<GraphicsPopupViewModel> self(this);
  // Levels 0 to 3 stand 150 apart, from y -220 down to -670. Ultra gets a button as well, and its
  // object is remembered so that `Show` can hide it.
  for (int level = 0; level <= 3; ++level) {
    const auto quality = static_cast<GraphicsController::GraphicsQuality>(level);
    auto* button = UiKit::MakeButton(panel->transform(), "GraphicsButton-" + GraphicsController::QualityName(quality),
                                     GraphicsController::QualityName(quality), {0.5f, 1},
                                     {0, -220 - 150 * static_cast<float>(level)}, {500, 120}, cOff);
    // `level` is captured by value: each button has to report its own level long after the loop
    // has ended.
    button->onClick.Subscribe(*this, [self, level] {
      if (self) self->OnPressed(level);
    });
    if (quality == GraphicsController::GraphicsQuality::Ultra) _ultraGraphicsButton = &button->gameObject();
    _graphicsButtons.push_back({level, button, button->GetComponent<Image>(), false});
  }
  auto* close = UiKit::MakeButton(panel->transform(), "GraphicsCloseButton", "X", {1, 1}, {-60, -60}, {90, 90},
                                  Color{0.55f, 0.2f, 0.2f, 1});
  close->onClick.Subscribe(*this, [self] {
    if (self) self->Hide(PopupLevel{});
  });
  gameObject().SetActive(false);
}

void GraphicsPopupViewModel::Show() {
  if (_ultraGraphicsButton) _ultraGraphicsButton->SetActive(false);
  // Done before the popup appears, since the level may have changed elsewhere since the last
  // showing.
  UpdateStates();
  Popup::Show(PopupLevel{});
}

void GraphicsPopupViewModel::OnPressed(int qualityLevel) {
  if (auto* graphics = Service<GraphicsController>::Get()) graphics->SetGraphicsQuality(qualityLevel);
  // Writes the preferences out at once, so the choice does not wait for a later save.
  PlayerPrefs::Save();
  // Must follow the change of level, because the highlight is taken from the controller and not
  // from `qualityLevel`.
  UpdateStates();
  if (auto* sound = Service<SoundController>::Get()) sound->PlaySFXFromString("GenericOK");
  if (auto* vibration = Service<VibrationController>::Get()) vibration->ButtonVibration();
}

void GraphicsPopupViewModel::UpdateStates() {
  auto* graphics = Service<GraphicsController>::Get();
  // Without a controller the default level is marked as chosen, whatever was pressed.
  const int current = graphics ? graphics->GraphicsQualityInt() : static_cast<int>(GraphicsController::cDefaultQuality);
  for (auto& button : _graphicsButtons) {
    button.on = button.level == current;
    if (button.image) button.image->color = button.on ? cOn : cOff;
  }
  // The settings screen need not exist; when it does, its text follows the new level.
  if (auto* settings = FindScreen<SettingsViewModel>()) settings->RefreshGraphicsText();
}

// Reads the flags left by the last `UpdateStates`, so the answer is -1 before the first one, or
// when the current level lies outside 0 to 3.
int GraphicsPopupViewModel::HighlightedLevel() const {
  for (const auto& button : _graphicsButtons)
    if (button.on) return button.level;
  return -1;
}

}  // namespace Quenzo

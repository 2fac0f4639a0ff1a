#include "screens/social/AvatarDisplay.h"

#include "data/QuenzoProfile.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/QuenzoRandom.h"
#include "screens/Screens.h"
#include "screens/social/ProfileViewModel.h"
#include "screens/social/SocialPopupLayout.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {
std::string FirstCharacter(const std::string& text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return text.substr(0, length);
}
}  // namespace

AvatarDisplay* AvatarDisplay::Make(Transform& parent, Vector2 anchor, Vector2 position, float size) {
  auto* button =
      UiKit::MakeButton(parent, "AvatarDisplay", "", anchor, position, {size, size}, Color{0.35f, 0.35f, 0.4f, 1});
  auto* display = button->gameObject().AddComponent<AvatarDisplay>();
  display->_avatarBG = button->GetComponent<Image>();
  display->_playerAvatarImage = UiKit::LabelOf(*button);
  display->_playerAvatarImage->fontSize = size * 0.45f;
  display->_playerAvatarImage->color = Color::black;
  auto* spinner =
      UiKit::Label(UiKit::Rect(button->transform(), "LoadingSpinner", {0.5f, 0.5f}, {0, 0}, {size, size})->transform(),
                   "...", size * 0.3f);
  display->_loadingSpinner = &spinner->gameObject();
  auto* level = UiKit::Panel(button->transform(), "Level", {1, 0}, {-size * 0.12f, size * 0.12f},
                             {size * 0.34f, size * 0.34f}, Color{0.1f, 0.1f, 0.15f, 1});
  display->_levelText = UiKit::Label(level->transform(), "", size * 0.2f);
  Ref<AvatarDisplay> self(display);
  button->onClick.Subscribe(*display, [self] {
    if (self) self->OnPressed();
  });
  return display;
}

float AvatarDisplay::BackgroundHue(const std::string& masterPlayerID) {
  auto code = [&masterPlayerID](size_t i) {
    return i < masterPlayerID.size() ? static_cast<int>(static_cast<unsigned char>(masterPlayerID[i])) : 0;
  };
  return static_cast<float>(QuenzoRandom::FirstDouble(code(0) + code(7)));
}

void AvatarDisplay::Init(std::shared_ptr<QuenzoProfile> profile) {
  if (!profile) return;
  _quenzoProfile = std::move(profile);
  if (_playerAvatarImage) _playerAvatarImage->text.clear();
  UiKit::SetActive(_loadingSpinner.Get(), true);
  // The picture of this build is the player's initial; it is there at once.
  OnAvatarReady();
  if (_levelText) _levelText->text = std::to_string(_quenzoProfile->Level());
}

void AvatarDisplay::OnAvatarReady() {
  UiKit::SetActive(_loadingSpinner.Get(), false);
  const std::string& name = _quenzoProfile->DisplayName();
  if (_playerAvatarImage) _playerAvatarImage->text = name.empty() ? "?" : FirstCharacter(name);
  if (_avatarBG) _avatarBG->color = BackgroundColor();
}

Color AvatarDisplay::BackgroundColor() const {
  if (!_quenzoProfile) return Color{0.35f, 0.35f, 0.4f, 1};
  return Color::HSVToRGB(BackgroundHue(_quenzoProfile->MasterPlayerID()), 1, 1);
}

const std::string& AvatarDisplay::LevelText() const {
  static const std::string empty;
  return _levelText ? _levelText->text : empty;
}

void AvatarDisplay::OnPressed() {
  if (!_quenzoProfile) return;
  if (auto* view = EnsureScreenOnTop<ProfileViewModel>("ProfileViewModel")) view->Show(_quenzoProfile);
  SocialPopupLayout::PlaySound("GenericWhoosh");
}

}  // namespace Quenzo

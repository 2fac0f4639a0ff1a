/*
 * Shows one player's avatar as a button with a picture or an initial, a coloured background and a
 * level. Make builds the widgets, and Init binds a profile, shows the loading state and asks
 * AvatarService for the texture. The answer and any later update both end in OnAvatarReady, which
 * chooses between picture and initial. Both are matched against the title player id of the current
 * profile, so a display can be given another player at any time.
 */
#include "screens/social/AvatarDisplay.h"

#include "data/QuenzoProfile.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "foundation/QuenzoRandom.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/social/AvatarService.h"
#include "screens/social/ProfileViewModel.h"
#include "screens/social/SocialPopupLayout.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {
// Cuts the first UTF-8 character by its lead byte, so a multi-byte letter is not split: "É" starts
// with 0xC3 and gives 2 bytes. The tests run from the highest bound down, since 0xF0 would also
// pass the lower ones.
std::string FirstCharacter(const std::string& text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return text.substr(0, length);
}
}  // namespace

// Everything scales with `size`: at 100 the initial is 45 high, the dots 30, and the level sits in
// a 34-unit square with text of 20.
AvatarDisplay* AvatarDisplay::Make(Transform& parent, Vector2 anchor, Vector2 position, float size) {
  auto* button =
      UiKit::MakeButton(parent, "AvatarDisplay", "", anchor, position, {size, size}, Color{0.35f, 0.35f, 0.4f, 1});
  auto* display = button->gameObject().AddComponent<AvatarDisplay>();
  display->_avatarBG = button->GetComponent<Image>();
  display->_playerAvatarInitial = UiKit::LabelOf(*button);
  display->_playerAvatarInitial->fontSize = size * 0.45f;
  display->_playerAvatarInitial->color = Color::black;
  display->_playerAvatarImage = UiKit::Fill(button->transform(), "Picture")->gameObject().AddComponent<RawImage>();
  // Hidden until a texture arrives, so the empty image does not cover the background.
  display->_playerAvatarImage->gameObject().SetActive(false);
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

// The two bytes are added to make the seed: "ABCDEFGH" gives 65 + 72 = 137, and "AB" gives 65 + 0.
// The unsigned cast keeps bytes above 127 positive.
float AvatarDisplay::BackgroundHue(const std::string& masterPlayerID) {
  auto code = [&masterPlayerID](size_t i) {
    return i < masterPlayerID.size() ? static_cast<int>(static_cast<unsigned char>(masterPlayerID[i])) : 0;
  };
  return static_cast<float>(QuenzoRandom::FirstDouble(code(0) + code(7)));
}

void AvatarDisplay::OnEnable() {
  auto* avatars = Service<AvatarService>::Get();
  if (!avatars) return;
  Ref<AvatarDisplay> self(this);
  // The event carries the id of whichever player changed, so the display filters for its own.
  _avatarUpdated = avatars->OnAvatarUpdated.Subscribe([self](const std::string& id, std::shared_ptr<Texture> t) {
    if (self && self->_quenzoProfile && self->_quenzoProfile->TitlePlayerID() == id) self->OnAvatarReady(std::move(t));
  });
}

// Updates sent while disabled are not received; the next OnEnable subscribes afresh.
void AvatarDisplay::OnDisable() { _avatarUpdated.Disconnect(); }

// A null profile leaves the display as it was. The loading state is set before the request because
// the answer can come inside the call, from the cache or without a service; set afterwards, it
// would hide the finished avatar.
void AvatarDisplay::Init(std::shared_ptr<QuenzoProfile> profile) {
  if (!profile) return;
  _quenzoProfile = std::move(profile);
  if (_playerAvatarInitial) _playerAvatarInitial->text.clear();
  UiKit::SetActive(_playerAvatarImage.Get(), false);
  UiKit::SetActive(_loadingSpinner.Get(), true);
  if (_levelText) _levelText->text = std::to_string(_quenzoProfile->Level());
  Ref<AvatarDisplay> self(this);
  // The answer may come later, for a display that shows someone else by then.
  auto ready = [self, id = _quenzoProfile->TitlePlayerID()](std::shared_ptr<Texture> texture) {
    if (self && self->_quenzoProfile && self->_quenzoProfile->TitlePlayerID() == id)
      self->OnAvatarReady(std::move(texture));
  };
  if (auto* avatars = Service<AvatarService>::Get())
    avatars->GetAvatarForPlayer(_quenzoProfile->TitlePlayerID(), ready);
  else
    ready(nullptr);
}

void AvatarDisplay::OnAvatarReady(std::shared_ptr<Texture> texture) {
  UiKit::SetActive(_loadingSpinner.Get(), false);
  if (!_quenzoProfile) return;
  const std::string& name = _quenzoProfile->DisplayName();
  // The texture has to be tested here, before it is moved into the picture below. A null texture
  // with the name "Zoe" gives "Z", and with an empty name "?".
  if (_playerAvatarInitial) _playerAvatarInitial->text = texture ? "" : name.empty() ? "?" : FirstCharacter(name);
  if (auto* picture = _playerAvatarImage.Get()) {
    picture->texture = std::move(texture);
    // Reads the picture's own pointer, as the parameter has been moved from.
    picture->gameObject().SetActive(picture->texture != nullptr);
  }
  if (_avatarBG) _avatarBG->color = BackgroundColor();
}

// Init hides the image but leaves its old texture in place, so the active flag decides whether a
// picture counts as shown.
Texture* AvatarDisplay::Picture() const {
  const auto* picture = _playerAvatarImage.Get();
  return picture && picture->gameObject().activeSelf() ? picture->texture.get() : nullptr;
}

// Without a profile this is the grey the button was made with. The hue comes from the master
// player id, not from the title player id used to match answers.
Color AvatarDisplay::BackgroundColor() const {
  if (!_quenzoProfile) return Color{0.35f, 0.35f, 0.4f, 1};
  return Color::HSVToRGB(BackgroundHue(_quenzoProfile->MasterPlayerID()), 1, 1);
}

const std::string& AvatarDisplay::LevelText() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string empty;
  return _levelText ? _levelText->text : empty;
}

void AvatarDisplay::OnPressed() {
  // A display not yet given a profile ignores the press and plays no sound.
  if (!_quenzoProfile) return;
  if (auto* view = EnsureScreenOnTop<ProfileViewModel>("ProfileViewModel")) view->Show(_quenzoProfile);
  SocialPopupLayout::PlaySound("GenericWhoosh");
}

}  // namespace Quenzo

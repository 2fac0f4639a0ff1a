/*
 * Opens a list of options for a profile from a small button and closes it again on the next click
 * anywhere. Make puts button and list side by side under the panel, and Init gives both the
 * profile. OnPressed toggles the list, and each opening starts a routine that waits for the
 * closing release.
 */
#include "screens/social/ProfileDropdownButton.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "screens/social/ProfileDropdownOptions.h"
#include "screens/social/SocialPopupLayout.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

ProfileDropdownButton* ProfileDropdownButton::Make(Transform& panel) {
  auto* button = UiKit::MakeButton(panel, "ProfileOptionsButton", "...", {0, 1}, {70, -60}, {100, 90},
                                   Color{0.3f, 0.32f, 0.42f, 1});
  auto* dropdown = button->gameObject().AddComponent<ProfileDropdownButton>();
  auto* list = UiKit::Rect(panel, "ProfileOptionsList", {0, 1}, {200, -290}, {320, 330});
  dropdown->_profileDropdownOptions = list->gameObject().AddComponent<ProfileDropdownOptions>();
  dropdown->_profileDropdownOptions->Build();
  list->gameObject().SetActive(false);
  Ref<ProfileDropdownButton> self(dropdown);
  button->onClick.Subscribe(*dropdown, [self] {
    if (self) self->OnPressed();
  });
  return dropdown;
}

void ProfileDropdownButton::Init(std::shared_ptr<QuenzoProfile> profile) {
  // Copied before the next line moves the parameter away.
  _quenzoProfile = profile;
  if (auto* options = _profileDropdownOptions.Get()) options->Init(std::move(profile), gameObject());
}

bool ProfileDropdownButton::ListOpen() const { return UiKit::IsActive(_profileDropdownOptions.Get()); }

void ProfileDropdownButton::OnPressed() {
  SocialPopupLayout::PlaySound("GenericClick");
  auto* options = _profileDropdownOptions.Get();
  if (!options) return;
  // A close still pending from an earlier opening must not hide a list opened anew.
  StopRoutine(_closing);
  if (ListOpen()) {
    options->gameObject().SetActive(false);
    return;
  }
  options->gameObject().SetActive(true);
  // Drawn after its siblings, so the open list lies over the rest of the panel.
  options->transform().SetAsLastSibling();
  _closing = StartRoutine(CloseOnReleaseRoutine());
}

Routine ProfileDropdownButton::CloseOnReleaseRoutine() {
  Ref<ProfileDropdownButton> self(this);
  // Waits at least one frame and until the button is up, so the release that opened the list
  // cannot also close it. The loop after it waits for the next release.
  do {
    co_await NextFrame();
  } while (Input::GetMouseButton(0));
  while (!Input::GetMouseButtonUp(0)) co_await NextFrame();
  // The option under the release has had its click by now; the list closes after it.
  co_await NextFrame();
  // Both may have been destroyed during the waits.
  if (self && self->_profileDropdownOptions) self->_profileDropdownOptions->gameObject().SetActive(false);
}

void ProfileDropdownButton::OnDisable() {
  // The list is a sibling of the button, not its child, so it would stay visible if only the
  // button were disabled.
  StopRoutine(_closing);
  if (auto* options = _profileDropdownOptions.Get()) options->gameObject().SetActive(false);
}

}  // namespace Quenzo

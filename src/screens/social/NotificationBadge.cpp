/*
 * Shows a count from SeenService in a bubble and hides the bubble at zero. The component sits on a
 * holder that stays active while only the bubble inside is switched, so the badge keeps hearing
 * OnSeenUpdated with nothing to show. Enabling subscribes and refreshes, and disabling
 * disconnects.
 */
#include "screens/social/NotificationBadge.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

NotificationBadge* NotificationBadge::Make(Transform& parent, SeenService::SeenType type) {
  auto* holder = UiKit::Rect(parent, "NotificationBadge", {1, 1}, {-10, -10}, {56, 56});
  // The holder is inactive while the fields are filled, so that OnEnable() runs its first
  // RefreshCount() with the bubble, label and type in place.
  holder->gameObject().SetActive(false);
  auto* badge = holder->gameObject().AddComponent<NotificationBadge>();
  auto* bubble =
      UiKit::Panel(holder->transform(), "Bubble", {0.5f, 0.5f}, {0, 0}, {56, 56}, Color{0.9f, 0.2f, 0.2f, 1});
  badge->_container = &bubble->gameObject();
  badge->_countNumber = UiKit::Label(bubble->transform(), "0", 32);
  // Hidden until a count says otherwise; a channel badge never gets one.
  bubble->gameObject().SetActive(false);
  badge->_seenType = type;
  holder->gameObject().SetActive(true);
  return badge;
}

void NotificationBadge::Awake() { _seenService = Service<SeenService>::Get(); }

void NotificationBadge::OnEnable() {
  // The service may not have been registered when Awake() ran, so each enabling looks again while
  // there is none.
  if (!_seenService) _seenService = Service<SeenService>::Get();
  if (auto* seen = _seenService.Get()) {
    Ref<NotificationBadge> self(this);
    _seenUpdated = seen->OnSeenUpdated.Subscribe([self] {
      if (self) self->RefreshCount();
    });
  }
  // Recounts made while the badge was disabled were missed, so the count is read afresh.
  RefreshCount();
}

void NotificationBadge::OnDisable() { _seenUpdated.Disconnect(); }

void NotificationBadge::UpdateSeenType(SeenService::SeenType type) {
  _seenType = type;
  RefreshCount();
}

void NotificationBadge::SetChannelID(const std::string& /*channelID*/) {}

// The two channel types return before touching the bubble. For the others a missing service counts
// as 0, which hides it.
void NotificationBadge::RefreshCount() {
  if (_seenType == SeenService::SeenType::FriendChatChannel || _seenType == SeenService::SeenType::ClanChatChannel)
    return;
  const SeenService* seen = _seenService.Get();
  UpdateCountDisplay(seen ? seen->GetUnseenCountForType(_seenType) : 0);
}

// Zero and negative counts hide the bubble and reset its text, so CountText() does not give an old
// number.
void NotificationBadge::UpdateCountDisplay(int count) {
  if (count <= 0) {
    if (_countNumber) _countNumber->text = "0";
    UiKit::SetActive(_container.Get(), false);
    return;
  }
  UiKit::SetActive(_container.Get(), true);
  if (_countNumber) _countNumber->text = std::to_string(count);
}

bool NotificationBadge::Shown() const { return _container && _container->activeSelf(); }

const std::string& NotificationBadge::CountText() const {
  // The method returns a reference, so without a label it needs a string that outlives the call.
  static const std::string empty;
  return _countNumber ? _countNumber->text : empty;
}

}  // namespace Quenzo

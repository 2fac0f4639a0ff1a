/*
 * Shows a clan event as one line of text beside a picture. Init is given the record, looks the
 * sender up through ChatCellView and, once the profile is there, has SetText choose the words and
 * either the avatar or the clan badge. As in the chat bubble, `_data` marks which record the
 * notice currently stands for, so that a late profile for an earlier one is dropped.
 */
#include "screens/social/ChatClanNotification.h"

#include "data/QuenzoProfile.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "screens/social/AvatarDisplay.h"
#include "screens/social/ChatBubbleMessage.h"
#include "screens/social/ChatCellView.h"
#include "screens/social/ClanBadge.h"
#include "screens/social/NotificationService.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"
#include "social/ChatCellViewData.h"
#include "social/ClansService.h"

namespace Quenzo {

using namespace engine;

ChatClanNotification* ChatClanNotification::Make(Transform& row, const std::string& name) {
  auto* root = UiKit::Fill(row, name);
  auto* notice = root->gameObject().AddComponent<ChatClanNotification>();
  auto* container =
      UiKit::Panel(root->transform(), "Container", {0.5f, 0.5f}, {0, 0}, {760, 86}, Color{0.18f, 0.2f, 0.28f, 0.9f});
  notice->_container = container->GetComponent<RectTransform>();
  // Avatar and badge share the same spot and size, so only one of them may be active; SetText sees
  // to that.
  notice->_avatarDisplay = AvatarDisplay::Make(container->transform(), {0, 0.5f}, {50, 0}, 76);
  notice->_clanBadge = ClanBadge::Make(container->transform(), "ClanBadge", {0, 0.5f}, {50, 0}, 76);
  notice->_displayText =
      UiKit::Label(UiKit::Rect(container->transform(), "DisplayText", {0.5f, 0.5f}, {40, 0}, {640, 70})->transform(),
                   "", 30, TextAnchor::MiddleCenter, Color{0.9f, 0.92f, 0.97f, 1});
  return notice;
}

// `titlePlayerID` is passed on as FindSenderProfile's `senderID`, which is compared with master
// player ids there. A null record changes nothing, and the notice stays as it was.
void ChatClanNotification::Init(ChatClanNotificationType type, const std::shared_ptr<Messaging::ChatCellViewData>& data,
                                const std::string& titlePlayerID) {
  if (!data) return;
  _data = data;
  gameObject().SetActive(true);
  Ref<ChatClanNotification> self(this);
  ChatCellView::FindSenderProfile(*data, titlePlayerID, [self, data, type](const std::shared_ptr<QuenzoProfile>& p) {
    // Three cases end here: the notice was destroyed, it was given another record meanwhile, or
    // the lookup came back without a profile.
    if (!self || self->_data != data || !p) return;
    self->SetText(type, p);
    // The avatar is loaded only for the kinds that show it; for a created clan SetText fills the
    // badge instead.
    if (type != ChatClanNotificationType::Created)
      if (auto* avatar = self->_avatarDisplay.Get()) avatar->Init(p);
  });
  // Uses the same age limit and record flag as the chat bubbles, so a notice bounces once, however
  // often its row is reused.
  if (ChatBubbleMessage::IsFresh(data->Timetoken) && !data->HasAnimatedIn) {
    if (auto* container = _container.Get())
      Tween::PunchScale(container->transform(), Vector3::one * 0.1f, 0.5f, 6, 0.5f);
    data->HasAnimatedIn = true;
  }
}

// Both pictures are switched off first and each case switches on the one it needs, so nothing
// remains from an earlier kind. A null profile gives an empty name between the quotes.
void ChatClanNotification::SetText(ChatClanNotificationType type, const std::shared_ptr<QuenzoProfile>& profile) {
  UiKit::SetActive(_avatarDisplay.Get(), false);
  UiKit::SetActive(_clanBadge.Get(), false);
  const std::string name = profile ? NotificationService::Cut(profile->DisplayName(), cMaxNameLength) : "";
  // Puts the quoted name, the translated term and the emoji together: for the name Mia and the
  // join term the text is 'Mia', a space, the translation and the arm. It holds `name` by
  // reference, so it must not outlive this call.
  const auto said = [&name](const char* term, const char* emoji) { return "'" + name + "' " + Tr(term) + emoji; };
  switch (type) {
    case ChatClanNotificationType::Join:
      _displayText->text = said("joined-the-team", " 💪");
      UiKit::SetActive(_avatarDisplay.Get(), true);
      return;
    case ChatClanNotificationType::Leave:
      _displayText->text = said("left-the-team", " 👋");
      UiKit::SetActive(_avatarDisplay.Get(), true);
      return;
    case ChatClanNotificationType::Kick:
      _displayText->text = said("kicked-from-the-team", " 🦶");
      UiKit::SetActive(_avatarDisplay.Get(), true);
      return;
    // The only kind that does not use the name. The badge comes from the clan the local player is
    // in now, not from the message, and is configured only when there is such a clan.
    case ChatClanNotificationType::Created: {
      _displayText->text = Tr("team-created") + " 🎉";
      UiKit::SetActive(_clanBadge.Get(), true);
      auto* clans = Service<ClansService>::Get();
      if (auto* badge = _clanBadge.Get(); badge && clans && clans->CurrentClan())
        badge->Init(clans->CurrentClan()->ClanBadgeConfig(), nullptr);
      return;
    }
  }
  // Reached only by a value outside the enum, as each named kind returns above. Both pictures are
  // hidden by then.
  _displayText->text = "?";
}

bool ChatClanNotification::AvatarShown() const { return UiKit::IsActive(_avatarDisplay.Get()); }
bool ChatClanNotification::BadgeShown() const { return UiKit::IsActive(_clanBadge.Get()); }

}  // namespace Quenzo

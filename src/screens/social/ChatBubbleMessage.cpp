/*
 * Builds and fills one speech bubble. Init takes a message record, shows its text and age at once
 * and asks ChatCellView for the sender's profile, which may come later and then sets name and
 * picture. A routine started on enabling rewrites the age each minute. The record in `_data` tells
 * a late profile whether the bubble still shows the message it was fetched for.
 */
#include "screens/social/ChatBubbleMessage.h"

#include <algorithm>

#include "data/QuenzoProfile.h"
#include "data/TimeService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "foundation/DateTimeUtils.h"
#include "screens/social/AvatarDisplay.h"
#include "screens/social/ChatCellView.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"
#include "social/ChatCellViewData.h"
#include "social/SharedMessagingUtils.h"

namespace Quenzo {

using namespace engine;
using ClientServerShared::Messaging::SharedMessagingUtils;

namespace {
// Sets both the picture's size and how far the bubble stands from the row's edge.
constexpr float cChatAvatarSize = 100;
constexpr float cBubbleWidth = 700;
const Color cOurBubble{0.22f, 0.45f, 0.78f, 1};
const Color cTheirBubble{0.27f, 0.29f, 0.38f, 1};
}  // namespace

// Both sides share one layout, mirrored by `side` (the row edge to anchor to) and `inward` (the
// direction away from it). For our own bubble the picture's centre is at -(50 + 10) = -60 and the
// bubble's at -(100 + 30 + 350) = -480, so the bubble spans -830 to -130 and stays 20 clear of the
// picture, which ends at -110.
ChatBubbleMessage* ChatBubbleMessage::Make(Transform& row, const std::string& name, bool ours) {
  auto* root = UiKit::Fill(row, name);
  auto* bubble = root->gameObject().AddComponent<ChatBubbleMessage>();
  const float side = ours ? 1.0f : 0.0f;
  const float inward = ours ? -1.0f : 1.0f;
  bubble->_avatarDisplay =
      AvatarDisplay::Make(root->transform(), {side, 0.5f}, {inward * (cChatAvatarSize / 2 + 10), 0}, cChatAvatarSize);
  auto* container = UiKit::Panel(root->transform(), "BubbleContainer", {side, 0.5f},
                                 {inward * (cChatAvatarSize + 30 + cBubbleWidth / 2), 0}, {cBubbleWidth, 116},
                                 ours ? cOurBubble : cTheirBubble);
  bubble->_bubbleContainer = container->GetComponent<RectTransform>();
  auto& inside = container->transform();
  const TextAnchor along = ours ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
  bubble->_displayNameText =
      UiKit::Label(UiKit::Rect(inside, "DisplayName", {0.5f, 1}, {0, -20}, {660, 36})->transform(), "", 26, along,
                   Color{0.85f, 0.88f, 0.95f, 1});
  bubble->_chatMessageText =
      UiKit::Label(UiKit::Rect(inside, "ChatMessage", {0.5f, 0.5f}, {0, -2}, {660, 44})->transform(), "", 32, along);
  bubble->_timestampText =
      UiKit::Label(UiKit::Rect(inside, "Timestamp", {0.5f, 0}, {0, 18}, {660, 30})->transform(), "", 22,
                   ours ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight, Color{0.75f, 0.78f, 0.85f, 1});
  return bubble;
}

void ChatBubbleMessage::OnEnable() {
  // The age moves on while the bubble shows; hiding the bubble stops its routine.
  StartRoutine(TimeRoutine(_timeToken));
}

// Waits before the first update because Init has already written the age. The token is a copy, so
// a running routine keeps to the message it was started for; a new message needs the bubble hidden
// and enabled again, which ChatCellView::SetData does by hiding its parts first.
Routine ChatBubbleMessage::TimeRoutine(int64_t timeToken) {
  while (true) {
    co_await WaitForSeconds(60);
    UpdateTimeText(timeToken);
  }
}

// A message 5 seconds old is still fresh, one 6 seconds old is not. A send time ahead of the game
// clock gives a negative age and counts as fresh too.
bool ChatBubbleMessage::IsFresh(int64_t timeToken) {
  const DateTime sent = SharedMessagingUtils::TimetokenToDatetime(timeToken);
  return TimeService::TimeNow() - sent <= std::chrono::seconds(cFreshSeconds);
}

void ChatBubbleMessage::Init(const std::shared_ptr<Messaging::ChatCellViewData>& data, const std::string& playerID) {
  if (!data) return;
  _data = data;
  // Must be set before SetActive, because OnEnable hands it to the age routine.
  _timeToken = data->Timetoken;
  gameObject().SetActive(true);
  // Stands in until the profile comes, and stays if none does. It has to be written before the
  // lookup, which can call back at once for the local player and would otherwise have the real
  // name overwritten.
  _displayNameText->text = Tr("connecting");
  Ref<ChatBubbleMessage> self(this);
  ChatCellView::FindSenderProfile(*data, playerID, [self, data](const std::shared_ptr<QuenzoProfile>& profile) {
    // The bubble may show another message by the time the profile comes.
    if (self && self->_data == data) self->ShowSender(profile);
  });
  UpdateTimeText(_timeToken);
  _chatMessageText->text = data->Message;
  // The flag lives on the record, not on the bubble, so a fresh message bounces once even if its
  // row is recycled and shown again within the five seconds.
  if (IsFresh(_timeToken) && !data->HasAnimatedIn) {
    if (auto* avatar = _avatarDisplay.Get()) Tween::PunchScale(avatar->transform(), Vector3::one * 0.1f, 0.5f, 6, 0.5f);
    if (auto* container = _bubbleContainer.Get())
      Tween::PunchScale(container->transform(), Vector3::one * 0.05f, 0.5f, 6, 0.5f);
    data->HasAnimatedIn = true;
  }
}

void ChatBubbleMessage::ShowSender(const std::shared_ptr<QuenzoProfile>& profile) {
  if (!profile) return;
  _displayNameText->text = profile->DisplayName();
  if (auto* avatar = _avatarDisplay.Get()) avatar->Init(profile);
}

// When no pretty form of the date can be had, the label is left blank.
void ChatBubbleMessage::UpdateTimeText(int64_t timeToken) {
  const auto pretty = DateTimeUtils::GetPrettyDateLocalized(
      SharedMessagingUtils::TimetokenToDatetime(timeToken), TimeService::TimeNow(),
      [](std::string_view term) { return Tr(std::string(term)); });
  _timestampText->text = pretty.value_or("");
}

// Takes the record by value so that it stays alive across the wait for the next frame.
Routine ChatBubbleMessage::SetHeightRoutine(std::shared_ptr<Messaging::ChatCellViewData> data) {
  co_await NextFrame();
  if (!data || !_chatMessageText) co_return;
  // One line of the text is its height; the row keeps room for the name and the time.
  const float textHeight = _chatMessageText->fontSize * 1.2f;
  // The font size of 32 from Make gives 32 * 1.2 = 38.4, and 148.4 with the 110 added. The floor
  // of 135 matters only for sizes below about 20.8: size 20 would give 134 and is raised to 135.
  data->CellHeight = std::max(135.0f, textHeight + 110);
  Log::Info(std::to_string(data->CellHeight) + " with message " + data->Message);
}

}  // namespace Quenzo

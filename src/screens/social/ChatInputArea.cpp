/*
 * Runs the row under a chat: typing and sending text, opening the emote panel and asking for a
 * battle. Init must come first, as it hides every control; the Show calls then bring back those
 * the title data allows and store the owner's callbacks. Selecting the field or opening the emote
 * panel lifts the chat through ChatScroller, and lowering the keyboard puts it back. Sending goes
 * to the channel given to Init, and the typed text is kept until the message has been published.
 */
#include "screens/social/ChatInputArea.h"

#include "data/ClientPlayerInfo.h"
#include "data/TitleData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "screens/social/ChatScroller.h"
#include "screens/social/EmotesSelectPanel.h"
#include "screens/social/SocialPopupLayout.h"
#include "shell/ui/Localization.h"
#include "shell/ui/UIService.h"
#include "shell/ui/Widgets.h"
#include "social/MessagingService.h"
#include "social/SharedMessagingUtils.h"

namespace Quenzo {

using namespace engine;
using ClientServerShared::Messaging::SharedMessagingUtils;

namespace {
// Any missing link on the way to the messaging settings gives null, which callers treat as not
// allowed. The pointer is borrowed from the title data, so use it at once and do not store it.
const ClientServerShared::QTDMessagingFeatures* ChatMessagingFeatures() {
  const auto& title = TitleDataService::QuenzoTitleData();
  return title && title->Features && title->Features->MessagingFeatures ? title->Features->MessagingFeatures.get()
                                                                        : nullptr;
}
// Missing title data or multiplayer settings count as no.
bool ChatBattlesAllowed() {
  const auto& title = TitleDataService::QuenzoTitleData();
  return title && title->Features && title->Features->MultiplayerFeatures &&
         title->Features->MultiplayerFeatures->AllowPVP;
}
}  // namespace

// The area is 220 high and its centre is placed at `bottom` + 110, so its lower edge lies at
// `bottom`. Along the lower line the emote button spans -470 to -360, the field -355 to 225 and
// the send button 242 to 462, all within the width of 960. A change to one width therefore has to
// be matched in its neighbours.
ChatInputArea* ChatInputArea::Make(Transform& parent, const std::string& name, float bottom) {
  auto* rt = UiKit::Rect(parent, name, {0.5f, 0}, {0, bottom + 110}, {960, 220});
  auto* area = rt->gameObject().AddComponent<ChatInputArea>();
  Ref<ChatInputArea> self(area);
  // The length limit is handed to the field here; SendMessage does not check the length itself.
  auto* field = SocialPopupLayout::Field(rt->transform(), "ChatInput", {0.5f, 0}, {-65, 65}, {580, 110},
                                         Tr("chat-placeholder"), SharedMessagingUtils::MAX_TEXT_MESSAGE_LENGTH);
  area->_hiddenInputField = field;
  field->onSelect.Subscribe(*area, [self] {
    if (self) self->OnMessagePressed();
  });
  // Return is the keyboard's Done.
  field->onSubmit.Subscribe(*area, [self](const std::string&) {
    if (self) self->OnInputFieldComplete();
  });
  field->onEndEdit.Subscribe(*area, [self](const std::string&) {
    if (self) self->OnDeselectInputField();
  });
  area->_messageButton =
      UiKit::MakeButton(rt->transform(), "ChatSendButton", Tr("send"), {0.5f, 0}, {352, 65}, {220, 110});
  area->_messageButton->onClick.Subscribe(*area, [self] {
    if (self) self->SendMessage();
  });
  area->_emotesButton = UiKit::MakeButton(rt->transform(), "ChatEmotesButton", "", {0.5f, 0}, {-415, 65}, {110, 110},
                                          Color{0.3f, 0.33f, 0.45f, 1});
  UiKit::Icon(area->_emotesButton->transform(), "emote-smile");
  area->_emotesButton->onClick.Subscribe(*area, [self] {
    if (self) self->OnEmotePressed();
  });
  area->_battleButton = UiKit::MakeButton(rt->transform(), "ChatBattleButton", Tr("battle"), {0.5f, 0}, {-415, 170},
                                          {110, 60}, Color{0.6f, 0.3f, 0.2f, 1});
  area->_battleButton->onClick.Subscribe(*area, [self] {
    if (self) self->OnBattlePressed();
  });
  area->_emotesSelectPanel = EmotesSelectPanel::Make(rt->transform(), 230);
  area->_status =
      UiKit::Label(UiKit::Rect(rt->transform(), "Status", {0.5f, 0}, {0, 170}, {920, 60})->transform(), "", 30);
  return area;
}

// Also used to move the area to another channel. The connection is looked at once, here: the
// offline text stays until a later send succeeds or the area is set up again.
void ChatInputArea::Init(const std::string& channelID, ChatScroller* scroller) {
  _chatScroller = scroller;
  _channelID = channelID;
  auto* messaging = Service<Messaging::MessagingService>::Get();
  _status->text = messaging && messaging->Connected() ? "" : Tr("chat-offline");
  // Everything is hidden, so a Show call made before Init would be undone.
  UiKit::SetActive(_messageButton.Get(), false);
  UiKit::SetActive(_hiddenInputField.Get(), false);
  UiKit::SetActive(_emotesButton.Get(), false);
  UiKit::SetActive(_battleButton.Get(), false);
  if (auto* panel = _emotesSelectPanel.Get()) panel->Hide();
}

// When emotes are not allowed, the button stays hidden and `onPressed` is dropped. The battle and
// message versions work alike, each with its own setting.
void ChatInputArea::ShowEmoteButton(std::function<void()> onPressed) {
  const auto* features = ChatMessagingFeatures();
  if (!features || !features->AllowEmotes) return;
  UiKit::SetActive(_emotesButton.Get(), true);
  _onEmotesPressed = std::move(onPressed);
}

void ChatInputArea::ShowBattleButton(std::function<void()> onPressed) {
  if (!ChatBattlesAllowed()) return;
  UiKit::SetActive(_battleButton.Get(), true);
  _onBattlePressed = std::move(onPressed);
}

bool ChatInputArea::EmoteButtonShown() const { return UiKit::IsActive(_emotesButton.Get()); }
bool ChatInputArea::BattleButtonShown() const { return UiKit::IsActive(_battleButton.Get()); }

// Toggles the panel and treats it like a keyboard: opening lifts the chat to the panel's top edge,
// closing passes 0 and lets it down. The owner's callback runs last, on opening and closing alike,
// when the chat has already been moved.
void ChatInputArea::OnEmotePressed() {
  auto* panel = _emotesSelectPanel.Get();
  if (!panel) return;
  float keyboard = 0;
  float pitch = 0.85f;
  if (panel->Shown()) {
    panel->Hide();
  } else {
    panel->Show();
    // Canvas units above the canvas bottom, as the keyboard's top is measured.
    if (auto* rt = panel->GetComponent<RectTransform>()) keyboard = rt->canvasRect().yMax();
    pitch = 1.1f;
  }
  if (auto* scroller = _chatScroller.Get()) scroller->AdjustChatPositionForKeyboard(keyboard);
  SocialPopupLayout::PlaySound("GenericTwoTone");
  Log::Info("[ChatInputArea] Emote panel " + std::string(panel->Shown() ? "opened" : "closed") + " at pitch " +
            std::to_string(pitch));
  if (_onEmotesPressed) _onEmotesPressed();
}

// The send button and the field go together under one setting. `onPressed` runs when the field is
// selected, `onSent` only after a message has been published.
void ChatInputArea::ShowMessageButton(std::function<void()> onPressed, std::function<void()> onSent) {
  const auto* features = ChatMessagingFeatures();
  if (!features || !features->AllowTextMessaging) return;
  UiKit::SetActive(_messageButton.Get(), true);
  UiKit::SetActive(_hiddenInputField.Get(), true);
  _onMessagePressed = std::move(onPressed);
  _onMessageSend = std::move(onSent);
}

bool ChatInputArea::MessageButtonShown() const { return UiKit::IsActive(_messageButton.Get()); }

// Returns a reference, so the case without a field needs a string that outlives the call; the
// static one serves for that.
const std::string& ChatInputArea::Text() const {
  static const std::string none;
  return _hiddenInputField ? _hiddenInputField->text() : none;
}

// Runs when the field is selected, not when the send button is clicked. The flag is set at once
// although the chat is lifted only after the routine's wait, so disabling the area in between
// still lowers the keyboard.
void ChatInputArea::OnMessagePressed() {
  _keyboardRaised = true;
  SocialPopupLayout::PlaySound("MessageButton");
  if (auto* scroller = _chatScroller.Get()) scroller->OnSelectInputField();
  if (_onMessagePressed) _onMessagePressed();
  StartRoutine(RaiseRoutine());
}

// The keyboard height comes as a share of the screen and is turned into canvas units: a canvas
// 2000 high and a ratio of 0.4 lift the chat by 800. Without the UI service the height counts as 0
// and so does the lift. Service and scroller are fetched after the wait because either may have
// gone by then.
Routine ChatInputArea::RaiseRoutine() {
  co_await WaitForSeconds(0.4f);
  auto* ui = Service<UIService>::Get();
  const float canvasHeight = ui && ui->CanvasRectTransform() ? ui->CanvasRectTransform()->rect().height : 0.0f;
  if (auto* scroller = _chatScroller.Get())
    scroller->AdjustChatPositionForKeyboard(canvasHeight * MobileUtilities::GetKeyboardHeightRatio(true));
}

void ChatInputArea::SendMessage() {
  // A copy, because Text returns a reference into the field, which LowerKeyboard goes on to
  // deactivate.
  const std::string text = Text();
  LowerKeyboard();
  // Tested after the keyboard is lowered, so pressing send on an empty field still closes it.
  if (text.empty()) return;
  auto* messaging = Service<Messaging::MessagingService>::Get();
  if (!messaging || !messaging->Connected()) {
    // The field is not touched here, so the player can send the same text again later.
    _status->text = Tr("chat-send-failed");
    return;
  }
  auto payload = SharedMessagingUtils::GenerateBaseMessage(1, ClientPlayerInfo::MasterPlayerID());
  payload[SharedMessagingUtils::cMessageKey] = SharedMessagingUtils::EncodeMessage(text);
  // The answer can arrive after the area has been destroyed; both callbacks test this Ref before
  // touching any control.
  Ref<ChatInputArea> self(this);
  messaging->Publish(
      _channelID, payload,
      [self](int64_t) {
        // Only a message that went empties the field.
        if (!self) return;
        if (auto* field = self->_hiddenInputField.Get()) field->SetText("");
        self->_status->text.clear();
        if (self->_onMessageSend) self->_onMessageSend();
      },
      [self](const ErrorCodes::QuenzoError& e) {
        if (!self) return;
        Log::Warning("[ChatInputArea] Not sent, the text stays: " + e.ToString());
        self->_status->text = Tr("chat-send-failed");
      });
}

void ChatInputArea::LowerKeyboard() {
  _keyboardRaised = false;
  // Stops a RaiseRoutine still in its 0.4 second wait, which would otherwise lift the chat again
  // after it was put down.
  StopAllRoutines();
  if (auto* field = _hiddenInputField.Get()) field->DeactivateInputField();
  if (auto* scroller = _chatScroller.Get()) scroller->AdjustChatPositionForKeyboard(0);
}

void ChatInputArea::OnDeselectInputField() {
  if (auto* scroller = _chatScroller.Get()) scroller->OnDeselectInputField();
  // With the flag cleared, OnDisable has no keyboard left to lower.
  _keyboardRaised = false;
}

void ChatInputArea::OnDisable() {
  // Only a raised keyboard is lowered, so hiding an idle area does not move the chat.
  if (_keyboardRaised) LowerKeyboard();
}

}  // namespace Quenzo

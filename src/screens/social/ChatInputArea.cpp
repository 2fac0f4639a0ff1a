#include "screens/social/ChatInputArea.h"

#include "data/ClientPlayerInfo.h"
#include "data/TitleData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "screens/social/ChatScroller.h"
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
bool TextMessagingAllowed() {
  const auto& title = TitleDataService::QuenzoTitleData();
  return title && title->Features && title->Features->MessagingFeatures &&
         title->Features->MessagingFeatures->AllowTextMessaging;
}
}  // namespace

ChatInputArea* ChatInputArea::Make(Transform& parent, const std::string& name, float bottom) {
  auto* rt = UiKit::Rect(parent, name, {0.5f, 0}, {0, bottom + 110}, {960, 220});
  auto* area = rt->gameObject().AddComponent<ChatInputArea>();
  Ref<ChatInputArea> self(area);
  auto* field = SocialPopupLayout::Field(rt->transform(), "ChatInput", {0.5f, 0}, {-120, 65}, {700, 110},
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
      UiKit::MakeButton(rt->transform(), "ChatSendButton", Tr("send"), {0.5f, 0}, {360, 65}, {220, 110});
  area->_messageButton->onClick.Subscribe(*area, [self] {
    if (self) self->SendMessage();
  });
  area->_status =
      UiKit::Label(UiKit::Rect(rt->transform(), "Status", {0.5f, 0}, {0, 170}, {920, 60})->transform(), "", 30);
  return area;
}

void ChatInputArea::Init(const std::string& channelID, ChatScroller* scroller) {
  _chatScroller = scroller;
  _channelID = channelID;
  auto* messaging = Service<Messaging::MessagingService>::Get();
  _status->text = messaging && messaging->Connected() ? "" : Tr("chat-offline");
  UiKit::SetActive(_messageButton.Get(), false);
  UiKit::SetActive(_hiddenInputField.Get(), false);
}

void ChatInputArea::ShowMessageButton(std::function<void()> onPressed, std::function<void()> onSent) {
  if (!TextMessagingAllowed()) return;
  UiKit::SetActive(_messageButton.Get(), true);
  UiKit::SetActive(_hiddenInputField.Get(), true);
  _onMessagePressed = std::move(onPressed);
  _onMessageSend = std::move(onSent);
}

bool ChatInputArea::MessageButtonShown() const { return UiKit::IsActive(_messageButton.Get()); }

const std::string& ChatInputArea::Text() const {
  static const std::string none;
  return _hiddenInputField ? _hiddenInputField->text() : none;
}

void ChatInputArea::OnMessagePressed() {
  _keyboardRaised = true;
  SocialPopupLayout::PlaySound("MessageButton");
  if (auto* scroller = _chatScroller.Get()) scroller->OnSelectInputField();
  if (_onMessagePressed) _onMessagePressed();
  StartRoutine(RaiseRoutine());
}

Routine ChatInputArea::RaiseRoutine() {
  co_await WaitForSeconds(0.4f);
  auto* ui = Service<UIService>::Get();
  const float canvasHeight = ui && ui->CanvasRectTransform() ? ui->CanvasRectTransform()->rect().height : 0.0f;
  if (auto* scroller = _chatScroller.Get())
    scroller->AdjustChatPositionForKeyboard(canvasHeight * MobileUtilities::GetKeyboardHeightRatio(true));
}

void ChatInputArea::SendMessage() {
  const std::string text = Text();
  LowerKeyboard();
  if (text.empty()) return;
  auto* messaging = Service<Messaging::MessagingService>::Get();
  if (!messaging || !messaging->Connected()) {
    _status->text = Tr("chat-send-failed");
    return;
  }
  auto payload = SharedMessagingUtils::GenerateBaseMessage(1, ClientPlayerInfo::MasterPlayerID());
  payload[SharedMessagingUtils::cMessageKey] = SharedMessagingUtils::EncodeMessage(text);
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
  StopAllRoutines();
  if (auto* field = _hiddenInputField.Get()) field->DeactivateInputField();
  if (auto* scroller = _chatScroller.Get()) scroller->AdjustChatPositionForKeyboard(0);
}

void ChatInputArea::OnDeselectInputField() {
  if (auto* scroller = _chatScroller.Get()) scroller->OnDeselectInputField();
  _keyboardRaised = false;
}

void ChatInputArea::OnDisable() {
  if (_keyboardRaised) LowerKeyboard();
}

}  // namespace Quenzo

/*
 * Makes one row of the mail list and keeps it in step with its message. Make() builds the widgets,
 * Init() fills them from a message and can be called again to reuse the row, and Refresh() redraws
 * only the read state. Pressing the row opens the mail viewer, which is given Refresh() as a
 * callback.
 */
#include "screens/social/MailMessageBox.h"

#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/SaveRecords.h"
#include "data/TimeService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/social/SocialPopupLayout.h"
#include "screens/social/ViewMailPopup.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"
#include "social/MailGifts.h"

namespace Quenzo {

using namespace engine;

// Rows are 140 high and 150 apart, leaving a gap of 10: row 0 is at y -80, row 2 at -80 - 150 * 2
// = -380.
MailMessageBox* MailMessageBox::Make(Transform& parent, int index) {
  auto* button = UiKit::MakeButton(parent, "MailMessageBox" + std::to_string(index), "", {0.5f, 1},
                                   {0, -80.0f - 150.0f * static_cast<float>(index)}, {920, 140});
  // The row has three labels of its own, so the button's built-in one is switched off.
  UiKit::LabelOf(*button)->gameObject().SetActive(false);
  auto* box = button->gameObject().AddComponent<MailMessageBox>();
  box->_bgImage = button->GetComponent<Image>();
  auto& t = button->transform();
  box->_titleText =
      UiKit::Label(UiKit::Rect(t, "Title", {0, 1}, {330, -35}, {620, 56})->transform(), "", 38, TextAnchor::MiddleLeft);
  box->_messageText = UiKit::Label(UiKit::Rect(t, "Message", {0, 1}, {370, -95}, {700, 50})->transform(), "", 30,
                                   TextAnchor::MiddleLeft, Color{0.82f, 0.85f, 0.92f, 1});
  box->_timeSentText = UiKit::Label(UiKit::Rect(t, "TimeSent", {1, 1}, {-130, -35}, {220, 50})->transform(), "", 28,
                                    TextAnchor::MiddleRight, Color{0.7f, 0.72f, 0.8f, 1});
  auto* badge = UiKit::Panel(t, "NewBadge", {1, 0}, {-70, 40}, {100, 44}, Color{0.9f, 0.25f, 0.2f, 1});
  UiKit::Label(badge->transform(), Tr("new"), 28);
  box->_newBadge = &badge->gameObject();
  Ref<MailMessageBox> self(box);
  button->onClick.Subscribe(*box, [self] {
    if (self) self->OnOpenPressed();
  });
  return box;
}

// The row keeps its own copy of the message, so it does not depend on the caller's object
// afterwards. Make() must have built the labels, which are written unchecked.
void MailMessageBox::Init(const ClientServerShared::MailMessageData& message) {
  _mailMessageData = std::make_shared<ClientServerShared::MailMessageData>(message);
  _titleText->text = message.Title;
  _messageText->text = message.ContentMessage;
  // The formatter may give no text, in which case the time label is left blank.
  const auto pretty = DateTimeUtils::GetPrettyDateLocalized(
      message.TimeSent.ToUtc(), TimeService::TimeNow(), [](std::string_view term) { return Tr(std::string(term)); });
  _timeSentText->text = pretty.value_or("");
  Refresh();
}

// The read state is asked from MailGifts each time and not stored here. A row without a message
// counts as unread.
void MailMessageBox::Refresh() {
  const bool read = _mailMessageData && MailGifts::IsRead(*_mailMessageData);
  UiKit::SetActive(_newBadge.Get(), !read);
  if (_bgImage) _bgImage->color = read ? _colorRead : _colorUnread;
}

void MailMessageBox::OnOpenPressed() {
  if (!_mailMessageData) {
    Log::Error("The _qtdMailMessage  is null");
    return;
  }
  Ref<MailMessageBox> self(this);
  if (auto* viewer = EnsureScreenOnTop<ViewMailPopup>("ViewMailPopup"))
    viewer->Show(*_mailMessageData, [self] {
      if (self) self->Refresh();
    });
  SocialPopupLayout::PlaySound("OpenMessage");
}

bool MailMessageBox::NewBadgeShown() const { return _newBadge && _newBadge->activeSelf(); }

}  // namespace Quenzo

/*
 * Fills the mail page from the mail service each time it is shown. Rows are made on demand and
 * kept in _mailBoxes, so a later Show() refills the same widgets and hides the ones it does not
 * need. Either the list or the "no mail" area is active, never both. Awake() leaves the page
 * hidden.
 */
#include "screens/social/MailPopup.h"

#include "engine/core/GameObject.h"
#include "foundation/Service.h"
#include "screens/social/MailMessageBox.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"
#include "social/MailService.h"
#include "social/SeenService.h"

namespace Quenzo {

using namespace engine;

void MailPopup::Awake() {
  auto* page = UiKit::Panel(transform(), "MailPage", {0.5f, 0.5f}, {0, 40}, {1000, 1500}, Color{0.12f, 0.13f, 0.2f, 1});
  UiKit::Label(UiKit::Rect(page->transform(), "Title", {0.5f, 1}, {0, -70}, {800, 100})->transform(), Tr("mail"), 56);
  Ref<MailPopup> self(this);
  auto* close = UiKit::MakeButton(page->transform(), "MailCloseButton", "X", {1, 1}, {-70, -70}, {100, 100},
                                  Color{0.55f, 0.2f, 0.2f, 1});
  close->onClick.Subscribe(*this, [self] {
    if (self) self->OnClosePressed();
  });
  _mailScroller = UiKit::Rect(page->transform(), "MailScroller", {0.5f, 1}, {0, -790}, {940, 1240});
  _noMailArea = UiKit::Fill(page->transform(), "NoMailArea");
  UiKit::Label(_noMailArea->transform(), Tr("mail-none"), 44);
  gameObject().SetActive(false);
}

// Without a mail service `shown` stays 0 and the page looks the same as with no mail.
void MailPopup::Show() {
  ViewModel::Show();
  const auto* mail = Service<MailService>::Get();
  int shown = 0;
  if (mail)
    for (const auto& message : mail->AllMail()) {
      // Expired messages are skipped before the row limit is tested, so they take no row: with ten
      // messages, two of them expired, all eight others appear.
      if (message.Expired) continue;
      // The list shows as many rows as fit; the newest messages come first from the service.
      if (shown >= cShownRows) break;
      // `shown` grows by one per row, so it is at most the size of the pool here and the new row
      // lands exactly at index `shown`.
      if (shown >= static_cast<int>(_mailBoxes.size()))
        _mailBoxes.emplace_back(MailMessageBox::Make(_mailScroller->transform(), shown));
      if (auto* box = _mailBoxes[static_cast<size_t>(shown)].Get()) {
        box->Init(message);
        box->gameObject().SetActive(true);
      }
      ++shown;
    }
  // Rows filled by an earlier, longer list would otherwise keep showing old messages.
  for (size_t i = static_cast<size_t>(shown); i < _mailBoxes.size(); ++i) UiKit::SetActive(_mailBoxes[i].Get(), false);
  UiKit::SetActive(_mailScroller.Get(), shown > 0);
  UiKit::SetActive(_noMailArea.Get(), shown == 0);
}

void MailPopup::OnClosePressed() { Hide(); }

// The recount hangs on the page being disabled and not on the close button, so other ways of
// switching it off are covered too.
void MailPopup::OnDisable() {
  if (auto* seen = Service<SeenService>::Get()) seen->CalculateUnreadMail();
}

int MailPopup::ShownRows() const {
  int n = 0;
  for (const auto& box : _mailBoxes)
    if (UiKit::IsActive(box.Get())) ++n;
  return n;
}

bool MailPopup::NoMailShown() const { return UiKit::IsActive(_noMailArea.Get()); }

}  // namespace Quenzo

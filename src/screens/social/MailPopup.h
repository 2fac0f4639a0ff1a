#pragma once
// The mail list: one row per message that has not expired, or a line saying there is
// none. Closing it recounts the unread mail.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

class MailMessageBox;

class MailPopup : public ViewModel {
 public:
  static constexpr int cShownRows = 8;

  void Awake() override;
  void Show() override;
  void OnDisable() override;
  void OnClosePressed();

  // The rows made so far, shown or not.
  const std::vector<engine::Ref<MailMessageBox>>& MailBoxes() const { return _mailBoxes; }
  int ShownRows() const;
  bool NoMailShown() const;

 private:
  engine::Ref<engine::RectTransform> _mailScroller, _noMailArea;
  std::vector<engine::Ref<MailMessageBox>> _mailBoxes;
};

}  // namespace Quenzo

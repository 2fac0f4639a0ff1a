#pragma once
// One row of the mail list: title, first words, when it was sent, and a new mark until the
// message was opened.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "social/SharedMailUtils.h"

namespace Quenzo {

class MailMessageBox : public engine::Component {
 public:
  static MailMessageBox* Make(engine::Transform& parent, int index);

  void Init(const ClientServerShared::MailMessageData& message);
  void Refresh();
  void OnOpenPressed();

  bool NewBadgeShown() const;

  const std::string& TimeSentText() const { return _timeSentText->text; }
  const ClientServerShared::MailMessageData* Message() const { return _mailMessageData.get(); }

 private:
  engine::Color _colorUnread{0.26f, 0.3f, 0.46f, 1}, _colorRead{0.18f, 0.19f, 0.25f, 1};
  engine::Ref<engine::Text> _titleText, _messageText, _timeSentText;
  engine::Ref<engine::GameObject> _newBadge;
  engine::Ref<engine::Image> _bgImage;
  std::shared_ptr<ClientServerShared::MailMessageData> _mailMessageData;
};

}  // namespace Quenzo

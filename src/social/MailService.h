#pragma once
// The mail the game's operators publish, from the backend's title news: fetched once the
// game goes online, kept for the run.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "social/SharedMailUtils.h"

namespace Quenzo {

class MailService : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  const std::vector<ClientServerShared::MailMessageData>& AllMail() const { return _allMail; }
  // Appends one message per news item of the backend.
  engine::Routine FetchTitleNewsRoutine();
  // A news item: "NewsId", "Title", "Body" (the content as JSON text) and "Timestamp".
  static ClientServerShared::MailMessageData FromTitleNewsItem(const nlohmann::ordered_json& item);
  bool HasUnreadMail() const { return true; }
  void AddMail(ClientServerShared::MailMessageData message) { _allMail.push_back(std::move(message)); }

 private:
  std::vector<ClientServerShared::MailMessageData> _allMail;
};

}  // namespace Quenzo

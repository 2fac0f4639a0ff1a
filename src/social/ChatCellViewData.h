#pragma once
// One received chat message: the envelope as it came and what the chat rows show of it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "social/SharedMessagingUtils.h"

namespace Quenzo::Messaging {

class ChatCellViewData {
 public:
  // The envelope's values in their text form.
  std::optional<std::map<std::string, std::string>> Payload;
  int64_t Timetoken = 0;
  ClientServerShared::Messaging::MessageType MessageType = ClientServerShared::Messaging::MessageType::Unknown;
  std::string Message = "none";
  bool HasAnimatedIn = false;
  float CellHeight = 130;
  bool CanDisplay = false;
  // Not part of the envelope: which channel it came on and who sent it, by the master id
  // and by the title player id the profile cache is keyed by ("" when the service named none).
  std::string Channel;
  std::string Publisher;
  std::string PublisherEntity;

  void ExtractTypeAndMessage();
  static int GetCellHeight(int type);
  // The sender's master player id from the envelope ("" when absent).
  std::string SenderID() const;
};

}  // namespace Quenzo::Messaging

#pragma once
// Claims a mail message's gifts through the game's cloud function; the service grants,
// and its reply names every gift the player has claimed.
#include <functional>

#include "foundation/QuenzoError.h"
#include "social/SharedMailUtils.h"

namespace Quenzo {

class MailGifts {
 public:
  static void ClaimGiftsRemote(const ClientServerShared::MailMessageData& message,
                               const std::function<void()>& onSuccess,
                               const std::function<void(const ErrorCodes::QuenzoError&)>& onFailure);
  // Marks a message read in the live general record and stores the mark at once.
  static void MarkRead(const ClientServerShared::MailMessageData& message);
  // By the player's records; false without them.
  static bool IsRead(const ClientServerShared::MailMessageData& message);
  static bool IsGiftClaimed(const ClientServerShared::MailMessageData& message);
};

}  // namespace Quenzo

/*
 * Names the game's error codes by using the code number as an index into a fixed table. The
 * table's order must therefore match the enum's numbers, and a new code needs both its entry at
 * that index and a larger array size.
 */
#include "foundation/QuenzoErrorCode.h"

#include <array>
#include <string_view>

namespace Quenzo::ClientServerShared::ErrorHandling {

namespace {
// Index = code number; 0 has no member.
constexpr std::array<std::string_view, 22> cNames = {
    "",
    "Unknown",
    "FriendLimitReached",
    "FriendLimitReachedOnAdd",
    "FriendLimitReachedAfterReferral",
    "PlayerOnBlockedList",
    "AlreadyFriends",
    "CannotAddYourselfAsFriend",
    "FunctionResultToLarge",
    "FriendReferalRewardAlreadyClaimed",
    "NoSuggestedClansFound",
    "TaskCanceled",
    "TaskFaulted",
    "AlreadySentFriendRequest",
    "ExceededChangeNameAmount",
    "MailGiftAlreadyClaimed",
    "MailNoGiftToClaim",
    "ContainerCannotBeUpgraded",
    "CatalogItemNotFound",
    "InventoryItemNotFound",
    "MissingEntityData",
    "MissingReadOnlyEntityData",
};
}  // namespace

std::string ToString(QuenzoErrorCode code) {
  const int number = static_cast<int>(code);
  // The range test guards the index: 15 gives "MailGiftAlreadyClaimed", while 0, negatives and 22
  // upwards fall through to their decimal text.
  if (number > 0 && number < static_cast<int>(cNames.size())) return std::string(cNames[number]);
  return std::to_string(number);
}

}  // namespace Quenzo::ClientServerShared::ErrorHandling

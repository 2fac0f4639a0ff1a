#pragma once
#include <string>

namespace Quenzo::ClientServerShared::ErrorHandling {

// The game's own error codes. The cloud functions send these numbers as integers: never
// renumber, never reuse a number. There is no 0.
enum class QuenzoErrorCode : int {
  Unknown = 1,
  FriendLimitReached = 2,
  FriendLimitReachedOnAdd = 3,
  FriendLimitReachedAfterReferral = 4,
  PlayerOnBlockedList = 5,
  AlreadyFriends = 6,
  CannotAddYourselfAsFriend = 7,
  FunctionResultToLarge = 8,
  FriendReferalRewardAlreadyClaimed = 9,
  NoSuggestedClansFound = 10,
  TaskCanceled = 11,
  TaskFaulted = 12,
  AlreadySentFriendRequest = 13,
  ExceededChangeNameAmount = 14,
  MailGiftAlreadyClaimed = 15,
  MailNoGiftToClaim = 16,
  ContainerCannotBeUpgraded = 17,
  CatalogItemNotFound = 18,
  InventoryItemNotFound = 19,
  MissingEntityData = 20,
  MissingReadOnlyEntityData = 21,
};

// The member's name, or its number when no member has it (a code from a newer server).
std::string ToString(QuenzoErrorCode code);

}  // namespace Quenzo::ClientServerShared::ErrorHandling

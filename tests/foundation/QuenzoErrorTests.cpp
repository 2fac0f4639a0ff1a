/*
 * Pins the numbers of the game's error codes and the texts that QuenzoError builds from them. An
 * error can carry a game code, a backend code, both or neither, and ToString and PrettyErrorCode
 * choose their output by which codes are present. Expected strings are compared in full, so a
 * change to punctuation, prefix or enumerator spelling fails here.
 */
#include <gtest/gtest.h>

#include "foundation/QuenzoError.h"

namespace Quenzo {
namespace {

using ClientServerShared::ErrorHandling::QuenzoErrorCode;
using ErrorCodes::QuenzoError;

// Reordering the enumerators or inserting one in the middle shifts the numbers after it and breaks
// this table. A new code belongs after 21, with a row of its own.
TEST(QuenzoErrorCode, NumbersAreTheWireContract) {
  const std::pair<QuenzoErrorCode, int> cases[] = {
      {QuenzoErrorCode::Unknown, 1},
      {QuenzoErrorCode::FriendLimitReached, 2},
      {QuenzoErrorCode::FriendLimitReachedOnAdd, 3},
      {QuenzoErrorCode::FriendLimitReachedAfterReferral, 4},
      {QuenzoErrorCode::PlayerOnBlockedList, 5},
      {QuenzoErrorCode::AlreadyFriends, 6},
      {QuenzoErrorCode::CannotAddYourselfAsFriend, 7},
      {QuenzoErrorCode::FunctionResultToLarge, 8},
      {QuenzoErrorCode::FriendReferalRewardAlreadyClaimed, 9},
      {QuenzoErrorCode::NoSuggestedClansFound, 10},
      {QuenzoErrorCode::TaskCanceled, 11},
      {QuenzoErrorCode::TaskFaulted, 12},
      {QuenzoErrorCode::AlreadySentFriendRequest, 13},
      {QuenzoErrorCode::ExceededChangeNameAmount, 14},
      {QuenzoErrorCode::MailGiftAlreadyClaimed, 15},
      {QuenzoErrorCode::MailNoGiftToClaim, 16},
      {QuenzoErrorCode::ContainerCannotBeUpgraded, 17},
      {QuenzoErrorCode::CatalogItemNotFound, 18},
      {QuenzoErrorCode::InventoryItemNotFound, 19},
      {QuenzoErrorCode::MissingEntityData, 20},
      {QuenzoErrorCode::MissingReadOnlyEntityData, 21},
  };
  for (auto [code, number] : cases) EXPECT_EQ(static_cast<int>(code), number);
  // The spelling is part of the output, so renaming an enumerator also changes the text that
  // ToString gives.
  EXPECT_EQ(ToString(QuenzoErrorCode::FriendReferalRewardAlreadyClaimed), "FriendReferalRewardAlreadyClaimed");
  EXPECT_EQ(ToString(QuenzoErrorCode::MissingReadOnlyEntityData), "MissingReadOnlyEntityData");
  // 0 and 22 lie just outside the named range of 1 to 21. They come back as bare digits instead of
  // failing.
  EXPECT_EQ(ToString(static_cast<QuenzoErrorCode>(0)), "0");
  EXPECT_EQ(ToString(static_cast<QuenzoErrorCode>(22)), "22");
}

TEST(QuenzoError, GameCodeShowsNumberAndNameWithoutTheMessage) {
  QuenzoError plain(QuenzoErrorCode::FunctionResultToLarge);
  EXPECT_EQ(plain.ToString(), "QuenzoError: code 8(FunctionResultToLarge)");
  EXPECT_EQ(plain.PrettyErrorCode(), "tc-FunctionResultToLarge");
  EXPECT_FALSE(plain.PlayFabErrorCode.has_value());
  EXPECT_EQ(plain.ErrorMessage, "");

  // The message is stored and readable through ErrorMessage, but the text for a game code leaves
  // it out.
  QuenzoError withMessage(QuenzoErrorCode::MailGiftAlreadyClaimed, "already taken");
  EXPECT_EQ(withMessage.ToString(), "QuenzoError: code 15(MailGiftAlreadyClaimed)");
  EXPECT_EQ(withMessage.ErrorMessage, "already taken");
}

TEST(QuenzoError, BackendCodeShowsTheMessageOnlyWhenThereIsOne) {
  // With an empty message the text ends after the closing bracket, without a dangling "message:"
  // label.
  QuenzoError silent(PlayFabErrorCode::AccountNotFound, "");
  EXPECT_EQ(silent.ToString(), "QuenzoError: playfabCode 1001(AccountNotFound)");
  EXPECT_EQ(silent.PrettyErrorCode(), "pf-AccountNotFound");
  EXPECT_FALSE(silent.QuenzoErrorCode.has_value());

  QuenzoError told(PlayFabErrorCode::ConnectionError, "no route");
  EXPECT_EQ(told.ToString(), "QuenzoError: playfabCode 2(ConnectionError), message: no route");
}

TEST(QuenzoError, BuiltFromABackendErrorTakesItsCodeAndMessage) {
  // Code and message are both taken from the backend error, so the result reads the same as one
  // built from the two values separately.
  QuenzoError error(PlayFabError{PlayFabErrorCode::UsersAlreadyFriends, "friends"});
  EXPECT_EQ(error.PlayFabErrorCode, PlayFabErrorCode::UsersAlreadyFriends);
  EXPECT_EQ(error.ErrorMessage, "friends");
  EXPECT_EQ(error.ToString(), "QuenzoError: playfabCode 1183(UsersAlreadyFriends), message: friends");
}

// With no name to show, the number stands in for it: 1234 appears twice in the long text and once
// after the pf- prefix. Game codes do the same with tc-.
TEST(QuenzoError, UnnamedCodesAreWrittenAsNumbers) {
  QuenzoError backend(static_cast<PlayFabErrorCode>(1234), "");
  EXPECT_EQ(backend.ToString(), "QuenzoError: playfabCode 1234(1234)");
  EXPECT_EQ(backend.PrettyErrorCode(), "pf-1234");
  QuenzoError game(static_cast<QuenzoErrorCode>(40));
  EXPECT_EQ(game.ToString(), "QuenzoError: code 40(40)");
  EXPECT_EQ(game.PrettyErrorCode(), "tc-40");
}

// A default-built error is a valid state, and both text methods must cope with neither code being
// set.
TEST(QuenzoError, NoCodeMeansNoError) {
  QuenzoError none;
  EXPECT_EQ(none.ToString(), "QuenzoError: No error?");
  EXPECT_EQ(none.PrettyErrorCode(), "noerror");
}

TEST(QuenzoError, GameCodeWinsOverBackendCodeInTheText) {
  QuenzoError both(QuenzoErrorCode::TaskFaulted, "m");
  // The constructors used here set one code each, so the second is assigned by hand. The backend
  // code then has no influence on either text.
  both.PlayFabErrorCode = PlayFabErrorCode::Unknown;
  EXPECT_EQ(both.ToString(), "QuenzoError: code 12(TaskFaulted)");
  EXPECT_EQ(both.PrettyErrorCode(), "tc-TaskFaulted");
}

}  // namespace
}  // namespace Quenzo

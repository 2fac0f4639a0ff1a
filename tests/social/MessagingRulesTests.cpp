// The chat envelope, channel names and time tokens, and the unseen counts behind badges.
#include <gtest/gtest.h>

#include "data/TimeService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "social/ChatCellViewData.h"
#include "social/SeenService.h"
#include "social/SharedMessagingUtils.h"

namespace Quenzo {
namespace {

using ClientServerShared::Messaging::MessageType;
using ClientServerShared::Messaging::SharedMessagingUtils;
using Messaging::ChatCellViewData;

TEST(MessagingRules, TheFriendChannelIsOneNameForBothSidesInOrdinalOrder) {
  // Both argument orders must give the same name, so the two friends meet in one channel whoever
  // opens it.
  EXPECT_EQ(SharedMessagingUtils::GetFriendChannelID("B1", "A2"), "friend-A2-B1");
  EXPECT_EQ(SharedMessagingUtils::GetFriendChannelID("A2", "B1"), "friend-A2-B1");
  // Ordinal: upper case before lower case, whatever a locale would say.
  EXPECT_EQ(SharedMessagingUtils::GetFriendChannelID("abc", "ABD"), "friend-ABD-abc");
  EXPECT_EQ(SharedMessagingUtils::GetPersonalChannelID("p1"), "player-p1");
  EXPECT_EQ(SharedMessagingUtils::GetClanChannelID("c9"), "clanchat-c9");
}

TEST(MessagingRules, TextsTravelAsBase64AndAnythingElseIsShownAsItCame) {
  // Lengths zero to three meet each base64 padding case: "a" needs two '=', "ab" one and "abc"
  // none. The last text has multi-byte UTF-8, which must survive the round trip.
  for (const std::string text : {"", "a", "ab", "abc", "hello there", "h\xC3\xA9llo \xE2\x9C\x93"}) {
    const std::string encoded = SharedMessagingUtils::EncodeMessage(text);
    EXPECT_EQ(encoded.size() % 4, 0u);
    EXPECT_EQ(SharedMessagingUtils::DecodeMessage(encoded), text);
  }
  // Three bytes fill four characters exactly; two bytes leave one place to pad.
  EXPECT_EQ(SharedMessagingUtils::EncodeMessage("hi!"), "aGkh");
  EXPECT_EQ(SharedMessagingUtils::EncodeMessage("hi"), "aGk=");
  // Three kinds of input are handed back unchanged: characters outside the alphabet, a length that
  // is no multiple of four, and padding in the middle.
  EXPECT_EQ(SharedMessagingUtils::DecodeMessage("not base64!"), "not base64!");
  EXPECT_EQ(SharedMessagingUtils::DecodeMessage("abc"), "abc");
  EXPECT_EQ(SharedMessagingUtils::DecodeMessage("a=bc"), "a=bc");
  // 0xFF is no UTF-8: it becomes the replacement character.
  EXPECT_EQ(SharedMessagingUtils::DecodeMessage(SharedMessagingUtils::EncodeMessage("a\xFFz")), "a\xEF\xBF\xBDz");
}

// Each row pairs a payload with what the cell must hold afterwards. A missing "msg" gives "none",
// a type that is no number gives Unknown, and 42 is kept as a value although its height is 0.
TEST(MessagingRules, AnEnvelopeGivesTypeTextAndHeight) {
  struct Case {
    std::map<std::string, std::string> payload;
    MessageType type;
    std::string message;
    float height;
  };
  // The spaces are inside the encoded text, so "hello" comes out only if trimming follows
  // decoding.
  const std::string hello = SharedMessagingUtils::EncodeMessage("  hello  ");
  const std::vector<Case> cases = {
      {{{"messagetype", "1"}, {"msg", hello}}, MessageType::ChatTextMessage, "hello", 130},
      {{{"messagetype", "3"}}, MessageType::JoinClan, "none", 100},
      {{{"messagetype", "2"}, {"msg", "  raw text "}}, MessageType::Emoji, "raw text", 100},
      {{{"messagetype", "x7"}, {"msg", hello}}, MessageType::Unknown, "hello", 0},
      {{{"messagetype", "42"}}, static_cast<MessageType>(42), "none", 0},
  };
  for (const auto& c : cases) {
    ChatCellViewData data;
    data.Payload = c.payload;
    data.ExtractTypeAndMessage();
    EXPECT_EQ(data.MessageType, c.type);
    EXPECT_EQ(data.Message, c.message);
    EXPECT_EQ(data.CellHeight, c.height);
    EXPECT_TRUE(data.CanDisplay);
  }
  // With no payload at all the cell must not be displayed, unlike the Unknown rows above.
  ChatCellViewData empty;
  empty.ExtractTypeAndMessage();
  EXPECT_FALSE(empty.CanDisplay);
}

TEST(MessagingRules, TimeTokensAreWholeSecondsIn100NanosecondUnits) {
  // Shifting the clock by 300 ms makes a fraction of a second likely, which the token must drop.
  TimeService::SetDebugTime(TimeService::TimeNow() + std::chrono::milliseconds(300));
  EXPECT_EQ(SharedMessagingUtils::CurrentTimeToken() % 10'000'000, 0);
  // The debug time outlives this test unless it is reset.
  TimeService::ResetDebugTime();
  // 15,000,000 units of 100 ns are 1.5 seconds, and the half is cut off.
  EXPECT_EQ(SharedMessagingUtils::TimetokenToDatetime(15'000'000).time_since_epoch(), std::chrono::seconds(1));
}

TEST(MessagingRules, UnseenCountsAddChatAndInvitesAndEveryRecountTellsTheBadges) {
  engine::Harness h;
  auto* seen = engine::GameObject::Create("Seen")->AddComponent<SeenService>();
  // Declared before the subscription, whose callback holds a reference to it.
  int updates = 0;
  auto sub = seen->OnSeenUpdated.Subscribe([&] { ++updates; });
  seen->NewFriendChatMessage("friend-a-b");
  seen->NewFriendChatMessage("friend-a-c");
  EXPECT_EQ(updates, 2);
  using T = SeenService::SeenType;
  // One message in each of two channels makes 2, and Social adds zero invites to that.
  EXPECT_EQ(seen->GetUnseenCountForType(T::FriendsChat), 2);
  EXPECT_EQ(seen->GetUnseenCountForType(T::Social), 2);
  // These types report 0 even with two messages unseen, as does 99, a number cast to the type.
  for (T always0 : {T::None, T::ClansTab, T::FriendChatChannel, T::ClanChatChannel, static_cast<T>(99)})
    EXPECT_EQ(seen->GetUnseenCountForType(always0), 0);
  // No friends model offline: no invites, and the recount still tells the badges.
  seen->RefreshSeenFriendInvites();
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(seen->GetUnseenCountForType(T::FriendInvite), 0);
  seen->CalculateUnreadMail();
  EXPECT_EQ(updates, 4);
}

}  // namespace
}  // namespace Quenzo

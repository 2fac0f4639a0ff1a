// Two of the game's clients on one real service: they find each other by id, become
// friends, and a block then keeps them apart. The clients take turns on the one backend
// client of the process, each signing in with its own install.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "data/ServerResponse.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "platform/backend/BackendCalls.h"
#include "platform/backend/BackendClient.h"
#include "screens/social/ChatMessageNotification.h"
#include "screens/social/FriendAcceptedNotification.h"
#include "screens/social/FriendInviteNotification.h"
#include "screens/social/NotificationService.h"
#include "server/OnlineFixture.h"
#include "social/ClansService.h"
#include "social/ClientPlayerFriends.h"
#include "social/MailGifts.h"
#include "social/MessagingService.h"
#include "social/QuenzoClan.h"
#include "social/SeenService.h"
#include "social/SharedMessagingUtils.h"
#include "social/SuggestedClans.h"

namespace server_test {
namespace {

using nlohmann::json;
using platform::backend::BackendClient;
using Quenzo::ClientPlayerFriends;
using Code = Quenzo::ClientServerShared::ErrorHandling::QuenzoErrorCode;
using Quenzo::ErrorCodes::QuenzoError;

struct GameClient {
  std::filesystem::path dir;
  std::string id, entity;
  Quenzo::ProfileCache* cache = nullptr;
  std::shared_ptr<ClientPlayerFriends> friends = std::make_shared<ClientPlayerFriends>();
};

bool UiKitShown(const engine::Component* toast) { return toast && toast->gameObject().activeSelf(); }

struct Answer {
  int answers = 0;
  std::optional<Code> code;
};

class SocialOnlineTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    profiles = engine::GameObject::Create("ProfileService")->AddComponent<Quenzo::ProfileService>();
    MakeClient(a, "alice", "Alice");
    MakeClient(b, "bobby", "Bobby");
  }
  void TearDown() override {
    // The game's quit: a chat poll still out ends, and its connection with it, so the
    // service does not wait for that connection to go idle before it stops.
    h.world().SendApplicationQuit();
    profiles->SetClientPlayerFriends(nullptr);
    Quenzo::ClientPlayerInfo::ResetIds();
    OnlineTest::TearDown();
  }

  // Alice and Bobby friends, and Bobby's chat connected, each line it hears kept in `heard`.
  void StartChat() {
    ASSERT_NO_FATAL_FAILURE(MakeFriends());
    ASSERT_EQ(Refresh(b).code, std::nullopt);
    chat = engine::GameObject::Create("Messaging")->AddComponent<Quenzo::Messaging::MessagingService>();
    chat->ConnectToPubnub();
    ASSERT_TRUE(chat->Connected());
    heardSub =
        chat->OnMessageReceived.Subscribe([this](const Quenzo::Messaging::ChatCellViewData& m) { heard.push_back(m); });
  }
  Quenzo::Messaging::MessagingService* chat = nullptr;
  std::vector<Quenzo::Messaging::ChatCellViewData> heard;
  engine::Connection heardSub;

  void MakeClient(GameClient& c, const std::string& name, const std::string& displayName) {
    c.dir = server->Dir() / name;
    c.cache = engine::GameObject::Create("ProfileCache-" + name)->AddComponent<Quenzo::ProfileCache>();
    c.friends->Init(profiles);
    Use(c);
    Quenzo::CloudFunctions::Call("UpdateDisplayName", "UpdateDisplayName", {{"newDisplayName", displayName}}, nullptr,
                                 [](const QuenzoError& e) { ADD_FAILURE() << e.ToString(); });
  }

  // The backend client acts for `c` from here on.
  void Use(GameClient& c) {
    profiles->SetProfileCache(c.cache);
    profiles->SetClientPlayerFriends(c.friends);
    BackendClient::Configure(server->Url(), c.dir.string());
    BackendClient::LoginWithDevice(
        true,
        [&](const platform::backend::LoginResult& r) {
          c.id = r.PlayFabId;
          c.entity = r.Entity.Id;
        },
        [](const platform::backend::BackendError& e) { ADD_FAILURE() << e.GenerateErrorReport(); });
    Quenzo::ClientPlayerInfo info;
    info.SetPlayerIDsFromRemote(c.id, c.entity);
  }

  static Answer Refresh(GameClient& c) {
    Answer r;
    c.friends->Refresh(
        false, [&] { ++r.answers; },
        [&](Quenzo::PlayFabErrorCode) {
          ++r.answers;
          r.code = Code::Unknown;
        });
    return r;
  }

  template <class Op>
  static Answer Run(Op op) {
    Answer r;
    op([&] { ++r.answers; },
       [&](const QuenzoError& e) {
         ++r.answers;
         r.code = e.QuenzoErrorCode.value_or(Code::Unknown);
       });
    return r;
  }

  // A asks B and B accepts; B's client acts from here on.
  void MakeFriends() {
    Use(a);
    ASSERT_EQ(Run([&](auto ok, auto fail) { a.friends->SendFriendRequest(b.id, ok, fail); }).code, std::nullopt);
    Use(b);
    ASSERT_EQ(Run([&](auto ok, auto fail) { b.friends->AcceptFriendInvite(a.id, ok, fail); }).code, std::nullopt);
  }

  // Steps frames, a little real time apart, until `done` holds: the chat's answers come from
  // a thread of its own. False once `seconds` of real time have gone by.
  bool StepUntilHeard(const std::function<bool()>& done, double seconds = 5) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      h.Step(1);
    }
    return true;
  }

  engine::Harness h;
  Quenzo::ProfileService* profiles = nullptr;
  GameClient a, b;
};

TEST_F(SocialOnlineTest, TwoClientsBecomeFriendsByIdAndABlockThenRefusesTheirRequests) {
  Use(a);
  EXPECT_EQ(Run([&](auto ok, auto fail) { a.friends->SendFriendRequest(b.id, ok, fail); }).code, std::nullopt);
  EXPECT_EQ(Run([&](auto ok, auto fail) { a.friends->SendFriendRequest(b.id, ok, fail); }).code,
            Code::AlreadySentFriendRequest);
  ASSERT_EQ(Refresh(a).code, std::nullopt);
  ASSERT_EQ(a.friends->PendingFriendCount(), 1);
  EXPECT_EQ(a.friends->PendingFriends()[0]->DisplayName(), "Bobby");

  Use(b);
  ASSERT_EQ(Refresh(b).code, std::nullopt);
  ASSERT_EQ(b.friends->UnconfirmedFriendCount(), 1);
  const auto request = b.friends->UnconfirmedFriends()[0];
  EXPECT_EQ(request->MasterPlayerID(), a.id);
  EXPECT_EQ(request->TitlePlayerID(), a.entity);
  EXPECT_EQ(request->DisplayName(), "Alice");
  int refreshed = 0;
  auto sub = b.friends->OnFriendsRefreshed.Subscribe([&] { ++refreshed; });
  EXPECT_EQ(Run([&](auto ok, auto fail) { b.friends->AcceptFriendInvite(a.id, ok, fail); }).answers, 1);
  EXPECT_EQ(refreshed, 1);
  EXPECT_FALSE(b.friends->HasUnconfirmedFriends());
  ASSERT_EQ(b.friends->TotalFriends(), 1);
  EXPECT_EQ(b.friends->Friends().at(a.id)->PlayerFriend()->Status(), Quenzo::FriendStatus::Friend);

  Use(a);
  ASSERT_EQ(Refresh(a).code, std::nullopt);
  ASSERT_EQ(a.friends->TotalFriends(), 1);
  const auto& bobby = a.friends->Friends().at(b.id);
  EXPECT_EQ(bobby->DisplayName(), "Bobby");
  // Bobby was just there: online by the ten-minute rule.
  EXPECT_TRUE(bobby->PlayerFriend()->OnlineNow());
  EXPECT_EQ(a.friends->OnlineFriends(), 1) << "the count line agrees with the row";

  Use(b);
  Answer blocked;
  profiles->BlockPlayer(
      a.id, [&] { ++blocked.answers; }, [&](const QuenzoError&) { ADD_FAILURE(); });
  ASSERT_EQ(blocked.answers, 1);
  b.friends->RemoveBlockedUserFromLists(b.friends->Friends().at(a.id));
  EXPECT_FALSE(b.friends->HasFriends());
  // The service keeps the block in the read-only data the client reads after a sign-in.
  platform::backend::UserDataMap readOnly;
  BackendClient::Post(
      "/Client/GetUserReadOnlyData", {}, false,
      [&](const nlohmann::ordered_json& d) { readOnly = platform::backend::ToUserDataMap(d["Data"]); }, nullptr);
  ClientPlayerFriends fresh;
  fresh.ProcessReadOnlyData(&readOnly);
  EXPECT_EQ(fresh.BlockedPlayerIDs(), std::vector<std::string>{a.id});
  EXPECT_EQ(Run([&](auto ok, auto fail) { fresh.SendFriendRequest(a.id, ok, fail); }).code, Code::PlayerOnBlockedList);
  Answer again;
  profiles->BlockPlayer(a.id, nullptr, [&](const QuenzoError& e) { again.code = e.QuenzoErrorCode; });
  EXPECT_EQ(again.code, Code::PlayerOnBlockedList);

  Use(a);
  EXPECT_EQ(Run([&](auto ok, auto fail) { a.friends->SendFriendRequest(b.id, ok, fail); }).code,
            Code::PlayerOnBlockedList);
  ASSERT_EQ(Refresh(a).code, std::nullopt);
  EXPECT_FALSE(a.friends->HasFriends());
}

TEST_F(SocialOnlineTest, ABatchReleasesTheIdsItDidNotFindAndAFailedOneStillAnswers) {
  Use(a);
  const std::string nobody = "0123456789abcdef";
  std::vector<std::shared_ptr<Quenzo::QuenzoProfile>> found;
  a.cache->CacheProfilesRemote({b.entity, nobody}, [&](const auto& list) { found = list; });
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->DisplayName(), "Bobby");
  EXPECT_FALSE(a.cache->IsProcessing(nobody));
  // A later wait for the missing player ends, in failure, instead of waiting for ever.
  int failures = 0;
  EXPECT_FALSE(a.cache->GetPlayerFromCache(nobody, nullptr, [&](const QuenzoError&) { ++failures; }));
  h.Step(2);
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(a.cache->IsProcessing(nobody));
  bool cachedAtOnce = a.cache->GetPlayerFromCache(b.entity, nullptr, nullptr);
  EXPECT_TRUE(cachedAtOnce);

  // With the service gone, the batch and the refresh behind it answer through failure.
  ASSERT_EQ(Run([&](auto ok, auto fail) { a.friends->SendFriendRequest(b.id, ok, fail); }).code, std::nullopt);
  server->Kill();
  int batchFailures = 0;
  a.cache->CacheProfilesRemote({b.entity}, nullptr, [&](Quenzo::PlayFabErrorCode) { ++batchFailures; });
  EXPECT_EQ(batchFailures, 1);
  EXPECT_FALSE(a.cache->IsProcessing(b.entity));
  EXPECT_EQ(Refresh(a).answers, 1);
}

TEST_F(SocialOnlineTest, TwentyFiveRelationsAreTheLimitAndItIsTestedBeforeTheOwnId) {
  std::vector<std::unique_ptr<HttpPlayer>> others;
  Use(a);
  for (int i = 0; i < 23; ++i) {
    others.push_back(std::make_unique<HttpPlayer>(server->Url()));
    others.back()->SignIn();
    ASSERT_EQ(Run([&](auto ok, auto fail) { a.friends->SendFriendRequest(others.back()->playerId, ok, fail); }).code,
              std::nullopt);
  }
  ASSERT_EQ(Refresh(a).code, std::nullopt);
  ASSERT_EQ(a.friends->PendingFriendCount(), 23);
  // 23 relations: one more is sent; at 24 the next is still sent; at 25 none.
  EXPECT_EQ(Run([&](auto ok, auto fail) { a.friends->SendFriendRequest(b.id, ok, fail); }).code, std::nullopt);
  HttpPlayer last(server->Url());
  last.SignIn();
  ASSERT_EQ(Refresh(a).code, std::nullopt);
  ASSERT_EQ(a.friends->PendingFriendCount(), 24);
  EXPECT_EQ(Run([&](auto ok, auto fail) { a.friends->SendFriendRequest(last.playerId, ok, fail); }).code, std::nullopt);
  ASSERT_EQ(Refresh(a).code, std::nullopt);
  ASSERT_EQ(a.friends->PendingFriendCount(), 25);
  HttpPlayer more(server->Url());
  more.SignIn();
  EXPECT_EQ(Run([&](auto ok, auto fail) { a.friends->SendFriendRequest(more.playerId, ok, fail); }).code,
            Code::FriendLimitReached);
  EXPECT_EQ(Run([&](auto ok, auto fail) { a.friends->SendFriendRequest(a.id, ok, fail); }).code,
            Code::FriendLimitReached);
  json reply;
  more.Post("/Client/GetFriendsList", json::object(), &reply);
  EXPECT_TRUE(reply["data"]["Friends"].empty()) << "a refused request reaches the service";
}

// Friends chat both ways on their channel: each message comes once, in time-token order, on
// the main loop, and a stranger can neither read nor write there.
TEST_F(SocialOnlineTest, FriendsChatBothWaysInOrderAndAStrangerIsKeptOut) {
  using Quenzo::ClientServerShared::Messaging::SharedMessagingUtils;
  using Quenzo::Messaging::ChatCellViewData;
  using Quenzo::Messaging::MessagingService;
  ASSERT_NO_FATAL_FAILURE(MakeFriends());
  const std::string channel = SharedMessagingUtils::GetFriendChannelID(b.id, a.id);
  ASSERT_EQ(channel, SharedMessagingUtils::GetFriendChannelID(a.id, b.id));

  auto* messaging = engine::GameObject::Create("Messaging")->AddComponent<MessagingService>();
  const auto send = [&](const std::string& from, const std::string& text) {
    auto payload = SharedMessagingUtils::GenerateBaseMessage(1, from);
    payload["msg"] = SharedMessagingUtils::EncodeMessage(text);
    int64_t token = 0;
    messaging->Publish(
        channel, payload, [&](int64_t t) { token = t; }, [](const QuenzoError& e) { ADD_FAILURE() << e.ToString(); });
    return token;
  };
  // B listens from now on; A writes twice, B answers.
  ASSERT_EQ(Refresh(b).code, std::nullopt);
  messaging->ConnectToPubnub();
  ASSERT_TRUE(messaging->Connected());
  ASSERT_TRUE(messaging->Channels().contains(channel));
  std::vector<ChatCellViewData> got;
  bool inside = false;
  auto sub = messaging->OnMessageReceived.Subscribe([&](const ChatCellViewData& m) {
    EXPECT_FALSE(inside) << "delivered re-entrantly";
    inside = true;
    got.push_back(m);
    inside = false;
  });
  Use(a);
  const int64_t t1 = send(a.id, "hello bobby");
  const int64_t t2 = send(a.id, "are you there?");
  EXPECT_LT(t1, t2);
  Use(b);
  ASSERT_EQ(Refresh(b).code, std::nullopt);
  const int64_t t3 = send(b.id, "yes!");
  EXPECT_LT(t2, t3);
  // Delivered by the service's own frames, not by the publish.
  EXPECT_TRUE(got.empty());
  ASSERT_TRUE(StepUntilHeard([&] { return got.size() >= 3; }));
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].Message, "hello bobby");
  EXPECT_EQ(got[1].Message, "are you there?");
  EXPECT_EQ(got[2].Message, "yes!");
  EXPECT_EQ(got[0].SenderID(), a.id);
  EXPECT_EQ(got[2].SenderID(), b.id);
  EXPECT_EQ(got[0].Timetoken, t1);
  EXPECT_EQ(got[2].Timetoken, t3);
  // The next answer brings the next line only: none comes twice.
  const int64_t t4 = send(b.id, "still there?");
  ASSERT_TRUE(StepUntilHeard([&] { return got.size() >= 4; }));
  StepUntilHeard([] { return false; }, 0.3);
  ASSERT_EQ(got.size(), 4u) << "no message comes twice";
  EXPECT_EQ(got[3].Timetoken, t4);

  // A fresh listener starts after the newest message written, so the next one reaches it.
  auto* late = engine::GameObject::Create("Late")->AddComponent<MessagingService>();
  late->ConnectToPubnub();
  EXPECT_EQ(late->LastTimetoken(), t4);

  std::vector<ChatCellViewData> history;
  messaging->History(channel, 10, [&](const auto& list) { history = list; });
  ASSERT_EQ(history.size(), 4u);
  EXPECT_EQ(history.front().Message, "hello bobby");

  HttpPlayer stranger(server->Url());
  stranger.SignIn();
  json reply;
  EXPECT_EQ(stranger.Post("/Chat/Publish", json{{"Channel", channel}, {"Message", {{"msg", "x"}}}}, &reply), 403);
  EXPECT_EQ(
      stranger.Post("/Chat/Subscribe", json{{"Channels", {channel}}, {"Timetoken", std::to_string(t1 - 1)}}, &reply),
      200);
  EXPECT_TRUE(reply["data"]["Messages"].empty());
  EXPECT_EQ(reply["data"]["Refused"], json::array({channel}));
  EXPECT_EQ(stranger.Post("/Chat/Subscribe", json{{"Channels", {"player-" + a.id}}, {"Timetoken", "1"}}, &reply), 200);
  EXPECT_EQ(reply["data"]["Refused"].size(), 1u);
}

// Headless frames run far faster than real time; the chat asks for news ten times a real
// second, so a long run of quick frames stays within the service's rate for its token.
TEST_F(SocialOnlineTest, TheChatPollsByRealTimeSoQuickFramesStayWithinTheServicesRate) {
  using Quenzo::ClientServerShared::Messaging::SharedMessagingUtils;
  using Quenzo::Messaging::ChatCellViewData;
  using Quenzo::Messaging::MessagingService;
  ASSERT_NO_FATAL_FAILURE(StartChat());
  MessagingService* messaging = chat;
  std::vector<ChatCellViewData>& got = heard;

  // A minute of game time: at one poll a tenth of a game second it would be 600 asks.
  const auto began = std::chrono::steady_clock::now();
  h.Step(3600);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  ASSERT_LT(seconds, 30.0) << "the frames are meant to outrun real time";
  EXPECT_LE(messaging->PollsSent(), static_cast<int>(seconds / MessagingService::cPollSeconds) + 2)
      << "one ask a tenth of a real second, over " << seconds << " s";

  // Still heard: a line written now arrives once a tenth of a real second has gone by.
  const std::string channel = SharedMessagingUtils::GetFriendChannelID(a.id, b.id);
  auto payload = SharedMessagingUtils::GenerateBaseMessage(1, b.id);
  payload["msg"] = SharedMessagingUtils::EncodeMessage("still here");
  messaging->Publish(channel, payload, nullptr, [](const QuenzoError& e) { ADD_FAILURE() << e.ToString(); });
  for (int i = 0; i < 40 && got.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    h.Step(1);
  }
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].Message, "still here");

  std::ifstream log(server->Dir() / "server.log");
  const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.find("\"status\":429"), std::string::npos) << "a poll was refused for its rate:\n"
                                                            << text.substr(0, 2000);
}

// The poll the service holds open waits on the chat's own thread: frames go on while it is
// out, focus loss and destruction end it at once instead of waiting out the hold, and with
// focus back the next line is heard. A channel that keeps talking is still asked at most
// ten times a real second.
TEST_F(SocialOnlineTest, AHeldPollNeitherStallsFramesNorOutlivesFocusOrItsService) {
  using Quenzo::ClientServerShared::Messaging::SharedMessagingUtils;
  using Quenzo::Messaging::ChatCellViewData;
  using Quenzo::Messaging::MessagingService;
  using Clock = std::chrono::steady_clock;
  const auto secondsSince = [](Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); };
  ASSERT_NO_FATAL_FAILURE(StartChat());
  MessagingService* messaging = chat;
  std::vector<ChatCellViewData>& got = heard;
  const std::string channel = SharedMessagingUtils::GetFriendChannelID(a.id, b.id);
  const auto send = [&](const std::string& text) {
    auto payload = SharedMessagingUtils::GenerateBaseMessage(1, b.id);
    payload["msg"] = SharedMessagingUtils::EncodeMessage(text);
    messaging->Publish(channel, payload, nullptr, [](const QuenzoError& e) { ADD_FAILURE() << e.ToString(); });
  };
  const double hold = MessagingService::cHoldMilliseconds / 1000.0;

  h.Step(1);
  ASSERT_TRUE(messaging->Polling());
  const int asked = messaging->PollsSent();
  const auto held = Clock::now();
  h.Step(120);
  EXPECT_TRUE(messaging->Polling()) << "the frames went on while the service held the poll";
  EXPECT_EQ(messaging->PollsSent(), asked);
  ASSERT_LT(secondsSince(held), hold / 2) << "frames waited for the held poll";

  // Focus lost: the poll ends now, not when the service would have answered it.
  const auto paused = Clock::now();
  h.world().SendApplicationPause(true);
  EXPECT_LT(secondsSince(paused), hold / 2);
  EXPECT_FALSE(messaging->Polling());
  send("while away");
  StepUntilHeard([] { return false; }, 0.3);
  EXPECT_TRUE(got.empty()) << "no poll out of focus";
  EXPECT_EQ(messaging->PollsSent(), asked);
  h.world().SendApplicationPause(false);
  ASSERT_TRUE(StepUntilHeard([&] { return got.size() == 1; }));
  EXPECT_EQ(got[0].Message, "while away") << "the line written out of focus comes with focus back";

  // A talkative channel: each answer comes at once, the asks keep their pace.
  const auto talking = Clock::now();
  const int before = messaging->PollsSent();
  for (int i = 0; i < 20; ++i) {
    send("line " + std::to_string(i));
    StepUntilHeard([] { return false; }, 0.03);
  }
  ASSERT_TRUE(StepUntilHeard([&] { return got.size() == 21; })) << got.size();
  EXPECT_LE(messaging->PollsSent() - before,
            static_cast<int>(secondsSince(talking) / MessagingService::cPollSeconds) + 2);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(got[static_cast<size_t>(i) + 1].Message, "line " + std::to_string(i));

  // Destroyed while a poll is held: the service goes at once, its thread with it.
  ASSERT_TRUE(StepUntilHeard([&] { return messaging->Polling(); }));
  const auto destroyed = Clock::now();
  engine::Destroy(&messaging->gameObject());
  h.Step(1);
  EXPECT_LT(secondsSince(destroyed), hold / 2);
}

// The toasts follow the friends model: a request received since the last refresh, a sent
// one accepted, and a friend's chat line while that chat is not open.
TEST_F(SocialOnlineTest, ToastsFollowNewRequestsAcceptedOnesAndAFriendsChatLine) {
  using Quenzo::NotificationService;
  using Quenzo::ClientServerShared::Messaging::SharedMessagingUtils;
  Use(a);
  auto* toasts = engine::GameObject::Create("Toasts")->AddComponent<NotificationService>();
  auto* messaging = engine::GameObject::Create("Messaging")->AddComponent<Quenzo::Messaging::MessagingService>();
  ASSERT_EQ(Run([&](auto ok, auto fail) { a.friends->SendFriendRequest(b.id, ok, fail); }).code, std::nullopt);
  h.Step(2);
  ASSERT_EQ(Refresh(a).code, std::nullopt);
  h.Step(2);
  EXPECT_FALSE(toasts->IsShowingNotification()) << "the first refresh only learns what there is";

  Use(b);
  ASSERT_EQ(Run([&](auto ok, auto fail) { b.friends->AcceptFriendInvite(a.id, ok, fail); }).code, std::nullopt);
  HttpPlayer stranger(server->Url());
  stranger.SignIn();
  ASSERT_TRUE(stranger.Function("SendFriendRequest", json{{"friendPlayFabId", a.id}}).value("success", false));
  Use(a);
  ASSERT_EQ(Refresh(a).code, std::nullopt);
  h.Step(1);
  ASSERT_TRUE(toasts->IsShowingNotification());
  EXPECT_TRUE(UiKitShown(toasts->InviteToast()) || UiKitShown(toasts->AcceptedToast()));
  EXPECT_EQ(toasts->QueuedCount(), 1u) << "the accepted request and the new one, one after the other";
  h.StepSeconds(3.6f);
  EXPECT_TRUE(UiKitShown(toasts->InviteToast()) || UiKitShown(toasts->AcceptedToast()));
  EXPECT_EQ(toasts->QueuedCount(), 0u);
  h.StepSeconds(3.6f);
  EXPECT_FALSE(toasts->IsShowingNotification());

  // B writes in their channel; A hears it and is told by a toast.
  messaging->ConnectToPubnub();
  ASSERT_TRUE(messaging->Channels().contains(SharedMessagingUtils::GetFriendChannelID(a.id, b.id)));
  Use(b);
  auto payload = SharedMessagingUtils::GenerateBaseMessage(1, b.id);
  payload["msg"] = SharedMessagingUtils::EncodeMessage("hi there, friend of mine");
  messaging->Publish(SharedMessagingUtils::GetFriendChannelID(a.id, b.id), payload, nullptr,
                     [](const QuenzoError& e) { ADD_FAILURE() << e.ToString(); });
  Use(a);
  ASSERT_TRUE(StepUntilHeard([&] { return UiKitShown(toasts->ChatToast()); })) << "a friend's line";
}

TEST_F(SocialOnlineTest, AMailGiftIsClaimedOnceAndTheReplyNamesTheClaimedSet) {
  Use(a);
  Quenzo::ClientServerShared::MailMessageData gift;
  gift.UID = "gift-1";
  int claimed = 0;
  std::optional<Code> second;
  Quenzo::MailGifts::ClaimGiftsRemote(
      gift, [&] { ++claimed; }, [](const QuenzoError& e) { ADD_FAILURE() << e.ToString(); });
  Quenzo::MailGifts::ClaimGiftsRemote(
      gift, [&] { ++claimed; }, [&](const QuenzoError& e) { second = e.QuenzoErrorCode; });
  EXPECT_EQ(claimed, 1);
  EXPECT_EQ(second, Code::MailGiftAlreadyClaimed);
  BackendClient::Post(
      "/Client/GetUserInventory", {}, false,
      [&](const nlohmann::ordered_json& d) { EXPECT_EQ(d["VirtualCurrency"].value("HC", 0), 25); },
      [](const platform::backend::BackendError& e) { ADD_FAILURE() << e.GenerateErrorReport(); });
}

TEST_F(SocialOnlineTest, AClanIsFoundedJoinedChattedInAndLeftOnlyWithTheServicesAgreement) {
  using Quenzo::ClientServerShared::Messaging::SharedMessagingUtils;
  using Quenzo::Messaging::ChatCellViewData;
  using Quenzo::Messaging::MessagingService;
  // One clans service for each player: the local clan is the signed-in player's own.
  auto* clans = engine::GameObject::Create("ClansA")->AddComponent<Quenzo::ClansService>();
  auto* clansB = engine::GameObject::Create("ClansB")->AddComponent<Quenzo::ClansService>();
  auto* messaging = engine::GameObject::Create("Messaging")->AddComponent<MessagingService>();
  Use(a);
  const auto create = [&](const std::string& name) {
    return Run(
        [&](auto ok, auto fail) { clans->CreateClan(name, "We fly", "bomb", Quenzo::ClanType::Private, 3, ok, fail); });
  };
  ASSERT_EQ(create("Rockets").code, std::nullopt);
  ASSERT_NE(clans->CurrentClan(), nullptr) << "the founder is in the clan the service made";
  const std::string clanID = clans->CurrentClan()->ClanID();
  EXPECT_EQ(clans->CurrentClan()->ChannelID(), "clanchat-" + clanID);
  // A second clan is refused, and the refusal is one: the success flag is honoured.
  const Answer second = create("Second");
  EXPECT_EQ(second.answers, 1);
  EXPECT_TRUE(second.code.has_value());
  EXPECT_EQ(clans->CurrentClan()->ClanID(), clanID);

  // The type and the level reached the service.
  std::string suggested;
  Quenzo::CloudFunctions::Call(
      "GetSuggestedClans", "GetSuggestedClans", Quenzo::SuggestedClans::RegionParameters(),
      [&](const Quenzo::QuenzoServerResponse& r) { suggested = r.Data().value_or(""); },
      [](const QuenzoError& e) { ADD_FAILURE() << e.ToString(); });
  const auto list = json::parse(suggested);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["ClanType"], 2);
  EXPECT_EQ(list[0]["RequiredLevel"], 3);

  Use(b);
  std::vector<std::shared_ptr<Quenzo::QuenzoClan>> found;
  clansB->SuggestedClans().GetSuggestedClans([&](const auto& l) { found = l; },
                                             [](const QuenzoError& e) { ADD_FAILURE() << e.ToString(); });
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->ClanName(), "Rockets");
  EXPECT_EQ(found[0]->MemberCount(), 1);
  ASSERT_EQ(Run([&](auto ok, auto fail) { clansB->JoinClan(found[0]->ClanID(), ok, fail); }).code, std::nullopt);
  ASSERT_NE(clansB->CurrentClan(), nullptr);
  EXPECT_EQ(clansB->CurrentClan()->ClanName(), "Rockets");

  // Another player's profile names its clan; a player in none names none.
  const auto clanOf = [&](const std::string& entity) {
    auto profile =
        std::make_shared<Quenzo::QuenzoProfile>("someone", entity, Quenzo::ClientServerShared::ProfileEntityData{},
                                                Quenzo::ClientServerShared::ReadOnlyEntityData{});
    std::optional<std::shared_ptr<Quenzo::QuenzoClan>> clan;
    clansB->FindClanOfPlayer(profile, [&](const std::shared_ptr<Quenzo::QuenzoClan>& c) { clan = c; });
    return std::make_pair(profile, clan);
  };
  const auto [founder, founderClan] = clanOf(a.entity);
  ASSERT_TRUE(founderClan.has_value()) << "answered";
  ASSERT_NE(*founderClan, nullptr);
  EXPECT_EQ((*founderClan)->ClanName(), "Rockets");
  EXPECT_TRUE(founder->InClan());
  EXPECT_EQ(founder->ClanID(), clanID);
  json loner;
  ASSERT_EQ(HttpPlayer(server->Url())
                .Post("/Client/LoginWithDevice",
                      json{{"DeviceId", "a-player-in-no-clan"},
                           {"InstallSecret", std::string(64, 's')},
                           {"CreateAccount", true}},
                      &loner),
            200);
  const auto [nobody, noClan] = clanOf(loner["data"]["EntityToken"]["Entity"]["Id"].get<std::string>());
  ASSERT_TRUE(noClan.has_value());
  EXPECT_EQ(*noClan, nullptr);
  EXPECT_FALSE(nobody->InClan());

  // Clan chat between the two members.
  const std::string channel = SharedMessagingUtils::GetClanChannelID(clanID);
  auto payload = SharedMessagingUtils::GenerateBaseMessage(1, b.id);
  payload["msg"] = SharedMessagingUtils::EncodeMessage("hi clan");
  int sent = 0;
  messaging->Publish(
      channel, payload, [&](int64_t) { ++sent; }, [](const QuenzoError& e) { ADD_FAILURE() << e.ToString(); });
  EXPECT_EQ(sent, 1);
  Use(a);
  std::vector<ChatCellViewData> history;
  messaging->History(channel, 10, [&](const auto& l) { history = l; });
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].Message, "hi clan");

  // A leave the service refuses keeps the clan; one it agrees to clears it.
  Use(b);
  clansB->SetClanForLocalPlayer(std::make_shared<Quenzo::QuenzoClan>(Quenzo::GetGroupResponse{"no-such-clan", "X"}));
  EXPECT_TRUE(Run([&](auto ok, auto fail) { clansB->LeaveClan(ok, fail); }).code.has_value());
  ASSERT_NE(clansB->CurrentClan(), nullptr);
  EXPECT_EQ(clansB->CurrentClan()->ClanID(), "no-such-clan");
  clansB->SetClanForLocalPlayer(found[0]);
  EXPECT_EQ(Run([&](auto ok, auto fail) { clansB->LeaveClan(ok, fail); }).code, std::nullopt);
  EXPECT_EQ(clansB->CurrentClan(), nullptr);
  EXPECT_TRUE(Run([&](auto ok, auto fail) { clansB->LeaveClan(ok, fail); }).code.has_value()) << "no clan to leave";

  // The founder's clan is found again by its membership, as at going online.
  Use(a);
  auto* fresh = engine::GameObject::Create("ClansA2")->AddComponent<Quenzo::ClansService>();
  fresh->FindLocalPlayerClan();
  ASSERT_NE(fresh->CurrentClan(), nullptr);
  EXPECT_EQ(fresh->CurrentClan()->ClanID(), clanID);
  EXPECT_EQ(fresh->CurrentClan()->ClanDescription(), "nothing..") << "a clan fetched by id";
  EXPECT_EQ(fresh->CurrentClan()->MemberCount(), 0);
}

// A write on a connection the other side has closed fails the call and leaves the game
// running: with a service configured, SIGPIPE no longer ends the process.
TEST(BackendClientSignals, AWriteOnAClosedConnectionFailsInsteadOfEndingTheGame) {
  BackendClient::Configure("http://127.0.0.1:9", std::filesystem::temp_directory_path().string());
  int ends[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
  ::close(ends[1]);
  errno = 0;
  EXPECT_EQ(::write(ends[0], "x", 1), -1);
  EXPECT_EQ(errno, EPIPE);
  ::close(ends[0]);
  BackendClient::Configure("", "");
}

}  // namespace
}  // namespace server_test

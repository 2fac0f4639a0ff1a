// Two of the game's clients on one real service: they find each other by id, become
// friends, and a block then keeps them apart. The clients take turns on the one backend
// client of the process, each signing in with its own install.
#include <gtest/gtest.h>

#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "data/ServerResponse.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "platform/backend/BackendClient.h"
#include "server/OnlineFixture.h"
#include "social/ClientPlayerFriends.h"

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
  std::unique_ptr<ClientPlayerFriends> friends = std::make_unique<ClientPlayerFriends>();
};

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
    Quenzo::ClientPlayerInfo::ResetIds();
    OnlineTest::TearDown();
  }

  void MakeClient(GameClient& c, const std::string& name, const std::string& displayName) {
    c.dir = server->Dir() / name;
    c.cache = engine::GameObject::Create("ProfileCache-" + name)->AddComponent<Quenzo::ProfileCache>();
    c.friends->Init(profiles);
    Use(c);
    Quenzo::CloudFunctions::Call("UpdateDisplayName", "UpdateDisplayName", {{"newDisplayName", displayName}},
                                 nullptr, [](const QuenzoError& e) { ADD_FAILURE() << e.ToString(); });
  }

  // The backend client acts for `c` from here on.
  void Use(GameClient& c) {
    profiles->SetProfileCache(c.cache);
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
    c.friends->Refresh(false, [&] { ++r.answers; }, [&](Quenzo::PlayFabErrorCode) {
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

  Use(b);
  Answer blocked;
  profiles->BlockPlayer(a.id, [&] { ++blocked.answers; }, [&](const QuenzoError&) { ADD_FAILURE(); });
  ASSERT_EQ(blocked.answers, 1);
  b.friends->RemoveBlockedUserFromLists(b.friends->Friends().at(a.id));
  EXPECT_FALSE(b.friends->HasFriends());
  // The service keeps the block in the read-only data the client reads after a sign-in.
  platform::backend::UserDataMap readOnly;
  BackendClient::Post("/Client/GetUserReadOnlyData", {}, false,
                      [&](const nlohmann::ordered_json& d) { readOnly = platform::backend::ToUserDataMap(d["Data"]); },
                      nullptr);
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
  EXPECT_EQ(Run([&](auto ok, auto fail) { a.friends->SendFriendRequest(last.playerId, ok, fail); }).code,
            std::nullopt);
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

}  // namespace
}  // namespace server_test


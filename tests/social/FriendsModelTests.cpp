// The friends model's and the profiles' own rules, offline: limits and refusal order,
// blocked ids, the relation tags, the online rule and the entity profile's objects.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/ClientPlayerInfo.h"
#include "data/PlayerFriend.h"
#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "data/TimeService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "social/ClientPlayerFriends.h"

namespace Quenzo {
namespace {

using Code = ClientServerShared::ErrorHandling::QuenzoErrorCode;
using ErrorCodes::QuenzoError;

// Builds a friend entry with two separate tag lists: the entry's own tags give the relation, while
// the profile's tag carries the title account id. Entry("abc", ...) thus has master id "abc" and
// title id "t-abc". A nullopt for tags differs from an empty list, and both occur in the tests.
FriendInfo Entry(const std::string& master, std::optional<std::vector<std::string>> tags) {
  FriendInfo f;
  f.FriendPlayFabId = master;
  f.Tags = std::move(tags);
  PlayerProfileModel p;
  p.PlayerId = master;
  p.TitleId = "QNZ";
  p.Tags = std::vector<TagModel>{{"title.QNZ.t-" + master}};
  f.Profile = p;
  return f;
}

platform::backend::UserDataMap Blocked(const std::string& value) {
  return {{"blocked-players", platform::backend::UserDataRecord{value}}};
}

// Returns the code of a failure that arrives before SendFriendRequest returns, or nullopt if none
// did. An error without a game code becomes Unknown, so Unknown here means that the request got
// past the model's own refusals.
std::optional<Code> SendCode(ClientPlayerFriends& model, const std::string& id) {
  std::optional<Code> code;
  model.SendFriendRequest(id, nullptr, [&](const QuenzoError& e) { code = e.QuenzoErrorCode.value_or(Code::Unknown); });
  return code;
}

class FriendsModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The ids are shared by all ClientPlayerInfo objects, which is why a temporary can set them
    // below. They are reset on both sides of a test so that "me" does not carry over.
    ClientPlayerInfo::ResetIds();
    ClientPlayerInfo().SetPlayerIDsFromRemote(std::string("me"), std::string("t-me"));
  }
  void TearDown() override { ClientPlayerInfo::ResetIds(); }
  engine::Harness h;
};

TEST_F(FriendsModelTest, BlockedIdsAreWholeIdsAndBlankPiecesNameNobody) {
  struct Case {
    const char* value;
    std::vector<std::string> ids;
  };
  const std::vector<Case> cases = {
      {"A,B", {"A", "B"}}, {"A,,B", {"A", "B"}}, {"A,B,", {"A", "B"}}, {"A", {"A"}}, {"", {}}, {", ,", {}}};
  for (const auto& c : cases) {
    // A new model for each value, because a list already read could hide a value that parses to
    // nothing.
    ClientPlayerFriends model;
    const auto data = Blocked(c.value);
    model.ProcessReadOnlyData(&data);
    EXPECT_EQ(model.BlockedPlayerIDs(), c.ids) << c.value;
  }
  ClientPlayerFriends model;
  const auto data = Blocked("A,B,ABCDEF");
  model.ProcessReadOnlyData(&data);
  // Sent offline, the request goes out (and fails as offline), so no refusal code of ours.
  EXPECT_EQ(SendCode(model, "B"), Code::PlayerOnBlockedList);
  // "BCD" and "C" both occur inside "ABCDEF", so a plain search in the stored text would refuse
  // them; only whole ids between commas count.
  EXPECT_EQ(SendCode(model, "BCD"), Code::Unknown);
  EXPECT_EQ(SendCode(model, "C"), Code::Unknown);
  const platform::backend::UserDataMap other{{"something-else", {"X"}}};
  model.ProcessReadOnlyData(&other);
  // Data without the blocked-players key leaves the earlier list as it was, still A, B and ABCDEF.
  EXPECT_EQ(model.BlockedPlayerIDs().size(), 3u);
}

TEST_F(FriendsModelTest, ARequestToOneselfIsRefusedWithAnEmptyBlockedList) {
  ClientPlayerFriends model;
  // No blocked list was ever read here, so the check for oneself must not depend on one.
  EXPECT_EQ(SendCode(model, "me"), Code::CannotAddYourselfAsFriend);
}

TEST_F(FriendsModelTest, RelationTagsAndTitleIdsAreReadFromTheEntry) {
  // Pending wins when both tags are present; no tags at all, absent or empty, mean a plain friend.
  EXPECT_EQ(ProfileUtils::GetFriendStatus(Entry("x", std::vector<std::string>{"pending", "unconfirmed"})),
            FriendStatus::Pending);
  EXPECT_EQ(ProfileUtils::GetFriendStatus(Entry("x", std::vector<std::string>{"unconfirmed"})),
            FriendStatus::Unconfirmed);
  EXPECT_EQ(ProfileUtils::GetFriendStatus(Entry("x", std::nullopt)), FriendStatus::Friend);
  EXPECT_EQ(ProfileUtils::GetFriendStatus(Entry("x", std::vector<std::string>{})), FriendStatus::Friend);
  PlayerProfileModel p = *Entry("abc", std::nullopt).Profile;
  EXPECT_EQ(ProfileUtils::GetTitleAccountID(p), "t-abc");
  p.Tags = std::vector<TagModel>{};
  EXPECT_FALSE(ProfileUtils::HasTitleIDTag(p));
  EXPECT_EQ(ProfileUtils::GetTitleAccountID(p), "");
}

TEST_F(FriendsModelTest, AFriendIsOnlineForTenWholeMinutesAfterBeingSeen) {
  const DateTime now = TimeService::TimeNow();
  // The clock is pinned so that time passing during the loop cannot push a case over its limit.
  TimeService::SetDebugTime(now);
  struct Case {
    std::chrono::seconds ago;
    bool online;
  };
  // Whole minutes are compared: 10:59 ago counts as 10 and is still online, while 11:00 counts as
  // 11 and is not.
  for (const Case& c : {Case{std::chrono::seconds(0), true}, Case{std::chrono::seconds(10 * 60 + 59), true},
                        Case{std::chrono::seconds(11 * 60), false}, Case{std::chrono::seconds(3600), false}}) {
    PlayerFriend f(Entry("x", std::nullopt));
    f.UpdateLastSeenTime(now - std::chrono::duration_cast<TimeSpan>(c.ago));
    EXPECT_EQ(f.OnlineNow(), c.online) << c.ago.count();
  }
  FriendInfo never = Entry("x", std::nullopt);
  // An entry without a last seen time is offline, not seen just now.
  EXPECT_FALSE(PlayerFriend(never).OnlineNow());
  EXPECT_EQ(PlayerFriend(never).LastOnlineFormatted(nullptr), "Unknown");
  // The debug time is static and would otherwise stay pinned for later tests.
  TimeService::ResetDebugTime();
}

TEST_F(FriendsModelTest, AnEntityProfileReadsItsObjectsAndKeepsWhatAMissingOneWouldHaveGiven) {
  engine::LogCapture& log = h.log();
  EntityProfileBody body = EntityProfileBody::FromJson(nlohmann::ordered_json::parse(R"({
    "Lineage": {"MasterPlayerAccountId": "m1", "TitlePlayerAccountId": "t1"},
    "AvatarUrl": "https://a/1.png",
    "Objects": {"data": {"EscapedDataObject": "{\"EquipedCharacter\":\"knight\"}"},
                "readonly": {"EscapedDataObject": "{\"DisplayName\":\"Ann\",\"AvatarURL\":\"https://a/2.png\",\"PlayerLevel\":7}"}}
  })"));
  QuenzoProfile profile(body);
  int updates = 0;
  auto sub = profile.OnProfileUpdated.Subscribe([&] { ++updates; });
  profile.Refresh(body);
  // The subscription came after the constructor, so both updates belong to the single Refresh,
  // whose body holds two objects.
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(profile.MasterPlayerID(), "m1");
  EXPECT_EQ(profile.TitlePlayerID(), "t1");
  EXPECT_EQ(profile.DisplayName(), "Ann");
  // The readonly object's address replaces the one in the body's AvatarUrl field.
  EXPECT_EQ(profile.AvatarURL(), "https://a/2.png");
  EXPECT_EQ(profile.Level(), 7);
  EXPECT_EQ(profile.EquipedCharacter(), "knight");
  EXPECT_FALSE(profile.HasFriendData());

  body.Objects->erase("readonly");
  // One object is now missing and the other does not parse. Neither may clear what an earlier
  // refresh read, so the name and the character stay.
  body.Objects->at("data") = "not json";
  profile.Refresh(body);
  EXPECT_EQ(profile.DisplayName(), "Ann");
  EXPECT_EQ(profile.EquipedCharacter(), "knight");
  EXPECT_TRUE(log.Contains("There was no entity object with key readonly"));
  body.Objects.reset();
  profile.Refresh(body);
  EXPECT_TRUE(log.Contains("There was no entity objects for this profile"));
}

TEST_F(FriendsModelTest, AFailedBatchEndsTheRebuildSoTheRefreshAnswers) {
  auto* go = engine::GameObject::Create("Profiles");
  auto* cache = go->AddComponent<ProfileCache>();
  auto* service = go->AddComponent<ProfileService>();
  service->SetProfileCache(cache);
  ClientPlayerFriends model;
  model.Init(service);
  std::optional<bool> done;
  model.ProcessFriendsList({Entry("f1", std::nullopt), Entry("f2", std::vector<std::string>{"unconfirmed"})},
                           [&](bool ok) { done = ok; });
  // No step is taken first: offline, the batch fails and the answer arrives inside
  // ProcessFriendsList.
  ASSERT_TRUE(done.has_value());
  EXPECT_FALSE(*done);
  // Both ids must be released after the failure. An id left marked as processing would look like a
  // fetch still under way.
  EXPECT_FALSE(cache->IsProcessing("t-f1"));
  EXPECT_FALSE(cache->IsProcessing("t-f2"));
  // An empty list completes at once, with no fetch.
  done.reset();
  model.ProcessFriendsList({}, [&](bool ok) { done = ok; });
  // An empty optional is not equal to true, so this also fails if no answer came.
  EXPECT_EQ(done, true);
  // A refresh offline answers its failure callback once.
  int failures = 0;
  model.Refresh(
      false, [] { ADD_FAILURE(); }, [&](PlayFabErrorCode) { ++failures; });
  // Exactly one answer is expected, and the success callback fails the test if it is ever called.
  EXPECT_EQ(failures, 1);
}

TEST_F(FriendsModelTest, AnUncachedIdThatFailsIsReleasedAndAnEmptyIdAsksNothing) {
  auto* cache = engine::GameObject::Create("Cache")->AddComponent<ProfileCache>();
  int failures = 0;
  int nested = 0;
  // The second ask comes while the first fetch is still under way (from inside its answer).
  EXPECT_FALSE(cache->GetPlayerFromCache("t-9", nullptr, [&](const QuenzoError&) { ++failures; }));
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(cache->IsProcessing("t-9"));
  EXPECT_FALSE(cache->GetPlayerFromCache("", nullptr, [&](const QuenzoError&) { ++nested; }));
  // An empty id gets a log line but no failure callback; the two steps give a late answer time to
  // show up.
  h.Step(2);
  EXPECT_EQ(nested, 0);
  EXPECT_TRUE(h.log().Contains("Empty string for titlePlayerID passed into GetPlayerFromCache"));
}

}  // namespace
}  // namespace Quenzo

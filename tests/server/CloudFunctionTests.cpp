// Each of the game's cloud functions called the game's way (CloudFunctions::Call), against
// a real service process: every call answers one callback with the common reply.
#include <gtest/gtest.h>

#include <set>

#include "Api.h"
#include "data/ServerResponse.h"
#include "platform/backend/BackendClient.h"
#include "server/OnlineFixture.h"

namespace server_test {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// What one call came to, whichever callback ran. Both callbacks raise answers, so 1 means that
// exactly one of them ran, once. After an error success stays false, and gameCode is set only if
// the error carried a game code.
struct Outcome {
  int answers = 0;
  bool success = false;
  std::string data;
  int hardCurrency = 0;
  std::optional<int> gameCode;
};

// Returns what the callbacks wrote into the local Outcome. They hold it by reference, so they must
// run before Call returns: a later answer would be missing from the result and would write to a
// dead local.
Outcome CallFunction(const std::string& name, const ordered_json& parameters) {
  Outcome o;
  Quenzo::CloudFunctions::Call(
      name, name, parameters,
      [&](const Quenzo::QuenzoServerResponse& r) {
        ++o.answers;
        o.success = r.Success();
        o.data = r.Data().value_or("");
        o.hardCurrency = r.HardCurrencyAwarded();
      },
      [&](const Quenzo::ErrorCodes::QuenzoError& e) {
        ++o.answers;
        if (e.QuenzoErrorCode) o.gameCode = static_cast<int>(*e.QuenzoErrorCode);
      });
  return o;
}

// Plays one account through the steps in order, then compares the functions called with the
// service's own table. State carries over from row to row, so moving or removing one can change
// what later rows get.
TEST_F(OnlineTest, EveryCloudFunctionAnswersTheGamesCallsInPlay) {
  const std::string me = SignInClient();
  HttpPlayer other(server->Url());
  other.SignIn();
  const std::string them = other.playerId;

  // One row: the call, whether it should succeed and what else to check. Hard currency is compared
  // for each row, so an award that a row does not name fails it.
  struct Step {
    const char* name;
    ordered_json parameters;
    bool success;
    std::optional<int> gameCode = std::nullopt;
    const char* dataHas = "";
    int hardCurrency = 0;
  };
  const ordered_json version{{"titleDataVersion", "development"}};
  // Several rows repeat a call to show that it works once: the Facebook reward gives 50, then
  // error 9; gift-1 gives 25, then 15; pinata-tier1 becomes pinata-tier2, then 19. The friend rows
  // build on each other: after the retraction there is no request to accept or reject, and the
  // referral makes the friendship that RemoveFriend ends. DeleteAccount stays last because it ends
  // the session.
  const std::vector<Step> steps = {
      {"NewPlayerInitialize", version, true, std::nullopt, "character-knight"},
      {"UpdatePlayerData",
       {{"playerGeneralDataJSON", R"({"LastModified":"2026-12-28T12:00:00Z"})"}, {"playerEquipmentDataJSON", nullptr}},
       true,
       std::nullopt,
       "generaldata"},
      {"UpdatePlayerData", {{"playerGeneralDataJSON", "not a record"}}, false, 1},
      {"GrantDefaultEquipment", version, true},
      {"UpgradeContainer",
       {{"titleDataVersion", "development"}, {"containerID", "pinata-tier1"}},
       true,
       std::nullopt,
       "pinata-tier2"},
      {"UpgradeContainer", {{"titleDataVersion", "development"}, {"containerID", "pinata-tier1"}}, false, 19},
      {"UpgradeContainer", {{"titleDataVersion", "development"}, {"containerID", "pinata-tier2"}}, false, 17},
      {"CheckRewardClaimState",
       {{"titleDataVersion", "development"}, {"rewardType", "Facebook"}},
       true,
       std::nullopt,
       "",
       50},
      {"CheckRewardClaimState", {{"titleDataVersion", "development"}, {"rewardType", "Facebook"}}, false, 9},
      {"StartNewAvailableDailyRewardEvent", version, true, std::nullopt, "welcome-week"},
      {"MailClaimGift", {{"titleDataVersion", "development"}, {"mailID", "gift-1"}}, true, std::nullopt, "", 25},
      {"MailClaimGift", {{"titleDataVersion", "development"}, {"mailID", "gift-1"}}, false, 15},
      {"MailClaimGift", {{"titleDataVersion", "development"}, {"mailID", "no-such-mail"}}, false, 16},
      {"UpdateDisplayName", {{"newDisplayName", "Brickbreaker"}}, true, std::nullopt, "Brickbreaker"},
      {"UpdateDisplayName", {{"newDisplayName", "a\nb"}}, false, 1},
      {"UpdateAvatarURL", {{"newAvatarURL", "https://example.org/a.png"}}, true},
      {"UpdateAvatarURL", {{"newAvatarURL", "javascript:alert(1)"}}, false, 1},
      {"SendFriendRequest", {{"friendPlayFabId", me}}, false, 7},
      {"SendFriendRequest", {{"friendPlayFabId", them}}, true},
      {"SendFriendRequest", {{"friendPlayFabId", them}}, false, 13},
      {"RetractFriendRequest", {{"friendPlayFabId", them}}, true},
      {"AcceptFriendRequest", {{"friendPlayFabId", them}}, false, 1},
      {"RejectFriendRequest", {{"friendPlayFabId", them}}, false, 1},
      {"AddTwoFriendsOnReferral", {{"friendPlayFabId", them}}, true, std::nullopt, "", 50},
      {"AddTwoFriendsOnReferral", {{"friendPlayFabId", them}}, false, 6},
      {"RemoveFriend", {{"friendPlayFabId", them}}, true},
      {"RemoveFriend", {{"friendPlayFabId", them}}, false, 1},
      {"BlockPlayer", {{"friendPlayFabId", them}}, true},
      {"ClanCreated",
       {{"clanName", "Bouncers " + me.substr(0, 6)},
        {"description", "We bounce"},
        {"badgeID", "b1"},
        {"continentCode", "EU"},
        {"countryCode", "NL"},
        {"language", "nl" + me.substr(0, 6)}},
       true},
      {"ClanCreated",
       {{"clanName", "Another " + me.substr(0, 6)},
        {"description", ""},
        {"badgeID", "b1"},
        {"continentCode", "EU"},
        {"countryCode", "NL"},
        {"language", "nl"}},
       false,
       1},
      {"GetSuggestedClans",
       {{"continentCode", "EU"}, {"countryCode", "--"}, {"language", "nl" + me.substr(0, 6)}},
       true,
       std::nullopt,
       "Bouncers"},
      {"GetSuggestedClans",
       {{"continentCode", "EU"}, {"countryCode", "--"}, {"language", "no" + me.substr(0, 6)}},
       false,
       10},
      {"DeleteAccount", {{"friendPlayFabId", me}}, true},
  };

  std::set<std::string> called;
  std::string clan;
  for (const auto& step : steps) {
    const Outcome o = CallFunction(step.name, step.parameters);
    SCOPED_TRACE(std::string(step.name) + " " + step.parameters.dump());
    EXPECT_EQ(o.answers, 1);
    EXPECT_EQ(o.success, step.success);
    // A code is compared only where the row names one, as the rows expected to fail do.
    if (step.gameCode) {
      EXPECT_EQ(o.gameCode, step.gameCode);
    }
    EXPECT_NE(o.data.find(step.dataHas), std::string::npos) << o.data;
    EXPECT_EQ(o.hardCurrency, step.hardCurrency);
    called.insert(step.name);
    // Keeps the new clan's id for the join and leave checks below. The second ClanCreated is
    // refused, and without the success test its reply would overwrite the id.
    if (std::string(step.name) == "ClanCreated" && o.success) clan = o.data;
    // The block is tested from the other side: the blocked player asks for friendship and gets
    // error 5.
    if (std::string(step.name) == "BlockPlayer") {
      EXPECT_EQ(other.Function("SendFriendRequest", {{"friendPlayFabId", me}})["quenzoErrorCode"], 5);
    }
    // Membership decides: a second clan is refused until the first is left.
    if (std::string(step.name) == "GetSuggestedClans" && o.success) {
      EXPECT_FALSE(CallFunction("JoinClan", {{"clanID", clan}}).success);
      // A wrong id must not end the membership: the next call, with the right id, succeeds only if
      // the player is still in the clan.
      EXPECT_FALSE(CallFunction("LeaveClan", {{"clanID", "not-" + clan}}).success);
      EXPECT_TRUE(CallFunction("LeaveClan", {{"clanID", clan}}).success);
      // Its only member gone, the clan is too; another player's clan takes the player in.
      EXPECT_FALSE(CallFunction("JoinClan", {{"clanID", clan}}).success);
      const json theirs = other.Function("ClanCreated", {{"clanName", "Theirs " + me.substr(0, 6)},
                                                         {"description", ""},
                                                         {"badgeID", "b2"},
                                                         {"continentCode", "EU"},
                                                         {"countryCode", "BE"},
                                                         {"language", "fr"}});
      ASSERT_TRUE(theirs["success"].get<bool>()) << theirs.dump();
      EXPECT_TRUE(CallFunction("JoinClan", {{"clanID", theirs["data"]}}).success);
      // These two have no row of their own, because they need a clan id known only at run time.
      // Without this line the comparison with the table would fail.
      called.insert({"JoinClan", "LeaveClan"});
    }
  }
  // The deleted account's token is gone with it.
  EXPECT_EQ(CallFunction("GrantDefaultEquipment", version).answers, 1);
  EXPECT_FALSE(platform::backend::BackendClient::IsClientLoggedIn());

  std::set<std::string> table;
  // The names come from the handler table linked into this test program, so a handler added there
  // without a step above fails the last comparison.
  for (const auto& [name, handler] : quenzo_server::CloudFunctions()) table.insert(name);
  // The rows name 19 different functions; JoinClan and LeaveClan make 21.
  EXPECT_EQ(table.size(), 21u);
  EXPECT_EQ(called, table);
}

// friendPlayFabId names the other side: the receiver when sending, the sender when accepting. The
// sender and a stranger try to accept first, so the receiver's success also shows that their
// attempts did not use up the request.
TEST_F(OnlineTest, AFriendRequestIsAcceptedOnlyByThePlayerItWasSentTo) {
  SignInClient();
  const std::string me = platform::backend::BackendClient::PlayerId();
  HttpPlayer other(server->Url()), third(server->Url());
  other.SignIn();
  third.SignIn();
  ASSERT_TRUE(CallFunction("SendFriendRequest", {{"friendPlayFabId", other.playerId}}).success);
  EXPECT_FALSE(CallFunction("AcceptFriendRequest", {{"friendPlayFabId", other.playerId}}).success);
  EXPECT_FALSE(third.Function("AcceptFriendRequest", {{"friendPlayFabId", me}})["success"].get<bool>());
  EXPECT_TRUE(other.Function("AcceptFriendRequest", {{"friendPlayFabId", me}})["success"].get<bool>());
  EXPECT_EQ(CallFunction("SendFriendRequest", {{"friendPlayFabId", other.playerId}}).gameCode, 6);
}

// A clan with no country is suggested by its language only: a request naming no country
// is not answered with every clan that names none either.
TEST_F(OnlineTest, ClansWithoutACountryAreNotSuggestedToAnAskerWithoutOne) {
  SignInClient();
  // Part of the player's id goes into the language, and through it into the clan name, so clans
  // left in a shared database do not answer these lookups.
  const std::string language = "yy" + platform::backend::BackendClient::PlayerId().substr(0, 8);
  ASSERT_TRUE(CallFunction("ClanCreated", {{"clanName", "Nowhere " + language},
                                           {"description", ""},
                                           {"badgeID", "b"},
                                           {"continentCode", "EU"},
                                           {"countryCode", ""},
                                           {"language", language}})
                  .success);
  HttpPlayer asker(server->Url());
  asker.SignIn();
  // With zz in front the language differs from the clan's, so finding that clan here could only
  // come from the missing country.
  EXPECT_EQ(asker.Function("GetSuggestedClans", {{"language", "zz" + language}})["quenzoErrorCode"], 10);
  EXPECT_TRUE(asker.Function("GetSuggestedClans", {{"language", language}})["success"].get<bool>());
}

// A leader's leaving must not end the clan while a member remains. In the first test the clan goes
// with its only member, so here the second player has to join before the leader leaves.
TEST_F(OnlineTest, AClanLeaderWhoLeavesHandsTheClanOn) {
  SignInClient();
  HttpPlayer member(server->Url());
  member.SignIn();
  const std::string language = "xx" + platform::backend::BackendClient::PlayerId().substr(0, 8);
  const Outcome made = CallFunction("ClanCreated", {{"clanName", "Hand " + language},
                                                    {"description", ""},
                                                    {"badgeID", "b"},
                                                    {"continentCode", "EU"},
                                                    {"countryCode", "--"},
                                                    {"language", language}});
  ASSERT_TRUE(made.success);
  ASSERT_TRUE(member.Function("JoinClan", {{"clanID", made.data}})["success"].get<bool>());
  EXPECT_TRUE(CallFunction("LeaveClan", {{"clanID", made.data}}).success);
  // The clan lives on with its one member, who may leave it in turn; then it is gone.
  EXPECT_TRUE(member.Function("GetSuggestedClans", {{"language", language}})["success"].get<bool>());
  EXPECT_TRUE(member.Function("LeaveClan", {{"clanID", made.data}})["success"].get<bool>());
  EXPECT_EQ(member.Function("GetSuggestedClans", {{"language", language}})["quenzoErrorCode"], 10);
}

}  // namespace
}  // namespace server_test

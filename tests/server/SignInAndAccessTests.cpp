// Sign-in, sessions and who may read or change what, against a real service process.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>

#include "platform/backend/BackendCalls.h"
#include "platform/backend/BackendClient.h"
#include "server/OnlineFixture.h"

namespace server_test {
namespace {

using nlohmann::json;
using platform::backend::BackendClient;
using platform::backend::BackendError;
using platform::backend::LoginResult;

TEST_F(OnlineTest, ANewInstallMakesAnAccountAndSignsInAgainAsTheSamePlayer) {
  LoginResult first, second;
  BackendClient::LoginWithDevice(
      true, [&](const LoginResult& r) { first = r; }, nullptr);
  // The login passes no error callback, so a failed login first shows here.
  ASSERT_TRUE(BackendClient::IsClientLoggedIn());
  EXPECT_TRUE(first.NewlyCreated);
  EXPECT_FALSE(first.PlayFabId.empty());
  EXPECT_EQ(first.Entity.Type, "title_player_account");
  EXPECT_EQ(BackendClient::PlayerId(), first.PlayFabId);

  // The install's credential stays in the data folder, readable by its owner only.
  const auto file = server->Dir() / "client" / "backend-install.json";
  ASSERT_TRUE(std::filesystem::exists(file));
  // Masks out the group-read bit: mode 0600 gives 0, while 0640 would give 0040 and fail.
  EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::group_read,
            std::filesystem::perms::none);

  // The same call, again allowed to create an account, must find the existing one through the
  // stored credential.
  BackendClient::LoginWithDevice(
      true, [&](const LoginResult& r) { second = r; }, nullptr);
  EXPECT_FALSE(second.NewlyCreated);
  EXPECT_EQ(second.PlayFabId, first.PlayFabId);
  EXPECT_EQ(second.Entity.Id, first.Entity.Id);
}

TEST_F(OnlineTest, TheDeviceIdAloneIsNoCredential) {
  HttpPlayer owner(server->Url());
  owner.SignIn();
  // Each case spoils one part of a sign-in. The wrong secret has 64 characters like the real one,
  // so it is refused for its value and not its length. The last case leaves CreateAccount out, so
  // an unknown device gets 404 and not a new account.
  struct Case {
    const char* what;
    json body;
    int status;
  } cases[] = {
      {"another secret",
       {{"DeviceId", owner.device}, {"InstallSecret", std::string(64, 'a')}, {"CreateAccount", true}},
       401},
      {"no secret", {{"DeviceId", owner.device}, {"CreateAccount", true}}, 400},
      {"a short secret", {{"DeviceId", owner.device}, {"InstallSecret", "1234"}, {"CreateAccount", true}}, 400},
      {"an unknown device, no account made", {{"DeviceId", "nobody"}, {"InstallSecret", owner.secret}}, 404},
  };
  HttpPlayer thief(server->Url());
  for (const auto& c : cases) {
    json reply;
    EXPECT_EQ(thief.Post("/Client/LoginWithDevice", c.body, &reply), c.status) << c.what << ": " << reply.dump();
    // A refusal must not hand out a session ticket anywhere in its body, whatever the status.
    EXPECT_FALSE(reply.dump().find("SessionTicket") != std::string::npos) << c.what;
  }
}

TEST_F(OnlineTest, ACallWithoutAValidTokenIsRefused) {
  HttpPlayer anonymous(server->Url());
  for (const std::string& token : std::vector<std::string>{"", "forged", std::string(300, 'x')}) {
    anonymous.token = token;
    json reply;
    // A failure prints the token's length, which tells the rounds apart: 6 for the forged one, 300
    // for the long one.
    EXPECT_EQ(anonymous.Post("/Client/GetUserData", json::object(), &reply), 401) << token.size();
    EXPECT_EQ(reply["errorCode"], platform::backend::cNotAuthenticated);
  }
}

// The second player names the first one's id in each read and in the deletion. The reads ignore it
// and answer for the token's owner; the deletion is refused with 403.
TEST_F(OnlineTest, ASecondPlayersTokenCannotReadOrChangeTheFirstsRecords) {
  HttpPlayer first(server->Url()), second(server->Url());
  first.SignIn();
  second.SignIn();
  ASSERT_EQ(first.Post("/Client/UpdateUserData", json{{"Data", {{"generaldata", "mine"}}}}), 200);

  // Every read answers the caller's own records only.
  json reply;
  ASSERT_EQ(second.Post("/Client/GetUserData", json{{"PlayFabId", first.playerId}}, &reply), 200);
  EXPECT_TRUE(reply["data"]["Data"].empty()) << reply.dump();
  ASSERT_EQ(second.Post("/Client/GetPlayerCombinedInfo", json{{"PlayFabId", first.playerId}}, &reply), 200);
  EXPECT_EQ(reply["data"]["InfoResultPayload"]["AccountInfo"]["PlayFabId"], second.playerId);
  EXPECT_TRUE(reply["data"]["InfoResultPayload"]["UserData"].empty());

  // Writes land in the caller's records; the first player's account cannot be deleted.
  ASSERT_EQ(second.Post("/Client/UpdateUserData", json{{"Data", {{"generaldata", "theirs"}}}}), 200);
  EXPECT_EQ(
      second.Post("/CloudScript/ExecuteFunction",
                  json{{"FunctionName", "DeleteAccount"}, {"FunctionParameter", {{"friendPlayFabId", first.playerId}}}},
                  &reply),
      403);
  // Read last, after the second player wrote the same key and tried the deletion: the value is
  // still there and unchanged.
  ASSERT_EQ(first.Post("/Client/GetUserData", json::object(), &reply), 200);
  EXPECT_EQ(reply["data"]["Data"]["generaldata"]["Value"], "mine");
}

TEST_F(OnlineTest, OversizedRequestsAndUnknownFunctionsAreRefused) {
  HttpPlayer p(server->Url());
  p.SignIn();
  json reply;
  // Two sizes, two answers: 307,200 characters are refused with 413 as too large a request, while
  // 66,560 get the 400 of a bad one.
  EXPECT_EQ(p.Post("/Client/UpdateUserData", json{{"Data", {{"generaldata", std::string(300 * 1024, 'x')}}}}, &reply),
            413);
  EXPECT_EQ(p.Post("/Client/UpdateUserData", json{{"Data", {{"generaldata", std::string(65 * 1024, 'x')}}}}, &reply),
            400);
  EXPECT_EQ(p.Post("/CloudScript/ExecuteFunction", json{{"FunctionName", "GrantEverything"}}, &reply), 404);
  // Seen from the content's files folder, this path leads to the title data that the fixture
  // really wrote, so the 404 does not come from a file that is not there.
  EXPECT_EQ(p.Post("/Client/GetContentDownloadUrl", json{{"Key", "../data/LocalQuenzoTitleData.json"}}, &reply), 404);
}

// Makes the service handle a good sign-in, an unknown function and a sign-in with a wrong secret,
// then searches its log for the token and both secrets.
TEST_F(OnlineTest, TheLogHoldsNoTokenNorSecret) {
  HttpPlayer p(server->Url());
  p.SignIn();
  p.Post("/CloudScript/ExecuteFunction", json{{"FunctionName", "NoSuchFunction"}});
  HttpPlayer(server->Url())
      .Post("/Client/LoginWithDevice", json{{"DeviceId", p.device}, {"InstallSecret", std::string(40, 'z')}});
  // Stops the service before reading: Terminate waits for the exit, so the log is complete. The
  // teardown's own Terminate then finds no process and returns.
  server->Terminate();
  EXPECT_EQ(server->lastExit, 0);
  std::ifstream in(server->Dir() / "server.log");
  const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Shows that the log was really read to its end; on an empty text the searches below would pass
  // without proving anything.
  EXPECT_NE(log.find("\"msg\":\"stopped\""), std::string::npos) << log;
  EXPECT_EQ(log.find(p.token), std::string::npos);
  EXPECT_EQ(log.find(p.secret), std::string::npos);
  EXPECT_EQ(log.find(std::string(40, 'z')), std::string::npos);
}

TEST_F(OnlineTest, HealthAnswersWithTheSchema) {
  HttpPlayer p(server->Url());
  httplib::Client http(server->Url());
  auto res = http.Get("/health");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  auto body = json::parse(res->body);
  EXPECT_EQ(body["status"], "ok");
  // Only a lower bound, so a later schema number does not break the test.
  EXPECT_GE(body["schema"].get<int>(), 1);
}

}  // namespace
}  // namespace server_test

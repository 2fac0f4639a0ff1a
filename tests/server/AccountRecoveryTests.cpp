// Recovering a player through the games account linked to it, against a real service: what
// the service takes as proof, and the game that restarts on the recovered player.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "analytics/PlatformManagers.h"
#include "data/ClientPlayerData.h"
#include "data/SaveRecords.h"
#include "data/TimeService.h"
#include "engine/core/Application.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "foundation/Service.h"
#include "platform/backend/BackendCalls.h"
#include "platform/backend/BackendClient.h"
#include "platform/signin/PlatformServices.h"
#include "progression/ProgressionService.h"
#include "server/OnlineFixture.h"
#include "shell/GameScenes.h"
#include "shell/boot/LoadingController.h"

namespace server_test {
namespace {

using nlohmann::json;
using platform::backend::BackendClient;
using platform::signin::GamesService;
using Quenzo::Service;

// Forty characters are enough for the service to check this as a proof: the first test shows that
// "1234" is refused as malformed, while forty other characters get as far as a mismatch. The tests
// also search logs for this exact run, so it must not occur there by chance.
const std::string cProof = std::string(40, 'p');

// A games account of this test alone: against PostgreSQL every test of a run shares one
// database, so an account linked by one test would be another player's in the next.
std::string Account(int n) {
  // The test's name goes into the id, so the same n in two tests gives two accounts. Within one
  // test, repeated calls give the same string, which lets a test link Account(7) and later log in
  // with it.
  const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // For n = 7 in process 4242 this gives "games-4242-7-" and a number below 1000000007. Callers
  // add a colon and the proof to make the whole code.
  return "games-" + std::to_string(::getpid()) + "-" + std::to_string(n) + "-" +
         std::to_string(std::hash<std::string>{}(test) % 1000000007u);
}

// Stops the service before reading, so lines written during shutdown are included. No request can
// follow this call, so it belongs at the end of a test.
std::string ServerLog(ServerProcess& server) {
  server.Terminate();
  std::ifstream in(server.Dir() / "server.log");
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(OnlineTest, AGamesAccountOpensOnlyThePlayerItIsLinkedToAndOnlyWithItsProof) {
  HttpPlayer earlier(server->Url());
  earlier.SignIn();
  json reply;
  ASSERT_EQ(earlier.Post("/Client/LinkGoogleAccount", json{{"ServerAuthCode", Account(7) + ":" + cProof}}, &reply), 200)
      << reply.dump();

  // Each row is a code that must be refused. A malformed code gets 400, a well-formed one with the
  // wrong proof 401, and an account nobody linked 404.
  struct Case {
    const char* what;
    std::string code;
    int status;
    int errorCode;
  } cases[] = {
      {"an account linked to nobody", Account(8) + ":" + cProof, 404, 1001},
      {"another proof", Account(7) + ":" + std::string(40, 'q'), 401, 1097},
      {"no proof", Account(7), 400, 1000},
      {"a short proof", "games-7:1234", 400, 1000},
      {"an id with a path in it", "../" + Account(7) + ":" + cProof, 400, 1000},
  };
  // This player has not signed in, so whatever it opens below it opens by the code alone.
  HttpPlayer other(server->Url());
  for (const auto& c : cases) {
    EXPECT_EQ(other.Post("/Client/LoginWithGoogleAccount", json{{"ServerAuthCode", c.code}}, &reply), c.status)
        << c.what << ": " << reply.dump();
    // A reply without an errorCode reads as 0, which matches no row and so fails the check.
    EXPECT_EQ(reply.value("errorCode", 0), c.errorCode) << c.what;
    EXPECT_EQ(reply.dump().find("SessionTicket"), std::string::npos) << c.what;
  }
  // The same client succeeds once the code is right, so the refusals above came from the codes and
  // not from the client.
  ASSERT_EQ(other.Post("/Client/LoginWithGoogleAccount", json{{"ServerAuthCode", Account(7) + ":" + cProof}}, &reply),
            200);
  EXPECT_EQ(reply["data"]["PlayFabId"], earlier.playerId);
  // The login found the existing player; it did not create one for the account.
  EXPECT_FALSE(reply["data"]["NewlyCreated"].get<bool>());

  // Another player cannot take the account without its proof, nor without asking to.
  HttpPlayer thief(server->Url());
  thief.SignIn();
  // The proof is right here but ForceLink is absent, so the answer is a conflict. The next request
  // has ForceLink and the wrong proof. Taking over an account needs both.
  EXPECT_EQ(thief.Post("/Client/LinkGoogleAccount", json{{"ServerAuthCode", Account(7) + ":" + cProof}}, &reply), 409);
  EXPECT_EQ(reply["errorCode"], 1012);
  EXPECT_EQ(thief.Post("/Client/LinkGoogleAccount",
                       json{{"ServerAuthCode", Account(7) + ":" + std::string(40, 'q')}, {"ForceLink", true}}, &reply),
            401);
  // Nor an install by its id alone: the install's secret proves it.
  EXPECT_EQ(thief.Post("/Client/LinkAndroidDeviceID",
                       json{{"DeviceId", earlier.device}, {"InstallSecret", std::string(64, 'x')}, {"ForceLink", true}},
                       &reply),
            401);
  // Signing in with the original device and secret shows that the refused forced link changed
  // nothing.
  HttpPlayer again(server->Url());
  again.SignIn(earlier.device, earlier.secret);
  EXPECT_EQ(again.playerId, earlier.playerId) << "the install still opens its own player";

  // This comes last because it stops the service.
  const std::string log = ServerLog(*server);
  EXPECT_EQ(log.find(cProof), std::string::npos) << "no proof in the service's log";
}

TEST_F(OnlineTest, AnInstallLinkedToAnotherPlayerOpensThatPlayerFromThenOn) {
  HttpPlayer earlier(server->Url());
  earlier.SignIn();
  ASSERT_EQ(earlier.Post("/Client/LinkGoogleAccount", json{{"ServerAuthCode", Account(7) + ":" + cProof}}), 200);
  // The client under test gets a player of its own first; otherwise the recovery below would have
  // nothing to switch away from.
  const std::string own = SignInClient();
  ASSERT_NE(own, earlier.playerId);

  // The callbacks write to locals that are checked on the next lines, so this test relies on each
  // call having run its callback by the time it returns.
  std::string recovered;
  BackendClient::LoginWithGoogleAccount(
      Account(7) + ":" + cProof, [&](const platform::backend::LoginResult& r) { recovered = r.PlayFabId; },
      [](const platform::backend::BackendError& e) { ADD_FAILURE() << e.GenerateErrorReport(); });
  EXPECT_EQ(recovered, earlier.playerId);
  // The login also moves the client's own session to the recovered player, not just the result
  // handed to the callback.
  EXPECT_EQ(BackendClient::PlayerId(), earlier.playerId);
  bool linked = false;
  // The first argument is the force flag. Without it the install stays with its first player and
  // the call fails with 1013.
  BackendClient::LinkAndroidDeviceID(
      false, [&] { ADD_FAILURE() << "taken without asking"; },
      [&](const platform::backend::BackendError& e) { linked = e.Error == 1013; });
  EXPECT_TRUE(linked) << "the install is another player's until forced";
  BackendClient::LinkAndroidDeviceID(
      true, [&] { linked = true; },
      [](const platform::backend::BackendError& e) { ADD_FAILURE() << e.GenerateErrorReport(); });
  // The lasting effect of the forced link shows here: a fresh sign-in by this install now opens
  // the earlier player.
  EXPECT_EQ(SignInClient(), earlier.playerId);

  // A refused recovery keeps the session in hand.
  bool refused = false;
  // Account(9) is linked to nobody, so this fails with 1001, as in the table of the first test.
  BackendClient::LoginWithGoogleAccount(
      Account(9) + ":" + cProof, [](const platform::backend::LoginResult&) { ADD_FAILURE(); },
      [&](const platform::backend::BackendError& e) { refused = e.Error == 1001; });
  EXPECT_TRUE(refused);
  EXPECT_TRUE(BackendClient::IsClientLoggedIn());
  EXPECT_EQ(BackendClient::PlayerId(), earlier.playerId);
}

// The game on this install, booted online as the executable boots it with --backend.
class RecoveryInGame : public OnlineTest {
 protected:
  // The content root, playing state and scenes are set before Boot() loads its first scene. A skip
  // returns before any of this runs.
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    // The booted game online outlasts the test's time under the sanitizers (seen in CI's
    // sanitizer stage); the normal build runs it.
    GTEST_SKIP() << "a booted online game outlasts the test's time under the sanitizers";
#endif
    OnlineTest::SetUp();
    engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
    engine::Application::SetPlaying(true);
    Quenzo::RegisterGameScenes();
    Quenzo::SetMainSceneOptions(Quenzo::MainSceneOptions{});
  }
  void TearDown() override {
    // The account is static state and would otherwise still be set for the next test in this
    // process.
    GamesService::SetAccount(std::nullopt);
    // The game goes before the base fixture is torn down, the reverse of the order they were set
    // up. After a skip the optional is empty and this does nothing.
    harness.reset();
    OnlineTest::TearDown();
  }
  // False while no controller exists, so it can be polled from the first step of a boot. It is
  // also true for a boot that finished earlier, so waiting for a restart needs a further
  // condition.
  static bool Loaded() {
    auto* loading = Service<Quenzo::LoadingController>::Get();
    return loading && loading->LoadingCompleted();
  }
  // A failed ASSERT here returns only from this helper, so callers wrap it in
  // ASSERT_NO_FATAL_FAILURE to stop the test as well.
  void Boot() {
    harness.emplace();
    engine::SceneManager::LoadScene("PreLoadingScreen");
    ASSERT_TRUE(harness->StepUntil(Loaded, 3000)) << harness->log().Dump();
    // A completed load does not by itself show that the game is online, so the session is checked
    // separately.
    ASSERT_TRUE(BackendClient::IsClientLoggedIn()) << harness->log().Dump();
  }
  std::optional<engine::Harness> harness;
};

TEST_F(RecoveryInGame, TheGameRestartsOnTheRecoveredPlayerAndTakesItsSaveNotThisInstallsOne) {
  // The player to recover played on an earlier install; its save is older than this one's.
  HttpPlayer earlier(server->Url());
  earlier.SignIn();
  Quenzo::ClientServerShared::PlayerGeneralData general;
  // This version is the marker that tells at the end whose save was loaded.
  general.FirstTimeAppVersion = "0.9-earlier";
  general.HasStartedGame = true;
  // Two days older than the present, so a choice by latest change would keep this install's save.
  // The test expects the recovered player's save even so.
  general.LastModified =
      Quenzo::ClientServerShared::RecordDateTime::Utc(Quenzo::TimeService::TimeNow() - std::chrono::hours(48));
  ASSERT_EQ(earlier.Post("/Client/UpdateUserData", json{{"Data", {{"generaldata", general.ToJson()}}}}), 200);
  ASSERT_EQ(earlier.Post("/Client/LinkGoogleAccount", json{{"ServerAuthCode", Account(7) + ":" + cProof}}), 200);

  ASSERT_NO_FATAL_FAILURE(Boot());
  const std::string own = BackendClient::PlayerId();
  ASSERT_NE(own, earlier.playerId);
  // This install has played and saved.
  Service<Quenzo::ProgressionService>::Get()->CacheSaveCheckpoint();
  ASSERT_TRUE(Service<Quenzo::ProgressionService>::Get()->SaveToDisk());
  ASSERT_TRUE(engine::PlayerPrefs::HasKey("playergeneraldata"));
  // The reference turns false once this controller is destroyed, which is how the tests tell a
  // restart from the boot that already finished.
  engine::Ref<Quenzo::LoadingController> first(Service<Quenzo::LoadingController>::Get());

  GamesService::SetAccount(GamesService::Account{Account(7), cProof});
  const auto code = GamesService::RequestServerAuthCode();
  ASSERT_TRUE(code.has_value());
  auto* google = Service<Quenzo::Analytics::GoogleManager>::Get();
  ASSERT_NE(google, nullptr) << "the boot chain places the games service's manager";
  google->GetLinkedGoogleAccountFromPlayFab(*code);
  // Loaded() alone would hold at once because of the first boot. Requiring the old controller to
  // be gone makes this wait for the new one.
  ASSERT_TRUE(harness->StepUntil([&] { return !first && Loaded(); }, 3000)) << harness->log().Dump();

  EXPECT_EQ(Service<Quenzo::LoadingController>::Get()->ReloadReason(), Quenzo::ReloadGameReason::RecoveredAccount);
  EXPECT_EQ(BackendClient::PlayerId(), earlier.playerId);
  // These lines trace the recovery from the account found linked, through login and device link,
  // to the restart. Only their presence is checked, not their order.
  for (const char* line :
       {"Google account already linked to an account.. attempting to recover playfab account using google user",
        "Authenticated with google on playfab", "Successfully linked device ID to playfab account",
        "Game restart reason: RecoveredAccount"})
    EXPECT_TRUE(harness->log().Contains(line)) << line;
  EXPECT_FALSE(harness->log().Contains(cProof)) << "the code never reaches the log";
  // The recovered player's own save, not the one this install made before.
  auto* progression = Service<Quenzo::ProgressionService>::Get();
  // Each pointer is checked before the next line follows the whole chain.
  ASSERT_TRUE(progression && progression->PlayerData() && progression->PlayerData()->PlayerGeneralData());
  EXPECT_EQ(progression->PlayerData()->PlayerGeneralData()->FirstTimeAppVersion, "0.9-earlier")
      << harness->log().Dump();
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("playergeneraldata.previousplayer")) << "this install's save is kept aside";
}

TEST_F(RecoveryInGame, ARefusedRecoveryLeavesTheGameOnItsOwnPlayer) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  const std::string own = BackendClient::PlayerId();
  engine::Ref<Quenzo::LoadingController> first(Service<Quenzo::LoadingController>::Get());
  // No test here links this fixed id, so the recovery must be refused.
  GamesService::SetAccount(GamesService::Account{"games-unlinked", cProof});
  Service<Quenzo::Analytics::GoogleManager>::Get()->GetLinkedGoogleAccountFromPlayFab(
      *GamesService::RequestServerAuthCode());
  // There is no event to wait for when nothing should happen, so the game gets a fixed number of
  // steps in which a wrong restart could begin.
  harness->Step(60);
  EXPECT_TRUE(first) << "no restart";
  // The logged error shows that the request was made and refused; without it, the unchanged player
  // would prove little.
  EXPECT_TRUE(harness->log().Contains("Playfab error: ")) << harness->log().Dump();
  EXPECT_EQ(BackendClient::PlayerId(), own);
  EXPECT_FALSE(harness->log().Contains(cProof));
}

}  // namespace
}  // namespace server_test

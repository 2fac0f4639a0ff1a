// The service going away: calls fail at once while it is gone, nothing is applied twice
// when the client retries, and no acknowledged write is lost to a killed process.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "data/ClientPlayerInfo.h"
#include "data/NetworkService.h"
#include "data/ProfileService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "platform/backend/BackendClient.h"
#include "server/OnlineFixture.h"

namespace server_test {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using platform::backend::BackendClient;
using platform::backend::BackendError;

TEST_F(OnlineTest, ACallWhileTheServiceIsDownFailsAtOnceAndTheClientComesBackWhenItDoes) {
  SignInClient();
  const int port = server->Port();
  server->Kill();

  int failures = 0;
  BackendError last;
  auto write = [&](const char* id) {
    BackendClient::Post("/Client/UpdateUserData", ordered_json{{"Data", {{"k", id}}}, {"RequestId", id}}, true, nullptr,
                        [&](const BackendError& e) {
                          ++failures;
                          last = e;
                        });
  };
  write("a");
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(last.Error, platform::backend::cConnectionError);
  EXPECT_FALSE(BackendClient::IsReachable());
  EXPECT_FALSE(BackendClient::CheckReachability());

  server->Start(port);
  // Offline until a check finds the service: nothing is sent meanwhile.
  write("b");
  EXPECT_EQ(failures, 2);
  EXPECT_TRUE(BackendClient::CheckReachability());
  json stored;
  bool wrote = false;
  BackendClient::Post(
      "/Client/UpdateUserData", ordered_json{{"Data", {{"k", "c"}}}, {"RequestId", "c"}}, true,
      [&](const auto&) { wrote = true; }, nullptr);
  EXPECT_TRUE(wrote);
}

TEST_F(OnlineTest, TheGameGoesOfflineWhenTheServiceStopsAndComesBackOnlineByItself) {
  engine::Harness harness;
  auto* go = engine::GameObject::Create("Services");
  auto* profile = go->AddComponent<Quenzo::ProfileService>();
  auto* network = go->AddComponent<Quenzo::NetworkService>();
  profile->Init();
  profile->ClientPlayerInfo()->LoadDataFromLocalStorage();
  std::vector<bool> modes;
  std::vector<Quenzo::NetworkService::ConnectionType> statuses;
  auto modeLink = network->OnOnlineModeChanged.Subscribe([&](bool on) { modes.push_back(on); });
  auto statusLink = network->OnNetworkServiceStatusChanged.Subscribe(
      [&](Quenzo::NetworkService::ConnectionType t) { statuses.push_back(t); });
  auto until = [&](const std::function<bool()>& done) {
    return harness.StepUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return done();
        },
        3000);
  };
  bool enabled = false;
  auto enable = [](Quenzo::NetworkService* n, bool* flag) -> engine::Routine {
    co_await n->TryEnableOnlineModeRoutine();
    *flag = true;
  };
  network->StartRoutine(enable(network, &enabled));
  ASSERT_TRUE(until([&] { return enabled; }));
  EXPECT_TRUE(network->InOnlineMode());
  EXPECT_TRUE(profile->IsLoggedIn());
  const std::string player = BackendClient::PlayerId();

  const int port = server->Port();
  server->Kill();
  // Online mode stays on until the next check finds the service gone (10 s later).
  harness.StepSeconds(Quenzo::NetworkService::cCheckIntervalConnected + 0.1f);
  ASSERT_TRUE(until([&] { return !network->InOnlineMode(); }));
  EXPECT_FALSE(network->HasConnectivity());
  EXPECT_EQ(modes, (std::vector<bool>{true, false}));

  server->Start(port);
  ASSERT_TRUE(until([&] { return network->InOnlineMode(); }));
  EXPECT_TRUE(network->HasConnectivity());
  EXPECT_EQ(modes, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(statuses,
            (std::vector<Quenzo::NetworkService::ConnectionType>{Quenzo::NetworkService::ConnectionType::Disconnected,
                                                                 Quenzo::NetworkService::ConnectionType::Connected}));
  EXPECT_EQ(BackendClient::PlayerId(), player);  // the same install, the same player

  network->ForceOfflineMode();
  EXPECT_FALSE(network->InOnlineMode());
  int failures = 0;
  BackendClient::Post("/Client/GetUserData", ordered_json::object(), false, nullptr, [&](const auto&) { ++failures; });
  EXPECT_EQ(failures, 1);
}

// The service's first answer to the checker does not sign the player in by itself: the boot
// chain does, once the local save is loaded, so the backend's copy is merged into it.
TEST_F(OnlineTest, AReachableServiceIsNotSignedIntoBeforeTheGameAsksForOnlineMode) {
  engine::Harness harness;
  auto* go = engine::GameObject::Create("Services");
  auto* profile = go->AddComponent<Quenzo::ProfileService>();
  auto* network = go->AddComponent<Quenzo::NetworkService>();
  profile->Init();
  // Frames a little real time apart: the check and a sign-in each take a round trip.
  const auto stepUntil = [&](const std::function<bool()>& done, int frames) {
    return harness.StepUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return done();
        },
        frames);
  };
  ASSERT_TRUE(stepUntil([&] { return network->HasConnectivity(); }, 3000));
  stepUntil([] { return false; }, 100);
  // The next check finds the service again.
  harness.StepSeconds(Quenzo::NetworkService::cCheckIntervalConnected + 0.1f);
  stepUntil([] { return false; }, 100);
  EXPECT_TRUE(network->HasConnectivity());
  EXPECT_FALSE(profile->IsLoggedIn());
  EXPECT_FALSE(network->InOnlineMode());

  profile->ClientPlayerInfo()->LoadDataFromLocalStorage();
  bool enabled = false;
  auto enable = [](Quenzo::NetworkService* n, bool* flag) -> engine::Routine {
    co_await n->TryEnableOnlineModeRoutine();
    *flag = true;
  };
  network->StartRoutine(enable(network, &enabled));
  ASSERT_TRUE(harness.StepUntil([&] { return enabled; }, 3000));
  EXPECT_TRUE(profile->IsLoggedIn());
  EXPECT_TRUE(network->InOnlineMode());
}

TEST_F(OnlineTest, ARetriedWriteIsAppliedOnce) {
  SignInClient();
  auto put = [](const char* value) {
    BackendClient::Post("/Client/UpdateUserData", ordered_json{{"Data", {{"k", value}}}, {"RequestId", "same-id"}},
                        true, nullptr, nullptr);
  };
  put("first");
  put("second");  // the same request again: answered from the first, not applied
  std::string value;
  BackendClient::Post(
      "/Client/GetUserData", ordered_json::object(), false,
      [&](const ordered_json& d) { value = d["Data"]["k"]["Value"]; }, nullptr);
  EXPECT_EQ(value, "first");
}

TEST_F(OnlineTest, AServiceKilledAmidAThousandWritesLosesNoAcknowledgedOneAndAppliesNoneTwice) {
  SignInClient();
  const int port = server->Port();
  constexpr int cWrites = 1000;
  std::vector<bool> acknowledged(cWrites, false);
  auto write = [&](int i, const std::string& value) {
    const std::string id = "w" + std::to_string(i);
    BackendClient::Post(
        "/Client/UpdateUserData", ordered_json{{"Data", {{id, value}}}, {"RequestId", id}}, true,
        [&, i](const auto&) { acknowledged[i] = true; }, nullptr);
  };
  // Another thread kills the service at a moment of its own, likely amid a request.
  std::thread killer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50 + std::random_device{}() % 150));
    server->Kill();
  });
  bool restarted = false;
  for (int i = 0; i < cWrites; ++i) {
    write(i, "v1");
    if (acknowledged[i]) continue;
    // The player's game comes back online once the service is there again, and retries.
    killer.join();
    server->Start(port);
    restarted = true;
    ASSERT_TRUE(BackendClient::CheckReachability());
    write(i, "v1");
    ASSERT_TRUE(acknowledged[i]) << i;
  }
  if (!restarted) killer.join();
  ASSERT_TRUE(restarted) << "the writes ended before the service was killed";
  // Every write again with its request id, as a client unsure of its replies would: the
  // service answers from what it applied, so no second value lands.
  for (int i = 0; i < cWrites; ++i) write(i, "v2");
  ordered_json data;
  BackendClient::Post(
      "/Client/GetUserData", ordered_json::object(), false, [&](const ordered_json& d) { data = d["Data"]; }, nullptr);
  int present = 0;
  for (int i = 0; i < cWrites; ++i) {
    EXPECT_TRUE(acknowledged[i]) << i;
    const std::string id = "w" + std::to_string(i);
    if (data.contains(id)) {
      ++present;
      EXPECT_EQ(data[id]["Value"], "v1") << id;
    }
  }
  EXPECT_EQ(present, cWrites);
}

TEST_F(OnlineTest, TheGameSignsInAndSyncsAfterALevelAndOfflineStaysOffline) {
  const auto gameData = server->Dir() / "game";
  const std::string out = (server->Dir() / "game.out").string();
  const std::string err = (server->Dir() / "game.err").string();
  auto play = [&](const std::string& backend) {
    std::string command = std::string(QUENZO_GAME_BIN) + " --headless --autoplay --seed 5 --frames 4000 --data-dir " +
                          gameData.string() + (backend.empty() ? "" : " --backend " + backend) + " >" + out + " 2>" +
                          err;
    return std::system(command.c_str());
  };
  auto read = [](const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  play(server->Url());
  const std::string log = read(err);
  EXPECT_NE(log.find("Successfully logged into playfab as NEW user"), std::string::npos) << log.substr(0, 2000);
  EXPECT_NE(log.find("Player data synced with the backend"), std::string::npos);

  // The game's own install signs in as the same player and finds its progress there.
  std::ifstream credential(gameData / "backend-install.json");
  const json install = json::parse(credential);
  HttpPlayer game(server->Url());
  game.SignIn(install["DeviceId"], install["InstallSecret"]);
  EXPECT_NE(log.find("Signed in as " + game.playerId), std::string::npos);
  json reply;
  ASSERT_EQ(game.Post("/Client/GetUserData", json::object(), &reply), 200);
  EXPECT_TRUE(reply["data"]["Data"].contains("generaldata")) << reply.dump();
  EXPECT_TRUE(reply["data"]["Data"].contains("activequestdata"));

  // Without the flag the game is offline as it always was: nothing reaches the service.
  std::filesystem::remove_all(gameData);
  play("");
  EXPECT_EQ(read(err).find("[Network] PlayfabRequest: Logging in"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(gameData / "backend-install.json"));
}

}  // namespace
}  // namespace server_test

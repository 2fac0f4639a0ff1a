/*
 * Gives each test its own service and a client pointed at it. The service starts first, because
 * its port and folder go into the client's settings.
 */
#include "server/OnlineFixture.h"

#include "engine/core/Prefs.h"
#include "platform/backend/BackendCalls.h"
#include "platform/backend/BackendClient.h"

namespace server_test {

using platform::backend::BackendClient;

void OnlineTest::SetUp() {
  server = std::make_unique<ServerProcess>();
  server->Start();
  engine::PlayerPrefs::Open(server->Dir() / "client" / "prefs.json");
  BackendClient::Configure(server->Url(), (server->Dir() / "client").string());
}

// The client and the preferences let go before the service is destroyed, which deletes the folder
// that holds their files.
void OnlineTest::TearDown() {
  BackendClient::Reset();
  engine::PlayerPrefs::ResetInMemory();
  server.reset();
}

std::string OnlineTest::SignInClient() {
  std::string id;
  BackendClient::LoginWithDevice(
      true, [&](const platform::backend::LoginResult& r) { id = r.PlayFabId; },
      [](const platform::backend::BackendError& e) { ADD_FAILURE() << e.GenerateErrorReport(); });
  return id;
}

}  // namespace server_test

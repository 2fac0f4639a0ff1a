#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "server/ServerProcess.h"

namespace server_test {

// A started service and the game's client signed out and pointed at it, with the client's
// data folder and preferences store in the service's scratch folder.
class OnlineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Signs the game's client in; its player id.
  std::string SignInClient();

  std::unique_ptr<ServerProcess> server;
};

}  // namespace server_test

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "Database.h"
#include "server/OnlineFixture.h"

namespace server_test {
namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<json> OutboxRecords(const fs::path& dir) {
  std::vector<json> out;
  std::ifstream in(dir / "analytics-outbox.jsonl");
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(json::parse(line));
  return out;
}

// The event names in the service's stream table, in arrival order.
std::vector<json> StoredRecords(ServerProcess& server) {
  auto factory = quenzo_server::MakeConnectionFactory(ServerProcess::DatabaseFor(server.Dir()));
  auto db = factory->Open();
  std::vector<json> out;
  for (const auto& row : db->Query("SELECT record FROM analytics_events ORDER BY player_id, seq", {}))
    out.push_back(json::parse(*row[0]));
  return out;
}

std::vector<std::string> Names(const std::vector<json>& records, const std::vector<std::string>& of) {
  std::vector<std::string> out;
  for (const auto& r : records) {
    const std::string name = r["Event Name"];
    if (std::find(of.begin(), of.end(), name) != of.end()) out.push_back(name);
  }
  return out;
}

const std::vector<std::string> cQuestFlow = {"Load Start", "Quest Begin", "Level Begin", "Level Complete",
                                             "Quest Complete"};

// What the bot's own lines say it played: Load Start, the quest begun, each level won begun and
// completed, the level it fell in begun, and a finished quest complete with the next one begun
// from the home. Online and offline runs may part ways by a frame's wait for the service, so
// each is held to what it played.
std::vector<std::string> PlayedFlow(const std::string& out) {
  std::vector<std::string> flow{"Load Start", "Quest Begin"};
  for (std::size_t at = out.find("quest 1 level "); at != std::string::npos; at = out.find("quest 1 level ", at + 1)) {
    flow.push_back("Level Begin");
    flow.push_back("Level Complete");
  }
  if (out.find("the hero fell in battle") != std::string::npos) flow.push_back("Level Begin");
  if (out.find("quest 1 complete") != std::string::npos) {
    flow.push_back("Quest Complete");
    flow.push_back("Quest Begin");
  }
  return flow;
}

class AnalyticsStream : public OnlineTest {
 protected:
  int Play(const fs::path& data, const std::string& backend, int frames) {
    const std::string command = std::string(QUENZO_GAME_BIN) + " --headless --autoplay --seed 5 --frames " +
                                std::to_string(frames) + " --data-dir " + data.string() +
                                (backend.empty() ? "" : " --backend " + backend) + " >" +
                                (server->Dir() / "game.out").string() + " 2>" + (server->Dir() / "game.err").string();
    return std::system(command.c_str());
  }
  std::vector<std::string> Played() { return PlayedFlow(Read(server->Dir() / "game.out")); }
};

std::vector<json> OfDevice(const std::vector<json>& records, const json& device) {
  std::vector<json> out;
  for (const auto& r : records)
    if (r["Device ID"] == device) out.push_back(r);
  return out;
}

TEST_F(AnalyticsStream, AnOnlineQuestReachesTheServiceInOrderEachOnceAndOfflineRunsFollowLater) {
#if defined(__SANITIZE_ADDRESS__)
  // It plays two whole quests in the game program, which the sanitizers slow past the test's
  // time; the normal build runs it.
  GTEST_SKIP() << "two whole quests outlast the test's time under the sanitizers";
#endif
  // Against PostgreSQL the run's earlier tests share the event table: only this test's
  // devices count.
  std::set<std::string> earlierDevices;
  for (const auto& r : StoredRecords(*server)) earlierDevices.insert(r["Device ID"].dump());
  auto ofThisTest = [&](std::vector<json> records) {
    std::erase_if(records, [&](const json& r) { return earlierDevices.count(r["Device ID"].dump()) > 0; });
    return records;
  };
  // Online: the quest's records reach the event table in order.
  const fs::path online = server->Dir() / "online";
  Play(online, server->Url(), 200000);
  const auto onlineFlow = Played();
  ASSERT_GT(onlineFlow.size(), 3u) << Read(server->Dir() / "game.out");
  const auto all = ofThisTest(StoredRecords(*server));
  ASSERT_FALSE(all.empty()) << Read(server->Dir() / "game.err").substr(0, 3000);
  const auto onlineRecords = OfDevice(all, all.front()["Device ID"]);
  EXPECT_EQ(onlineRecords.size(), all.size());
  EXPECT_EQ(Names(onlineRecords, cQuestFlow), onlineFlow);
  EXPECT_TRUE(OutboxRecords(online).empty());
  // No credential or reply body of the service reaches the log.
  const std::string log = Read(server->Dir() / "game.err");
  const json install = json::parse(Read(online / "backend-install.json"));
  EXPECT_EQ(log.find(install["InstallSecret"].get<std::string>()), std::string::npos);
  EXPECT_EQ(log.find("SessionTicket"), std::string::npos);

  // Offline: the records wait in the outbox, with the device's hash and not its identifier.
  const fs::path offline = server->Dir() / "offline";
  Play(offline, "", 200000);
  const auto waiting = OutboxRecords(offline);
  EXPECT_EQ(Names(waiting, cQuestFlow), Played());
  const json identity = json::parse(Read(offline / "device-identity.json"));
  ASSERT_FALSE(waiting.empty());
  for (const auto& record : waiting) {
    ASSERT_NE(record["Device ID"], identity["DeviceId"]) << "the device id left in clear";
    EXPECT_EQ(record["Game ID"], 7411);
  }
  EXPECT_EQ(ofThisTest(StoredRecords(*server)).size(), all.size());

  // The next run is online: the waiting records go first, each once, in their order.
  Play(offline, server->Url(), 600);
  const auto later = OfDevice(StoredRecords(*server), waiting.front()["Device ID"]);
  ASSERT_GE(later.size(), waiting.size()) << Read(server->Dir() / "game.err").substr(0, 3000);
  for (std::size_t i = 0; i < waiting.size(); ++i) EXPECT_EQ(later[i], waiting[i]) << i;
  EXPECT_TRUE(OutboxRecords(offline).empty());
}

}  // namespace
}  // namespace server_test

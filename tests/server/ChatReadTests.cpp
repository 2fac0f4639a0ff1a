// Chat polls only read: they run beside the writers instead of queueing behind every
// publish, and still miss nothing that was published.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include "Api.h"
#include "Database.h"
#include "server/OnlineFixture.h"

namespace server_test {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The process id keeps parallel runs apart, and a directory left under the same name is emptied
// first, so a test starts with no database. Removing the directory afterwards is up to the caller.
fs::path ChatReadScratch(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / ("quenzo-chat-read-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Two connections to one file are needed, since a transaction belongs to its connection.
TEST(ChatReadTransaction, ASqliteReadRunsWhileAWriterHoldsItsTurnAndCannotWriteItself) {
  const fs::path dir = ChatReadScratch("turn");
  auto factory = quenzo_server::MakeConnectionFactory((dir / "chat.db").string());
  auto writer = factory->Open();
  auto reader = factory->Open();
  writer->Exec("CREATE TABLE lines (n INTEGER)");
  writer->Exec("INSERT INTO lines (n) VALUES (1)");

  // The row with n = 2 stays uncommitted until after the read, so the reader must count 1 and not
  // 2.
  writer->Begin();
  writer->Exec("INSERT INTO lines (n) VALUES (2)");
  // The read must end while the writer still holds its turn, seeing only what was committed.
  auto read = std::async(std::launch::async, [&] {
    // The read runs on its own thread so that a blocked one shows up as a timeout instead of
    // hanging the test.
    reader->BeginRead();
    auto row = reader->One("SELECT COUNT(*) FROM lines", {});
    reader->Commit();
    // The outer dereference takes the row and the inner one the column's value; "none" marks a
    // query that returned no row.
    return row ? *(*row)[0] : std::string("none");
  });
  const bool ended = read.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  // The writer commits before the assertion on purpose. A failed assertion leaves the test, and
  // the future's destructor waits for its thread, so a read blocked by the writer must be released
  // first.
  writer->Commit();
  ASSERT_TRUE(ended) << "the read waited for the writer";
  EXPECT_EQ(read.get(), "1");

  // A read transaction that tries to write is refused at once, not queued.
  reader->BeginRead();
  EXPECT_THROW(reader->Exec("INSERT INTO lines (n) VALUES (3)"), quenzo_server::DatabaseError);
  // The refused write leaves the read transaction to be ended, and Begin() below needs the
  // connection free of it.
  reader->Rollback();
  // Afterwards the connection writes as before.
  reader->Begin();
  reader->Exec("INSERT INTO lines (n) VALUES (3)");
  reader->Commit();
  // Rows 1, 2 and 3 make three. A refused insert that had gone through after all would make four.
  EXPECT_EQ(*(*writer->One("SELECT COUNT(*) FROM lines", {}))[0], "3");
  // Both connections are closed before their database file is removed.
  reader.reset();
  writer.reset();
  fs::remove_all(dir);
}

// Four writers publish to one listener's channel while four of its sessions poll it: each
// session gets every line once, in token order.
TEST_F(OnlineTest, PollsBesideConcurrentPublishesMissAndRepeatNoLine) {
  HttpPlayer listener(server->Url());
  listener.SignIn();
  const std::string channel = "player-" + listener.playerId;
  std::vector<HttpPlayer> sessions;
  for (int i = 0; i < 4; ++i) {
    sessions.emplace_back(server->Url());
    // The same device and secret open the same player, so these are four sessions of one listener,
    // not four players.
    sessions.back().SignIn(listener.device, listener.secret);
    ASSERT_EQ(sessions.back().playerId, listener.playerId);
  }
  std::vector<HttpPlayer> writers;
  for (int i = 0; i < 4; ++i) {
    writers.emplace_back(server->Url());
    writers.back().SignIn();
  }
  constexpr int cLinesEach = 40;
  // Each session takes its starting token before any writer starts, so every line published below
  // lies after it.
  std::vector<std::string> tokens(sessions.size());
  for (size_t s = 0; s < sessions.size(); ++s) {
    json reply;
    ASSERT_EQ(sessions[s].Post("/Chat/Subscribe", json{{"Channels", {channel}}, {"Timetoken", "0"}}, &reply), 200);
    tokens[s] = reply["data"]["Timetoken"];
  }
  // The four writer threads share these counters, so they are atomic.
  std::atomic<int> published{0}, refusedPublishes{0};
  std::atomic<bool> writing{true};
  std::vector<std::thread> threads;
  for (size_t w = 0; w < writers.size(); ++w)
    threads.emplace_back([&, w] {
      for (int n = 0; n < cLinesEach; ++n) {
        // A line carries its writer and its number: "2:17" is the eighteenth line of the third
        // writer.
        const json body{{"Channel", channel}, {"Message", {{"line", std::to_string(w) + ":" + std::to_string(n)}}}};
        if (writers[w].Post("/Chat/Publish", body) == 200)
          ++published;
        else
          ++refusedPublishes;
      }
    });
  // Sized before the threads start. Each poller touches only its own element of this, of
  // failedPolls and of tokens, so no lock is needed.
  std::vector<std::vector<std::string>> got(sessions.size());
  std::vector<int> failedPolls(sessions.size(), 0);
  std::vector<std::thread> pollers;
  for (size_t s = 0; s < sessions.size(); ++s)
    pollers.emplace_back([&, s] {
      // Polls while the writers write, then until a poll after them brings nothing new.
      for (bool last = false; !last;) {
        // The flag is read before the poll, not after. If writing has ended by then, an empty
        // reply proves nothing is left; read afterwards, a line published in between could be
        // missed.
        last = !writing;
        json reply;
        if (sessions[s].Post("/Chat/Subscribe", json{{"Channels", {channel}}, {"Timetoken", tokens[s]}}, &reply) !=
            200) {
          // The token stays as it was, so a further poll would ask from the same place. Any
          // failure counted here fails the test below.
          ++failedPolls[s];
          continue;
        }
        const json& data = reply["data"];
        for (const auto& m : data["Messages"]) got[s].push_back(m["Message"]["line"].get<std::string>());
        // Lines in this reply may be followed by more, so only an empty poll made after the
        // writers ended can be the last.
        if (!data["Messages"].empty()) last = false;
        tokens[s] = data["Timetoken"];
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    });
  for (auto& t : threads) t.join();
  // Cleared only once every writer has been joined, which is what lets a poller trust an empty
  // reply.
  writing = false;
  for (auto& t : pollers) t.join();

  EXPECT_EQ(refusedPublishes.load(), 0);
  // Four writers of 40 lines make 160, the number each session must receive.
  ASSERT_EQ(published.load(), static_cast<int>(writers.size()) * cLinesEach);
  for (size_t s = 0; s < sessions.size(); ++s) {
    EXPECT_EQ(failedPolls[s], 0) << "session " << s;
    EXPECT_EQ(got[s].size(), static_cast<size_t>(published.load())) << "session " << s;
    // The count above rules out a shortfall, and equal sizes of the set and the list rule out a
    // repeat. Together they mean each line came exactly once.
    EXPECT_EQ(std::set<std::string>(got[s].begin(), got[s].end()).size(), got[s].size()) << "a line came twice";
    // Each writer's lines arrive in the order it wrote them.
    std::map<std::string, int> nextOf;
    for (const auto& line : got[s]) {
      const std::string who = line.substr(0, line.find(':'));
      const int n = std::stoi(line.substr(line.find(':') + 1));
      // A writer's counter starts at 0 when first looked up. "1:0", "0:0", "1:1" passes, since
      // writers may interleave; "1:0", "1:2" fails, because 1 was due.
      EXPECT_EQ(n, nextOf[who]++) << "session " << s << " line " << line;
    }
  }
}

// The poll writes its player's presence after the read, once per half minute.
TEST_F(OnlineTest, APollMarksItsPlayerSeenAfterItsRead) {
  HttpPlayer p(server->Url());
  p.SignIn();
  auto factory = quenzo_server::MakeConnectionFactory(ServerProcess::DatabaseFor(server->Dir()));
  auto db = factory->Open();
  // Signing in alone leaves no presence, so the row found later must come from the poll.
  EXPECT_FALSE(db->One("SELECT seen_at FROM presence WHERE player_id = $1", {p.playerId}).has_value());
  json reply;
  ASSERT_EQ(p.Post("/Chat/Subscribe", json{{"Channels", {"player-" + p.playerId}}, {"Timetoken", "0"}}, &reply), 200);
  auto seen = db->One("SELECT seen_at FROM presence WHERE player_id = $1", {p.playerId});
  ASSERT_TRUE(seen.has_value()) << "the poll left no presence";
  const long long at = std::stoll(*(*seen)[0]);
  // The service stamps the time in whole seconds during the request, so a few seconds of
  // difference are allowed.
  EXPECT_LE(std::llabs(at - quenzo_server::NowSeconds()), 5);
  ASSERT_EQ(p.Post("/Chat/Subscribe", json{{"Channels", {"player-" + p.playerId}}, {"Timetoken", "1"}}, &reply), 200);
  // The second poll falls within the same half minute, so the stored time must be exactly the
  // first one.
  EXPECT_EQ(std::stoll(*(*db->One("SELECT seen_at FROM presence WHERE player_id = $1", {p.playerId}))[0]), at);
}

// A poll with a wait and nothing new is held open: a line published meanwhile answers it
// at once, in every session holding the channel; one that hears nothing answers when its
// wait ends, with its token unchanged.
TEST_F(OnlineTest, AHeldPollIsAnsweredByTheNextLineOrWhenItsWaitEnds) {
  HttpPlayer listener(server->Url());
  listener.SignIn();
  HttpPlayer second(server->Url());
  second.SignIn(listener.device, listener.secret);
  HttpPlayer writer(server->Url());
  writer.SignIn();
  const std::string channel = "player-" + listener.playerId;
  json reply;
  ASSERT_EQ(listener.Post("/Chat/Subscribe", json{{"Channels", {channel}}, {"Timetoken", "0"}}, &reply), 200);
  const std::string token = reply["data"]["Timetoken"];
  // A wait that is not a number is refused, not treated as no wait.
  EXPECT_EQ(listener.Post("/Chat/Subscribe", json{{"Channels", {channel}}, {"Timetoken", token}, {"Wait", "soon"}}),
            400);

  // The wait is in milliseconds. With nothing published, running out of time is an ordinary 200
  // with no messages, and the unchanged token lets the next poll carry on from the same place.
  ASSERT_EQ(
      listener.Post("/Chat/Subscribe", json{{"Channels", {channel}}, {"Timetoken", token}, {"Wait", 200}}, &reply),
      200);
  EXPECT_TRUE(reply["data"]["Messages"].empty());
  EXPECT_EQ(reply["data"]["Timetoken"], token);

  // The threads use the session, channel and token by reference. Those are declared before the
  // futures, so they are destroyed after them, and the futures' destructors wait for the threads
  // even when an assertion leaves the test early.
  auto hold = [&](const HttpPlayer& session) {
    return std::async(std::launch::async, [&session, &channel, &token] {
      json answer;
      const int status =
          session.Post("/Chat/Subscribe", json{{"Channels", {channel}}, {"Timetoken", token}, {"Wait", 4000}}, &answer);
      return std::make_pair(status, answer);
    });
  };
  auto first = hold(listener);
  auto other = hold(second);
  ASSERT_EQ(first.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout) << "the poll was not held";
  // The first check has already given both polls 300 ms, so this one needs no wait of its own.
  ASSERT_EQ(other.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout) << "the poll was not held";
  ASSERT_EQ(writer.Post("/Chat/Publish", json{{"Channel", channel}, {"Message", {{"line", "hello"}}}}), 200);
  // Both sessions must get the one published line; answering one poll must not use it up for the
  // other.
  for (auto* held : {&first, &other}) {
    const auto [status, answer] = held->get();
    EXPECT_EQ(status, 200);
    ASSERT_EQ(answer["data"]["Messages"].size(), 1u) << answer.dump();
    EXPECT_EQ(answer["data"]["Messages"][0]["Message"]["line"], "hello");
    // Tokens travel as strings and are compared as numbers, since as text "10" would sort before
    // "9".
    EXPECT_GT(std::stoll(answer["data"]["Timetoken"].get<std::string>()), std::stoll(token));
  }
}

// A held poll does not hold up the service's stop.
TEST_F(OnlineTest, TheServiceStopsWithoutWaitingOutAHeldPoll) {
  HttpPlayer listener(server->Url());
  listener.SignIn();
  const std::string channel = "player-" + listener.playerId;
  json reply;
  ASSERT_EQ(listener.Post("/Chat/Subscribe", json{{"Channels", {channel}}, {"Timetoken", "0"}}, &reply), 200);
  const std::string token = reply["data"]["Timetoken"];
  auto held = std::async(std::launch::async, [&] {
    httplib::Client http(server->Url());
    // The client's read timeout is twice the poll's 20 s wait, so the client cannot end the
    // request first and hide a service that waits it out.
    http.set_read_timeout(40, 0);
    const json body{{"Channels", {channel}}, {"Timetoken", token}, {"Wait", 20000}};
    auto res = http.Post("/Chat/Subscribe", {{"X-Authorization", listener.token}}, body.dump(), "application/json");
    // A connection dropped without a reply gives 0. The status is not checked, as this test asks
    // only that the request ends.
    return res ? res->status : 0;
  });
  ASSERT_EQ(held.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout) << "the poll was not held";
  const auto began = std::chrono::steady_clock::now();
  server->Terminate();
  // An exit code of 0 means the service ended by itself in the normal way.
  EXPECT_EQ(server->lastExit, 0);
  // Far short of the poll's 20 s wait.
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(10));
  // The client must be released too, whether by an answer or by a closed connection.
  EXPECT_EQ(held.wait_for(std::chrono::seconds(5)), std::future_status::ready);
}

}  // namespace
}  // namespace server_test

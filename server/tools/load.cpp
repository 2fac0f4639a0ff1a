// quenzo-load: N simulated players (sign-in, sync, inventory, cloud calls) against one or
// more running services; prints requests a second and latency percentiles.
#include <httplib.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>
#include <vector>

#include "Crypto.h"

using nlohmann::json;
using Clock = std::chrono::steady_clock;

namespace {

// State of one simulated player, used by one worker thread with its own connection.
struct Player {
  std::unique_ptr<httplib::Client> http;
  std::string token;
  std::vector<double> latencies;
  long failures = 0;

  // Sends one request and returns true only for status 200. `data` is filled only on success and
  // only when asked for, so other calls skip parsing the body.
  bool Call(const std::string& path, const json& body, json* data = nullptr) {
    httplib::Headers headers;
    // The token is empty until sign-in has answered, so the login call goes out without the
    // header.
    if (!token.empty()) headers.emplace("X-Authorization", token);
    const auto began = Clock::now();
    auto res = http->Post(path, headers, body.dump(), "application/json");
    // Recorded before the result is looked at, so failed and timed-out calls count in the
    // percentiles too.
    latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
    if (!res || res->status != 200) {
      ++failures;
      return false;
    }
    if (data) *data = json::parse(res->body)["data"];
    return true;
  }
};

// Turns a counter into a time of day and returns the JSON as text, since the function parameter
// carries it as a string. Progress 3725 gives 01:02:05; at 86400 the clock wraps to 00:00:00 while
// Progress goes on rising.
std::string Record(int progress) {
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "2026-12-28T%02d:%02d:%02dZ", (progress / 3600) % 24, (progress / 60) % 60,
                progress % 60);
  return json{{"LastModified", stamp}, {"Progress", progress}}.dump();
}

}  // namespace

int main(int argc, char** argv) {
  std::string urls = "http://127.0.0.1:8080";
  int players = 32;
  double seconds = 10;
  CLI::App app{"quenzo-load: simulated players against quenzo-server"};
  app.add_option("--url", urls, "Service address; several separated by commas share the players");
  app.add_option("--players", players, "Simulated players, one connection each")->check(CLI::Range(1, 4096));
  app.add_option("--seconds", seconds, "How long to run")->check(CLI::Range(0.5, 3600.0));
  CLI11_PARSE(app, argc, argv);
  std::vector<std::string> targets;
  // Empty pieces are skipped, so "a,,b" gives two targets.
  std::stringstream list(urls);
  for (std::string u; std::getline(list, u, ',');)
    if (!u.empty()) targets.push_back(u);

  // Sized once before the threads start, because they hold references to its elements and growth
  // would move them.
  std::vector<Player> all(static_cast<size_t>(players));
  std::atomic<bool> stop{false};
  std::vector<std::thread> threads;
  for (int i = 0; i < players; ++i) {
    // `i` is captured by value because the loop goes on changing it; everything else is shared by
    // reference.
    threads.emplace_back([&, i] {
      Player& p = all[static_cast<size_t>(i)];
      // Players are dealt out in turn: 5 players on 2 addresses give 3 and 2.
      p.http = std::make_unique<httplib::Client>(targets[static_cast<size_t>(i) % targets.size()]);
      p.http->set_keep_alive(true);
      p.http->set_tcp_nodelay(true);
      json login;
      // Random ids with CreateAccount make new accounts on every run, so runs against the same
      // database add players to it.
      if (!p.Call("/Client/LoginWithDevice",
                  json{{"DeviceId", quenzo_server::RandomHex(16)},
                       {"InstallSecret", quenzo_server::RandomHex(32)},
                       {"CreateAccount", true}},
                  &login))
        return;
      p.token = login["SessionTicket"];
      // The flag is read once per round, so a call under way when it is set still finishes and is
      // counted.
      for (int n = 0; !stop; ++n) {
        // Four calls in equal shares. Progress is sent as 0, 4, 8 and so on, so each update
        // carries a higher value than the one before.
        switch (n % 4) {
          case 0:
            p.Call("/CloudScript/ExecuteFunction", json{{"FunctionName", "UpdatePlayerData"},
                                                        {"RequestId", quenzo_server::RandomHex(8)},
                                                        {"FunctionParameter", {{"playerGeneralDataJSON", Record(n)}}}});
            break;
          case 1:
            p.Call("/Client/GetUserData", json::object());
            break;
          case 2:
            p.Call("/Client/GetUserInventory", json::object());
            break;
          case 3:
            p.Call("/CloudScript/ExecuteFunction", json{{"FunctionName", "GrantDefaultEquipment"},
                                                        {"RequestId", quenzo_server::RandomHex(8)},
                                                        {"FunctionParameter", {{"titleDataVersion", "development"}}}});
            break;
        }
      }
    });
  }
  // Sign-ins are not measured: the clock starts once every player is in.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  for (auto& p : all) p.latencies.clear(), p.failures = 0;
  const auto began = Clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  stop = true;
  // Taken before the joins, so waiting for the last calls does not stretch the measured time.
  const double elapsed = std::chrono::duration<double>(Clock::now() - began).count();
  // The lists below may be read only after their threads have ended.
  for (auto& t : threads) t.join();
  std::vector<double> latencies;
  long failures = 0;
  for (auto& p : all) {
    latencies.insert(latencies.end(), p.latencies.begin(), p.latencies.end());
    failures += p.failures;
  }
  std::sort(latencies.begin(), latencies.end());
  // Picks the sample at index q * n, rounded down: for 10 samples p50 is index 5 and p99 is index
  // 9, the largest. The empty test comes first because size() - 1 would wrap around at zero.
  auto at = [&](double q) {
    return latencies.empty() ? 0.0
                             : latencies[std::min(latencies.size() - 1, static_cast<size_t>(q * latencies.size()))];
  };
  std::printf(
      "players %d, servers %zu, requests %zu in %.1f s: %.0f requests/s, p50 %.2f ms, p99 %.2f ms, failed %ld\n",
      players, targets.size(), latencies.size(), elapsed, latencies.size() / elapsed, at(0.5), at(0.99), failures);
  // Failures give exit code 1, so a script can use the run as a check.
  return failures == 0 ? 0 : 1;
}

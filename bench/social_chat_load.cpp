// Clan chat under load: simulated players on a real quenzo-server over loopback, each in a
// clan, each with a poll of its clan channel held open by the service until a line comes,
// and now and then writing a line. Every line carries its sender and the moment it was
// sent, so each delivery gives its latency, and a line missing or seen twice by a member is
// counted. QUENZO_CHAT_PLAYERS (1000), QUENZO_CHAT_CLANS (100), QUENZO_CHAT_SECONDS (60)
// and QUENZO_CHAT_WORKERS (64 client threads for sign-in and writing) size it.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int cWaitMilliseconds = 5000;  // the longest the service holds a poll open
constexpr double cWriteSeconds = 10;     // each player writes a line about this often

int Setting(const char* name, int fallback);
// Client threads for sign-in and writing; each writes for its players in turn. Every
// player also has a thread of its own for its held poll.
int Workers() {
  static const int workers = Setting("QUENZO_CHAT_WORKERS", 64);
  return workers;
}

int Setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::max(1, std::atoi(value)) : fallback;
}

std::string RandomHex(std::mt19937_64& rng, int digits) {
  static const char* hex = "0123456789abcdef";
  std::string s;
  for (int i = 0; i < digits; ++i) s += hex[rng() % 16];
  return s;
}

class Server {
 public:
  Server() : _dir(fs::temp_directory_path() / ("quenzo-chat-load-" + std::to_string(::getpid()))) {
    fs::create_directories(_dir);
    const std::string portFile = (_dir / "port").string();
    const std::string database = (_dir / "quenzo.db").string();
    // A kept-alive connection and a held poll each hold a service thread: one per player's
    // poll and two per client thread, so reconnections find one free.
    const std::string threads =
        std::to_string(std::clamp(Setting("QUENZO_CHAT_PLAYERS", 1000) + 2 * Workers() + 16, 64, 4096));
    _pid = ::fork();
    if (_pid == 0) {
      // The service ends with the bench, however the bench ends, and holds none of its output.
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);
      FILE* err = std::freopen((_dir / "server.log").c_str(), "a", stderr);
      FILE* out = std::freopen("/dev/null", "w", stdout);
      (void)err;
      (void)out;
      ::execl(QUENZO_SERVER_BIN, QUENZO_SERVER_BIN, "--database", database.c_str(), "--content-dir", QUENZO_CONTENT_DIR,
              "--port", "0", "--port-file", portFile.c_str(), "--threads", threads.c_str(), "--rate", "100000",
              "--burst", "100000", static_cast<char*>(nullptr));
      std::_Exit(127);
    }
    for (int i = 0; i < 1000 && !fs::exists(portFile); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream(portFile) >> _port;
  }
  ~Server() {
    if (_pid > 0) {
      ::kill(_pid, SIGTERM);
      int status = 0;
      ::waitpid(_pid, &status, 0);
    }
    std::error_code ec;
    fs::remove_all(_dir, ec);
  }
  int Port() const { return _port; }

 private:
  fs::path _dir;
  pid_t _pid = -1;
  int _port = 0;
};

struct Player {
  std::string token, id, channel;
  std::string timetoken = "0";
  double nextWrite = 0;
  int written = 0;
  // Signed in and in its clan: only such a player is a member its clan's lines must reach.
  bool member = false;
  std::set<std::string> seen;
};

json Post(httplib::Client& http, const std::string& token, const std::string& path, const json& body, bool& ok) {
  httplib::Headers headers;
  if (!token.empty()) headers.emplace("X-Authorization", token);
  auto res = http.Post(path, headers, body.dump(), "application/json");
  ok = res && res->status == 200;
  if (!ok) {
    // Each kind of failure once, so a run that goes wrong says how.
    static std::mutex mutex;
    static std::set<std::string> told;
    const std::string what = path + " " +
                             (res ? std::to_string(res->status) + " " + res->body.substr(0, 160)
                                  : "no answer: " + httplib::to_string(res.error()));
    std::lock_guard lock(mutex);
    if (told.insert(what.substr(0, path.size() + 4)).second) std::fprintf(stderr, "[chat-load] %s\n", what.c_str());
  }
  if (!res) return json::object();
  json reply = json::parse(res->body, nullptr, false);
  if (!reply.is_object() || !reply.contains("data") || !reply["data"].is_object()) return json::object();
  return reply["data"];
}

json Function(httplib::Client& http, const Player& p, const std::string& name, const json& parameters) {
  bool ok = false;
  json data = Post(http, p.token, "/CloudScript/ExecuteFunction",
                   json{{"FunctionName", name}, {"FunctionParameter", parameters}}, ok);
  return ok && data.contains("FunctionResult") && data["FunctionResult"].is_object() ? data["FunctionResult"]
                                                                                     : json::object();
}

void BM_ClanChatUnderLoad(benchmark::State& state) {
  const int players = Setting("QUENZO_CHAT_PLAYERS", 1000);
  const int clans = std::min(players, Setting("QUENZO_CHAT_CLANS", 100));
  const double seconds = Setting("QUENZO_CHAT_SECONDS", 60);
  for (auto _ : state) {
    Server server;
    if (server.Port() <= 0) {
      state.SkipWithError("quenzo-server did not start");
      return;
    }
    const std::string url = "http://127.0.0.1:" + std::to_string(server.Port());
    std::vector<Player> all(static_cast<size_t>(players));
    std::atomic<long> setupFailures{0};
    // Sign-in, then clan founders, then the members: player i is in clan i % clans.
    auto forEach = [&](const std::function<void(httplib::Client&, int)>& step) {
      std::vector<std::thread> threads;
      threads.reserve(static_cast<size_t>(Workers()));
      for (int w = 0; w < Workers(); ++w)
        threads.emplace_back([&, w] {
          httplib::Client http(url);
          for (int i = w; i < players; i += Workers()) step(http, i);
        });
      for (auto& t : threads) t.join();
    };
    forEach([&](httplib::Client& http, int i) {
      std::mt19937_64 rng(static_cast<uint64_t>(i) * 7919u + 1);
      bool ok = false;
      json login = Post(
          http, "", "/Client/LoginWithDevice",
          json{{"DeviceId", RandomHex(rng, 32)}, {"InstallSecret", RandomHex(rng, 64)}, {"CreateAccount", true}}, ok);
      if (!ok) ++setupFailures;
      Player& p = all[static_cast<size_t>(i)];
      p.token = login.value("SessionTicket", "");
      p.id = login.value("PlayFabId", "");
    });
    std::vector<std::string> clanIds(static_cast<size_t>(clans));
    forEach([&](httplib::Client& http, int i) {
      if (i >= clans) return;
      char name[32];
      std::snprintf(name, sizeof name, "Load clan %03d", i);
      json reply = Function(http, all[static_cast<size_t>(i)], "ClanCreated",
                            json{{"clanName", name}, {"description", "chat load"}, {"badgeID", "shield"}});
      if (!reply.value("success", false)) ++setupFailures;
      if (reply.contains("data") && reply["data"].is_string()) clanIds[static_cast<size_t>(i)] = reply["data"];
      all[static_cast<size_t>(i)].member = !clanIds[static_cast<size_t>(i)].empty();
    });
    forEach([&](httplib::Client& http, int i) {
      const std::string& clan = clanIds[static_cast<size_t>(i % clans)];
      all[static_cast<size_t>(i)].channel = "clanchat-" + clan;
      if (i < clans || clan.empty()) return;
      const bool joined =
          Function(http, all[static_cast<size_t>(i)], "JoinClan", json{{"clanID", clan}}).value("success", false);
      all[static_cast<size_t>(i)].member = joined;
      if (!joined) ++setupFailures;
    });
    // A player whose set-up failed is no member: what its clan writes is not owed to it.
    std::vector<int> members(static_cast<size_t>(clans), 0);
    for (int i = 0; i < players; ++i)
      if (all[static_cast<size_t>(i)].member) ++members[static_cast<size_t>(i % clans)];

    const auto epoch = Clock::now();
    auto now = [epoch] { return std::chrono::duration<double>(Clock::now() - epoch).count(); };
    std::mutex mutex;
    std::vector<double> latencies, publishTrips;
    std::atomic<long> requests{0}, failures{0}, doubled{0}, delivered{0}, expected{0};
    // Every line the service took, with its clan: a lost line is named at the end.
    std::vector<std::pair<std::string, int>> published;
    // `waitMs`: how long the service may hold the poll open for a line.
    auto poll = [&](httplib::Client& http, Player& p, int waitMs) {
      bool ok = false;
      json reply = Post(http, p.token, "/Chat/Subscribe",
                        json{{"Channels", {p.channel}}, {"Timetoken", p.timetoken}, {"Wait", waitMs}}, ok);
      const double answered = now();
      ++requests;
      if (!ok) {
        ++failures;
        return -1;
      }
      p.timetoken = reply.value("Timetoken", p.timetoken);
      const double at = answered;
      std::vector<double> mine;
      int got = 0;
      for (const auto& m : reply.value("Messages", json::array())) {
        if (!m.is_object() || !m.contains("Message") || !m["Message"].is_object()) continue;
        const json& body = m["Message"];
        const std::string key = body.value("line", "");
        if (!p.seen.insert(key).second) {
          ++doubled;
          continue;
        }
        ++got;
        mine.push_back((at - std::stod(body.value("sent", "0"))) * 1000.0);
      }
      delivered += got;
      std::lock_guard lock(mutex);
      latencies.insert(latencies.end(), mine.begin(), mine.end());
      return got;
    };
    // Each player first takes the channel's current token, as a fresh subscription does.
    // A subscription that got no answer is asked again: with token "0" still in hand, its
    // first poll in the run would start at that later moment and skip what came between.
    forEach([&](httplib::Client& http, int i) {
      if (!all[static_cast<size_t>(i)].member) return;
      for (int k = 0; k < 20 && poll(http, all[static_cast<size_t>(i)], 0) < 0; ++k) {
      }
    });
    std::vector<std::thread> threads;
    threads.reserve(static_cast<size_t>(Workers() + players));
    // Each member's poll, asked again as soon as it is answered.
    for (int i = 0; i < players; ++i) {
      if (!all[static_cast<size_t>(i)].member) continue;
      threads.emplace_back([&, i] {
        httplib::Client http(url);
        http.set_read_timeout(cWaitMilliseconds / 1000 + 10, 0);
        Player& p = all[static_cast<size_t>(i)];
        for (double t = now(); t < seconds; t = now()) {
          const int waitMs = std::min(cWaitMilliseconds, static_cast<int>((seconds - t) * 1000.0) + 1);
          // A failed poll is asked again after a breath, not in a tight loop.
          if (poll(http, p, waitMs) < 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
      });
    }
    for (int w = 0; w < Workers(); ++w)
      threads.emplace_back([&, w] {
        httplib::Client http(url);
        std::mt19937_64 rng(static_cast<uint64_t>(w) + 17);
        std::uniform_real_distribution<double> spread(0, cWriteSeconds);
        for (int i = w; i < players; i += Workers()) all[static_cast<size_t>(i)].nextWrite = spread(rng);
        while (now() < seconds) {
          double soonest = seconds;
          for (int i = w; i < players; i += Workers()) {
            Player& p = all[static_cast<size_t>(i)];
            if (!p.member) continue;
            const double t = now();
            if (t >= p.nextWrite) {
              const std::string line = std::to_string(i) + ":" + std::to_string(p.written++);
              bool ok = false;
              const double asked = now();
              Post(http, p.token, "/Chat/Publish",
                   json{{"Channel", p.channel},
                        {"Message", {{"playerid", p.id}, {"line", line}, {"sent", std::to_string(now())}}}},
                   ok);
              ++requests;
              if (ok) {
                expected += members[static_cast<size_t>(i % clans)];
                std::lock_guard lock(mutex);
                published.emplace_back(line, i % clans);
                publishTrips.push_back((now() - asked) * 1000.0);
              } else
                ++failures;
              p.nextWrite = t + cWriteSeconds;
            }
            soonest = std::min(soonest, p.nextWrite);
          }
          const double wait = soonest - now();
          if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
      });
    for (auto& t : threads) t.join();
    // What is still on its way is fetched, so only what never arrives counts as lost; a poll
    // that got no answer is asked again, not taken for the end of the channel.
    forEach([&](httplib::Client& http, int i) {
      if (!all[static_cast<size_t>(i)].member) return;
      for (int k = 0; k < 20 && poll(http, all[static_cast<size_t>(i)], 0) != 0; ++k) {
      }
    });
    // The lines a member never got, a few named: who sent them, who missed them.
    long missing = 0;
    for (const auto& [line, clan] : published)
      for (int i = clan; i < players; i += clans) {
        const Player& p = all[static_cast<size_t>(i)];
        if (!p.member || p.seen.count(line)) continue;
        if (++missing <= 10)
          std::fprintf(stderr, "[chat-load] line %s of clan %d never reached player %d (token now %s)\n", line.c_str(),
                       clan, i, p.timetoken.c_str());
      }
    std::sort(latencies.begin(), latencies.end());
    std::sort(publishTrips.begin(), publishTrips.end());
    auto quantile = [](const std::vector<double>& v, double q) {
      return v.empty() ? 0.0 : v[static_cast<size_t>(q * static_cast<double>(v.size() - 1))];
    };
    auto at = [&](double q) { return quantile(latencies, q); };
    state.counters["players"] = players;
    state.counters["clans"] = clans;
    state.counters["seconds"] = seconds;
    state.counters["setup_failures"] = static_cast<double>(setupFailures);
    state.counters["requests_per_s"] = static_cast<double>(requests) / seconds;
    state.counters["failed_requests"] = static_cast<double>(failures);
    state.counters["deliveries"] = static_cast<double>(delivered);
    state.counters["lost"] = static_cast<double>(missing);
    // Lines a member got whose publish the bench took for failed (its answer came too late).
    state.counters["delivered_unexpected"] = static_cast<double>(delivered - (expected - missing));
    state.counters["doubled"] = static_cast<double>(doubled);
    state.counters["p50_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = at(1.0);
    // The publish's own round trip, a part of each delivery's time.
    state.counters["publish_p50_ms"] = quantile(publishTrips, 0.5);
    state.counters["publish_p99_ms"] = quantile(publishTrips, 0.99);
    state.counters["workers"] = Workers();
  }
}

BENCHMARK(BM_ClanChatUnderLoad)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

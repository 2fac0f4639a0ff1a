/*
 * Runs the real server program as a child process over a scratch folder, and speaks plain HTTP to
 * it as an extra player. The constructor only lays out the content; Start launches the program and
 * learns its port from a file, so Url is of use only after that. Stopping keeps the folder, so a
 * later Start finds the same data, and the destructor removes it. A player's SignIn stores the
 * token that its later posts send.
 */
#include "server/ServerProcess.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

namespace server_test {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
std::string Random(size_t n) {
  static std::mt19937_64 rng(std::random_device{}());
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (size_t i = 0; i < n; ++i) s += digits[rng() % 16];
  return s;
}
}  // namespace

// An unset or empty variable means the scratch file. A database named by the variable outlives the
// run, since the destructor clears only the scratch folder.
std::string ServerProcess::DatabaseFor(const fs::path& dir) {
  if (const char* pg = std::getenv("QUENZO_TEST_DATABASE"); pg && *pg) return pg;
  return (dir / "db" / "quenzo.db").string();
}

ServerProcess::ServerProcess() {
  _dir = fs::temp_directory_path() / ("quenzo_server_" + std::to_string(::getpid()) + "_" + Random(8));
  fs::create_directories(_dir / "content" / "data");
  fs::create_directories(_dir / "content" / "server");
  fs::create_directories(_dir / "content" / "files");
  fs::create_directories(_dir / "db");
  const fs::path shipped = QUENZO_CONTENT_DIR;
  std::ifstream in(shipped / "data" / "LocalQuenzoTitleData.json");
  json title = json::parse(in);
  title["QuenzoTitleData"]["Equipment"]["DefaultItems"] = {"character-knight", "pinata-tier1"};
  title["QuenzoTitleData"]["Mail"]["Messages"] = {
      {{"UID", "gift-1"},
       {"Title", "A gift"},
       {"Gifts", {{{"IsCurrency", true}, {"CurrencyType", "HC"}, {"Amount", 25}, {"CatalogItemID", nullptr}}}}}};
  std::ofstream(_dir / "content" / "data" / "LocalQuenzoTitleData.json") << title.dump(2);
  fs::copy_file(shipped / "server" / "Catalog.json", _dir / "content" / "server" / "Catalog.json");
  fs::copy_file(shipped / "server" / "TitleNews.json", _dir / "content" / "server" / "TitleNews.json");
  // The length is given because the text holds a zero byte: without it the string would end after
  // QZ, 2 bytes instead of 9.
  std::ofstream(_dir / "content" / "files" / "levels.bin", std::ios::binary) << std::string("QZ\0\1bytes", 9);
}

ServerProcess::~ServerProcess() {
  Terminate();
  std::error_code ec;
  fs::remove_all(_dir, ec);
}

void ServerProcess::Start(int port) {
  const fs::path portFile = _dir / "port";
  // A file left by an earlier start would end the wait below at once and give the old port.
  fs::remove(portFile);
  const std::string database = DatabaseFor(_dir);
  const std::string content = (_dir / "content").string();
  const std::string portText = std::to_string(port);
  const std::string portPath = portFile.string();
  const std::string log = (_dir / "server.log").string();
  _pid = ::fork();
  if (_pid == 0) {
    FILE* out = std::freopen(log.c_str(), "a", stderr);
    (void)out;
    ::execl(QUENZO_SERVER_BIN, QUENZO_SERVER_BIN, "--database", database.c_str(), "--content-dir", content.c_str(),
            "--port", portText.c_str(), "--port-file", portPath.c_str(), "--burst", "5000", "--rate", "5000",
            static_cast<char*>(nullptr));
    // Reached only if execl failed. _Exit ends the child without running the test program's exit
    // handlers or flushing its copied buffers.
    std::_Exit(127);
  }
  // Waits up to 1000 times 10 ms, about 10 s, for the service to write its port.
  for (int i = 0; i < 1000 && !fs::exists(portFile); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(fs::exists(portFile)) << "quenzo-server did not start; see " << log;
  std::ifstream(portFile) >> _port;
}

void ServerProcess::Terminate() {
  if (_pid <= 0) return;
  ::kill(_pid, SIGTERM);
  int status = 0;
  ::waitpid(_pid, &status, 0);
  // An exit code exists only after a normal exit; a process ended by a signal gives -1.
  lastExit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  _pid = -1;
}

void ServerProcess::Kill() {
  if (_pid <= 0) return;
  ::kill(_pid, SIGKILL);
  int status = 0;
  ::waitpid(_pid, &status, 0);
  _pid = -1;
}

void HttpPlayer::SignIn(const std::string& d, const std::string& s) {
  device = d.empty() ? Random(32) : d;
  secret = s.empty() ? Random(64) : s;
  json reply;
  ASSERT_EQ(Post("/Client/LoginWithDevice",
                 json{{"DeviceId", device}, {"InstallSecret", secret}, {"CreateAccount", true}}, &reply),
            200)
      << reply.dump();
  token = reply["data"]["SessionTicket"];
  playerId = reply["data"]["PlayFabId"];
}

int HttpPlayer::Post(const std::string& path, const json& body, json* reply) const {
  httplib::Client http(url);
  httplib::Headers headers;
  if (!token.empty()) headers.emplace("X-Authorization", token);
  auto res = http.Post(path, headers, body.dump(), "application/json");
  // 0 stands for no HTTP answer at all, and the caller's reply is left as it was.
  if (!res) return 0;
  // With exceptions off, a body that is not JSON gives a discarded value, and the status still
  // reaches the caller.
  if (reply) *reply = json::parse(res->body, nullptr, false);
  return res->status;
}

json HttpPlayer::Function(const std::string& name, const json& parameters) const {
  json reply;
  Post("/CloudScript/ExecuteFunction", json{{"FunctionName", name}, {"FunctionParameter", parameters}}, &reply);
  // A reply without data, such as a refusal, is returned whole, so that a failing test can show
  // it.
  return reply.contains("data") ? reply["data"]["FunctionResult"] : reply;
}

}  // namespace server_test

#pragma once
// A real quenzo-server process on a loopback port over a scratch folder, for the tests of
// the service and of the client against it; and a bare HTTP player for what the game's
// client (one player per process) cannot play: a second player, forged or missing tokens.
#include <sys/types.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace server_test {

class ServerProcess {
 public:
  // Scratch content: the shipped title data and catalogue, with default items and a mail
  // gift the tests can claim. The database is SQLite in the scratch folder, or the
  // PostgreSQL that QUENZO_TEST_DATABASE names.
  ServerProcess();
  ~ServerProcess();
  void Start(int port = 0);
  void Terminate();  // SIGTERM, waits; true exit status in lastExit
  void Kill();       // SIGKILL, waits
  int Port() const { return _port; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
  const std::filesystem::path& Dir() const { return _dir; }
  int lastExit = -1;

  static std::string DatabaseFor(const std::filesystem::path& dir);

 private:
  std::filesystem::path _dir;
  pid_t _pid = -1;
  int _port = 0;
};

struct HttpPlayer {
  explicit HttpPlayer(std::string url) : url(std::move(url)) {}
  // Signs in a new install (or the given one).
  void SignIn(const std::string& device = "", const std::string& secret = "");
  // The reply's status and body.
  int Post(const std::string& path, const nlohmann::json& body, nlohmann::json* reply = nullptr) const;
  // A cloud function's common reply (FunctionResult).
  nlohmann::json Function(const std::string& name, const nlohmann::json& parameters) const;

  std::string url, token, playerId, device, secret;
};

}  // namespace server_test

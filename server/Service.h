#pragma once
// The game's backend service: every call the client makes is one endpoint, every request
// one transaction over the database, and nothing is kept between requests but in the
// database, so any number of processes can serve one PostgreSQL.
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>

namespace quenzo_server {

struct ServerOptions {
  std::string database;    // a file path (SQLite) or postgresql://...
  std::string contentDir;  // the game's content folder: title data, catalogue, files
  std::string host = "127.0.0.1";
  int port = 0;      // 0: any free port
  int threads = 64;  // a kept-alive connection, and a poll held open, holds its thread
  std::size_t maxRequestBytes = 256 * 1024;
  std::size_t maxReplyBytes = 1024 * 1024;
  int sessionHours = 24;
  double ratePerSecond = 50;  // per session token (and per address for sign-in)
  double rateBurst = 200;
  std::string certFile, keyFile;  // TLS; required when bound beyond loopback
};

class Service {
 public:
  explicit Service(ServerOptions options);
  ~Service();
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  // Opens the database, applies the migrations, loads the content and binds. False with
  // a logged reason when any of that fails.
  bool Start();
  // Serves until Stop (from another thread or a signal watcher).
  void Run();
  void Stop();
  int Port() const { return _port; }

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
  int _port = 0;
};

// One structured log line on standard error: {"ts":..,"level":..,"msg":.., fields...}.
void LogLine(const char* level, const std::string& message, const std::string& fieldsJson = "");

}  // namespace quenzo_server

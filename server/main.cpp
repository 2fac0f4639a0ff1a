// quenzo-server: the game's backend service.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "Service.h"

namespace {
// Declared ahead so that main can come first; the definition must stay in an unnamed namespace to
// be the same function.
int Serve(int argc, char** argv);
}

// Exceptions thrown while setting up or running become one line on stderr and exit code 1.
int main(int argc, char** argv) {
  try {
    return Serve(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quenzo-server: %s\n", e.what());
    return 1;
  }
}

namespace {
int Serve(int argc, char** argv) {
  // Options bound straight to these fields keep the struct's defaults when they are not given.
  quenzo_server::ServerOptions options;
  std::string dataDir;
  std::string database;
  std::string portFile;
  CLI::App app{
      "quenzo-server: the game's backend (sign-in, player data, title data, content files, inventory, cloud "
      "functions) over HTTP/JSON.\n"
      "  embedded:   quenzo-server --data-dir DIR              (SQLite in DIR/quenzo.db, WAL)\n"
      "  PostgreSQL: quenzo-server --database postgresql://...  (run as many processes as you like)"};
  app.add_option("--data-dir", dataDir, "Folder of the embedded database (created when missing)")->type_name("DIR");
  app.add_option("--database", database, "A postgresql:// address, or an SQLite file path")->type_name("URL");
  app.add_option("--content-dir", options.contentDir, "The game's content folder (title data, catalogue, files)")
      ->type_name("DIR")
      ->required();
  app.add_option("--host", options.host, "Address to bind (beyond loopback needs --cert and --key)");
  app.add_option("--port", options.port, "Port to bind; 0 picks a free one")->check(CLI::Range(0, 65535));
  app.add_option("--port-file", portFile, "Write the bound port to this file once listening")->type_name("FILE");
  app.add_option("--threads", options.threads, "Worker threads (each open connection and held poll holds one)")
      ->check(CLI::Range(1, 4096));
  app.add_option("--cert", options.certFile, "TLS certificate (PEM)")->type_name("FILE");
  app.add_option("--key", options.keyFile, "TLS private key (PEM)")->type_name("FILE");
  app.add_option("--rate", options.ratePerSecond, "Requests a second allowed per session token");
  app.add_option("--burst", options.rateBurst, "Requests a session token may send at once");
  // The macro returns from Serve itself on a parse error or --help, before any folder or thread is
  // made.
  CLI11_PARSE(app, argc, argv);

  // --database wins when both are given; --data-dir is then not used.
  if (database.empty()) {
    if (dataDir.empty()) {
      std::fprintf(stderr, "quenzo-server: give --data-dir DIR (embedded SQLite) or --database URL\n");
      return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    database = (std::filesystem::path(dataDir) / "quenzo.db").string();
  }
  options.database = database;

  // SIGTERM and SIGINT end the service cleanly: a watcher thread waits for them.
  sigset_t stopSignals;
  // The signals must be blocked before the service exists, because new threads inherit the mask. A
  // thread that left SIGTERM unblocked could take it with its default action and end the process
  // without Stop.
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // A write to a closed connection then returns an error instead of ending the process.
  std::signal(SIGPIPE, SIG_IGN);

  quenzo_server::Service service(options);
  if (!service.Start()) return 1;
  if (!portFile.empty()) {
    // Written aside and renamed, so a reader waiting for the file never sees it half written. With
    // --port 0 this is how a script learns the chosen port.
    const std::string tmp = portFile + ".tmp";
    if (FILE* f = std::fopen(tmp.c_str(), "w")) {
      std::fprintf(f, "%d\n", service.Port());
      std::fclose(f);
      std::rename(tmp.c_str(), portFile.c_str());
    }
  }
  // Captures the signal set and the service by reference, so it has to be joined before Serve
  // returns.
  std::thread watcher([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    quenzo_server::LogLine("info", "stopping", "{\"signal\":" + std::to_string(signal) + "}");
    service.Stop();
  });
  service.Run();
  // Run returns after Stop; a Run that ended by itself still lets the watcher go.
  ::kill(::getpid(), SIGTERM);
  // The signal above releases a watcher still in sigwait. If it has already returned, the second
  // SIGTERM stays pending, as this thread blocks it, and the join simply completes.
  watcher.join();
  quenzo_server::LogLine("info", "stopped");
  return 0;
}
}  // namespace

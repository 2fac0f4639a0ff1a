#include <sqlite3.h>

#include <cctype>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "Database.h"

namespace quenzo_server {
namespace {

// The log's length (in pages) at which it is copied into the database by the factory's
// thread, as SQLite's own automatic checkpoint would; and the length at which a commit
// copies it itself, because that thread has fallen far behind.
constexpr int cCheckpointPages = 1000;
constexpr int cBackstopCheckpointPages = 20000;

// $N placeholders become ?N, SQLite's numbered form, so the same text serves both engines.
std::string ToSqlite(const std::string& sql) {
  std::string out;
  out.reserve(sql.size());
  for (size_t i = 0; i < sql.size(); ++i) {
    if (sql[i] == '$' && i + 1 < sql.size() && std::isdigit(static_cast<unsigned char>(sql[i + 1])))
      out += '?';
    else
      out += sql[i];
  }
  return out;
}

// Copies the write-ahead log into the database when asked, beside the writers, on a
// connection of its own: a passive checkpoint waits for no reader or writer.
class Checkpointer {
 public:
  explicit Checkpointer(const std::string& path) : _thread([this, path] { Run(path); }) {}
  ~Checkpointer() {
    {
      std::lock_guard lock(_mutex);
      _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
  }
  Checkpointer(const Checkpointer&) = delete;
  Checkpointer& operator=(const Checkpointer&) = delete;

  // Called from a commit: only a flag and a wake-up.
  void Request() {
    {
      std::lock_guard lock(_mutex);
      _asked = true;
    }
    _wake.notify_one();
  }

 private:
  void Run(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
      db = nullptr;  // the commits' backstop still copies the log
    std::unique_lock lock(_mutex);
    for (;;) {
      _wake.wait(lock, [this] { return _stopping || _asked; });
      if (_stopping) break;
      _asked = false;
      lock.unlock();
      if (db) sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      lock.lock();
    }
    lock.unlock();
    sqlite3_close(db);
  }

  std::mutex _mutex;
  std::condition_variable _wake;
  bool _stopping = false;
  bool _asked = false;
  std::thread _thread;
};

class SqliteConnection : public Connection {
 public:
  explicit SqliteConnection(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
      std::string why = _db ? sqlite3_errmsg(_db) : "out of memory";
      sqlite3_close(_db);
      throw DatabaseError("cannot open " + path + ": " + why);
    }
    sqlite3_busy_timeout(_db, 10000);
    // WAL: readers never wait for the writer; NORMAL sync keeps every committed write
    // through a killed process (the WAL is in the file system), which is what we promise.
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=NORMAL");

    Exec("PRAGMA foreign_keys=ON");
  }
  ~SqliteConnection() override {
    for (auto& [sql, stmt] : _cache) sqlite3_finalize(stmt);
    sqlite3_close(_db);
  }

  std::vector<Row> Query(const std::string& sql, const std::vector<Value>& params) override {
    sqlite3_stmt* stmt = Prepare(sql);
    if (_reading && !sqlite3_stmt_readonly(stmt)) throw DatabaseError("a write in a read-only transaction: " + sql);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    for (size_t i = 0; i < params.size(); ++i) {
      const Value& v = params[i];
      int at = static_cast<int>(i + 1);
      int rc = SQLITE_OK;
      switch (v.kind) {
        case Value::Kind::Null:
          rc = sqlite3_bind_null(stmt, at);
          break;
        case Value::Kind::Int:
          rc = sqlite3_bind_int64(stmt, at, v.number);
          break;
        case Value::Kind::Text:
          rc = sqlite3_bind_text(stmt, at, v.text.data(), static_cast<int>(v.text.size()), SQLITE_TRANSIENT);
          break;
      }
      if (rc != SQLITE_OK) throw DatabaseError(std::string("bind: ") + sqlite3_errmsg(_db));
    }
    std::vector<Row> rows;
    for (;;) {
      int rc = sqlite3_step(stmt);
      if (rc == SQLITE_DONE) break;
      if (rc != SQLITE_ROW) {
        std::string why = sqlite3_errmsg(_db);
        sqlite3_reset(stmt);
        throw DatabaseError("sqlite: " + why);
      }
      Row row;
      int n = sqlite3_column_count(stmt);
      for (int c = 0; c < n; ++c) {
        if (sqlite3_column_type(stmt, c) == SQLITE_NULL) {
          row.emplace_back(std::nullopt);
        } else {
          const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
          row.emplace_back(std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt, c))));
        }
      }
      rows.push_back(std::move(row));
    }
    sqlite3_reset(stmt);
    return rows;
  }
  long long Changes() override { return sqlite3_changes(_db); }

  // The factory's own thread copies the log into the database once a commit has made it
  // long: done by that commit, as SQLite would, it holds every writer behind a disk flush.
  void WatchLog(std::shared_ptr<Checkpointer> checkpointer) {
    _checkpointer = std::move(checkpointer);
    sqlite3_wal_hook(
        _db,
        [](void* arg, sqlite3* db, const char* name, int pages) {
          if (pages >= cBackstopCheckpointPages)
            sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
          else if (pages >= cCheckpointPages)
            static_cast<Checkpointer*>(arg)->Request();
          return SQLITE_OK;
        },
        _checkpointer.get());
  }
  // IMMEDIATE takes the write lock at the start, so two writers never deadlock upgrading.
  // Inside one process the writers queue on a mutex instead: SQLite's busy handler sleeps
  // in steps far longer than a transaction here takes.
  void Begin() override {
    _held = std::unique_lock<std::mutex>(WriterLock());
    try {
      Exec("BEGIN IMMEDIATE");
    } catch (...) {
      _held = {};
      throw;
    }
  }
  // A read waits for no writer: WAL gives it a snapshot of what was committed when it
  // starts. It may not write (a write here would wait for the writers' turn it skipped):
  // such a statement is refused before it runs.
  void BeginRead() override {
    Exec("BEGIN");
    _reading = true;
  }
  void Commit() override {
    Exec("COMMIT");
    EndRead();
    _held = {};
  }
  void Rollback() override {
    if (!sqlite3_get_autocommit(_db)) Exec("ROLLBACK");
    EndRead();
    _held = {};
  }
  std::string EngineName() const override { return "sqlite"; }

 private:
  sqlite3_stmt* Prepare(const std::string& sql) {
    auto found = _cache.find(sql);
    if (found != _cache.end()) return found->second;
    sqlite3_stmt* stmt = nullptr;
    const std::string text = ToSqlite(sql);
    if (sqlite3_prepare_v2(_db, text.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
      throw DatabaseError(std::string("prepare: ") + sqlite3_errmsg(_db));
    _cache.emplace(sql, stmt);
    return stmt;
  }

  void EndRead() { _reading = false; }

  static std::mutex& WriterLock() {
    static std::mutex m;
    return m;
  }

  std::unique_lock<std::mutex> _held;
  bool _reading = false;
  sqlite3* _db = nullptr;
  // Kept by every connection that may ask it, so it outlives them all.
  std::shared_ptr<Checkpointer> _checkpointer;
  std::map<std::string, sqlite3_stmt*> _cache;
};

class SqliteFactory : public ConnectionFactory {
 public:
  explicit SqliteFactory(std::string path) : _path(std::move(path)) {}
  std::unique_ptr<Connection> Open() override {
    auto connection = std::make_unique<SqliteConnection>(_path);
    // Started once the database exists and is in WAL mode.
    std::call_once(_started, [this] { _checkpointer = std::make_shared<Checkpointer>(_path); });
    connection->WatchLog(_checkpointer);
    return connection;
  }
  std::string Describe() const override { return "sqlite:" + _path; }

 private:
  std::string _path;
  std::once_flag _started;
  std::shared_ptr<Checkpointer> _checkpointer;
};

}  // namespace

std::unique_ptr<ConnectionFactory> MakeSqliteFactory(const std::string& path) {
  // Many requests at once: SQLite's count of its memory would take one lock for all of
  // them on every allocation. Only possible before its first use; refused quietly after.
  static const bool configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
  (void)configured;
  return std::make_unique<SqliteFactory>(path);
}

}  // namespace quenzo_server

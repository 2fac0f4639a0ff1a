#pragma once
// One repository layer over two engines: SQLite in one file (the embedded default) and
// PostgreSQL for many server processes. Statements are written once with $1..$N
// placeholders and every value travels as a bound parameter, never spliced into the text.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quenzo_server {

// A bound value: text, an integer, or SQL NULL.
struct Value {
  enum class Kind { Null, Text, Int } kind = Kind::Null;
  std::string text;
  long long number = 0;

  Value() = default;
  Value(std::string s) : kind(Kind::Text), text(std::move(s)) {}  // NOLINT(google-explicit-constructor)
  Value(const char* s) : kind(Kind::Text), text(s) {}             // NOLINT(google-explicit-constructor)
  Value(long long n) : kind(Kind::Int), number(n) {}              // NOLINT(google-explicit-constructor)
  Value(int n) : kind(Kind::Int), number(n) {}                    // NOLINT(google-explicit-constructor)
  static Value Null() { return {}; }
  static Value Optional(const std::optional<long long>& n) { return n ? Value(*n) : Value(); }
};

// One result row: each column as text, or none for NULL.
using Row = std::vector<std::optional<std::string>>;

class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One open connection. Not shared between threads at once: the pool hands each request
// its own.
class Connection {
 public:
  virtual ~Connection() = default;
  virtual std::vector<Row> Query(const std::string& sql, const std::vector<Value>& params) = 0;
  // Rows changed by the last statement.
  virtual long long Changes() = 0;
  virtual void Begin() = 0;
  // A transaction that only reads: an engine may run it beside the writers.
  virtual void BeginRead() { Begin(); }
  virtual void Commit() = 0;
  virtual void Rollback() = 0;
  virtual std::string EngineName() const = 0;

  void Exec(const std::string& sql, const std::vector<Value>& params = {}) { Query(sql, params); }
  std::optional<Row> One(const std::string& sql, const std::vector<Value>& params) {
    auto rows = Query(sql, params);
    if (rows.empty()) return std::nullopt;
    return rows.front();
  }
};

// Opens connections to one database named by a location: a file path (SQLite) or a
// postgresql:// address.
class ConnectionFactory {
 public:
  virtual ~ConnectionFactory() = default;
  virtual std::unique_ptr<Connection> Open() = 0;
  virtual std::string Describe() const = 0;
};

std::unique_ptr<ConnectionFactory> MakeConnectionFactory(const std::string& location);
bool IsPostgresLocation(const std::string& location);

// The numbered migrations, applied in order once each; every server process runs them at
// start, so they are safe to race (each runs in its own transaction and is recorded).
void Migrate(Connection& db);
int SchemaVersion(Connection& db);

}  // namespace quenzo_server

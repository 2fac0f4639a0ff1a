/*
 * Runs SQL on PostgreSQL through libpq behind the Connection and ConnectionFactory interfaces. The
 * factory keeps the location and opens a new connection on each call; a connection sends every
 * statement, including its own BEGIN and COMMIT, as text parameters and copies the results into
 * rows. Failures surface as DatabaseError.
 */
#include <libpq-fe.h>

#include <map>

#include "Database.h"

namespace quenzo_server {
namespace {

class PostgresConnection : public Connection {
 public:
  explicit PostgresConnection(const std::string& location) {
    _conn = PQconnectdb(location.c_str());
    if (PQstatus(_conn) != CONNECTION_OK) {
      // The message may echo the address; never the password, which libpq leaves out.
      std::string why = PQerrorMessage(_conn);
      // PQconnectdb returns an object even when connecting fails, and the destructor does not run
      // after a throwing constructor, so it is freed here.
      PQfinish(_conn);
      throw DatabaseError("cannot connect to PostgreSQL: " + why);
    }
    Exec("SET client_min_messages TO WARNING");
  }
  ~PostgresConnection() override { PQfinish(_conn); }

  std::vector<Row> Query(const std::string& sql, const std::vector<Value>& params) override {
    std::vector<const char*> values;
    // Sized up front so that it never reallocates: values holds pointers into these strings. A
    // null parameter is passed as a null pointer instead.
    std::vector<std::string> texts(params.size());
    values.reserve(params.size());
    for (size_t i = 0; i < params.size(); ++i) {
      const Value& v = params[i];
      if (v.kind == Value::Kind::Null) {
        values.push_back(nullptr);
        continue;
      }
      texts[i] = v.kind == Value::Kind::Int ? std::to_string(v.number) : v.text;
      values.push_back(texts[i].c_str());
    }
    PGresult* res =
        PQexecParams(_conn, sql.c_str(), static_cast<int>(params.size()), nullptr, values.data(), nullptr, nullptr, 0);
    ExecStatusType status = PQresultStatus(res);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
      std::string why = PQresultErrorMessage(res);
      PQclear(res);
      // Reconnects for later calls; the failed statement is not repeated.
      if (PQstatus(_conn) == CONNECTION_BAD) PQreset(_conn);
      throw DatabaseError("postgresql: " + why);
    }
    std::vector<Row> rows;
    const int n = PQntuples(res);
    const int cols = PQnfields(res);
    for (int r = 0; r < n; ++r) {
      Row row;
      for (int c = 0; c < cols; ++c) {
        if (PQgetisnull(res, r, c))
          row.emplace_back(std::nullopt);
        else
          row.emplace_back(std::string(PQgetvalue(res, r, c), static_cast<size_t>(PQgetlength(res, r, c))));
      }
      rows.push_back(std::move(row));
    }
    const char* changed = PQcmdTuples(res);
    // Commands that affect no rows give an empty string, which stoll would throw on.
    _changes = (changed && *changed) ? std::stoll(changed) : 0;
    PQclear(res);
    return rows;
  }
  long long Changes() override { return _changes; }
  void Begin() override { Exec("BEGIN"); }
  void Commit() override { Exec("COMMIT"); }
  void Rollback() override {
    // After a reconnect there is no open transaction left to roll back.
    if (PQtransactionStatus(_conn) != PQTRANS_IDLE) Exec("ROLLBACK");
  }
  std::string EngineName() const override { return "postgresql"; }

 private:
  PGconn* _conn = nullptr;
  long long _changes = 0;
};

class PostgresFactory : public ConnectionFactory {
 public:
  explicit PostgresFactory(std::string location) : _location(std::move(location)) {}
  std::unique_ptr<Connection> Open() override { return std::make_unique<PostgresConnection>(_location); }
  // The address without its credentials, for the log.
  std::string Describe() const override {
    std::string s = _location;
    auto at = s.find('@');
    auto scheme = s.find("://");
    if (at != std::string::npos && scheme != std::string::npos && at > scheme)
      s = s.substr(0, scheme + 3) + "***" + s.substr(at);
    return s;
  }

 private:
  std::string _location;
};

}  // namespace

std::unique_ptr<ConnectionFactory> MakePostgresFactory(const std::string& location) {
  return std::make_unique<PostgresFactory>(location);
}

}  // namespace quenzo_server

/*
 * Serves the game's HTTP API over a database connection pool and a content folder loaded at start.
 * Start loads content, migrates the database, registers the routes and binds the port; Run then
 * accepts requests until Stop. A signed-in POST goes through Route: Authenticate turns the session
 * token into a player id, the handler runs inside a transaction with a Context, and its JSON goes
 * out in a common envelope, while a thrown ApiError becomes the error reply. Sign-ins take a path
 * of their own, which checks the credentials and ends in OpenSession. Request threads share the
 * pool, the rate limiter, the loaded content and the channel signals that wake waiting reads.
 */
#include "Service.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <unordered_map>

#include "AccountRoutes.h"
#include "Api.h"
#include "ChannelSignals.h"
#include "Crypto.h"
#include "SocialRoutes.h"

namespace quenzo_server {

using nlohmann::json;
namespace fs = std::filesystem;

// Fields are merged over the standard ones, so an extra field named ts, level or msg replaces it.
// Text that does not parse as a JSON object is dropped and the line still goes out without it.
void LogLine(const char* level, const std::string& message, const std::string& fieldsJson) {
  json line{{"ts", IsoNow()}, {"level", level}, {"msg", message}};
  if (!fieldsJson.empty()) {
    json extra = json::parse(fieldsJson, nullptr, false);
    if (extra.is_object())
      for (auto& [k, v] : extra.items()) line[k] = v;
  }
  // One mutex for the whole process, so lines from several request threads do not mix.
  static std::mutex out;
  std::lock_guard lock(out);
  std::fprintf(stderr, "%s\n", line.dump().c_str());
  std::fflush(stderr);
}

namespace {

constexpr size_t cMaxRequestIdLength = 64;
constexpr size_t cMaxValueBytes = size_t{64} * 1024;
constexpr long long cRequestIdDays = 7;

// A missing file and a malformed one both give nullopt; the parser is told not to throw and hands
// back a discarded value instead.
std::optional<json> ReadJsonFile(const fs::path& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  json j = json::parse(in, nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

bool IsLoopback(const std::string& host) { return host == "127.0.0.1" || host == "::1" || host == "localhost"; }

// A file name the content folder may serve: letters, digits, '-', '_' and '.', no leading dot.
bool SafeFileName(const std::string& name) {
  // Refusing a leading dot rules out "." and "..", and since the loop below lets no slash through,
  // a name cannot lead out of the content folder.
  if (name.empty() || name.size() > 128 || name[0] == '.') return false;
  // The character is taken as unsigned because std::isalnum has undefined behaviour for negative
  // values, which bytes above 127 become where char is signed.
  for (unsigned char ch : name)
    if (!std::isalnum(ch) && ch != '-' && ch != '_' && ch != '.') return false;
  return true;
}

// The HTTP library listens with a queue of five connections. Each connection carries only
// a few requests, so many players polling reconnect all the time: a full queue drops the
// new connection and its player waits a second or more for the retry. The queue is made
// as long as the system allows.
void WidenListenQueue(int sock, int port) {
  // sockaddr_storage has room for either address family; the family found after the call decides
  // which port field to read.
  sockaddr_storage bound{};
  socklen_t length = sizeof bound;
  // A descriptor that was never set or is already closed ends here without a log line.
  if (sock < 0 || ::getsockname(sock, reinterpret_cast<sockaddr*>(&bound), &length) != 0) return;
  const int boundPort = bound.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port)
                                                    : ntohs(reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
  // The port check makes sure that the remembered descriptor is the socket that was bound, as the
  // options callback can run for more than one candidate address. Calling listen again on a
  // listening socket only changes its queue length.
  if (boundPort != port || ::listen(sock, SOMAXCONN) != 0)
    LogLine("warn", "the listen queue stays short", json{{"port", port}}.dump());
}

// A token bucket per key: a call costs one token, and tokens flow back at a steady rate up to the
// burst size. Sign-ins and session calls share one limiter, and the prefixes "a:" and "t:" keep
// their keys apart.
class RateLimiter {
 public:
  RateLimiter(double perSecond, double burst) : _perSecond(perSecond), _burst(burst) {}
  bool Allow(const std::string& key) {
    // The steady clock does not jump when the system time is set, so the elapsed time below cannot
    // go negative.
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    std::lock_guard lock(_mutex);
    if (_buckets.size() > 100000) _buckets.clear();  // bounded memory; a reset only forgives
    auto& b = _buckets[key];
    // A zero time marks a bucket that operator[] has just created; it starts full.
    if (b.last == 0) b = {_burst, now};
    // With 5 tokens a second and a burst of 10, ten quick calls empty the bucket; 0.2 seconds
    // later one token is back and one more call passes. A long pause still refills it to 10 at
    // most.
    b.tokens = std::min(_burst, b.tokens + (now - b.last) * _perSecond);
    b.last = now;
    // A refused call takes no token, yet the refill up to now is already stored, so calling too
    // often does not push back the moment the next call passes.
    if (b.tokens < 1) return false;
    b.tokens -= 1;
    return true;
  }

 private:
  struct Bucket {
    double tokens = 0;
    double last = 0;
  };
  double _perSecond, _burst;
  std::mutex _mutex;
  std::unordered_map<std::string, Bucket> _buckets;
};

// Idle connections kept for reuse. There is no upper limit: a new one is opened when none is idle.
// Take hands ownership to the caller, and a connection that is not given back is closed when its
// unique_ptr goes, which is how broken ones leave the pool.
class Pool {
 public:
  explicit Pool(ConnectionFactory& factory) : _factory(factory) {}
  std::unique_ptr<Connection> Take() {
    {
      // The lock covers only the idle list and is released before Open, so a slow connect does not
      // hold up threads that take or give back a connection.
      std::lock_guard lock(_mutex);
      if (!_free.empty()) {
        auto c = std::move(_free.back());
        _free.pop_back();
        return c;
      }
    }
    return _factory.Open();
  }
  void Give(std::unique_ptr<Connection> c) {
    std::lock_guard lock(_mutex);
    _free.push_back(std::move(c));
  }

 private:
  // A reference, so the factory must outlive the pool.
  ConnectionFactory& _factory;
  std::mutex _mutex;
  std::vector<std::unique_ptr<Connection>> _free;
};

struct Request {
  json body;
  std::string playerId;
};

using Handler = std::function<json(Context&, const json& body)>;

}  // namespace

struct Service::Impl {
  ServerOptions options;
  // Declared before the pool, and so destroyed after it, because the pool refers to the factory.
  std::unique_ptr<ConnectionFactory> factory;
  std::unique_ptr<Pool> pool;
  Content content;
  std::unique_ptr<httplib::Server> http;
  std::unique_ptr<RateLimiter> limiter;
  ChannelSignals channels;
  std::string engine;

  // Title data is required and its absence stops the start; the catalog and the news fall back to
  // empty lists when their files are missing or malformed.
  bool LoadContent() {
    const fs::path root = options.contentDir;
    auto title = ReadJsonFile(root / "data" / "LocalQuenzoTitleData.json");
    // contains is also false when the top level is not an object, so such a file is refused here
    // too.
    if (!title || !title->contains("QuenzoTitleData")) {
      LogLine("error", "content folder has no title data", json{{"dir", options.contentDir}}.dump());
      return false;
    }
    content.titleData = (*title)["QuenzoTitleData"];
    // Clients get the title data as a string holding JSON, so the text is made once here and not
    // for each reply.
    content.titleDataText = content.titleData.dump();
    content.catalog = ReadJsonFile(root / "server" / "Catalog.json").value_or(json{{"Items", json::array()}});
    content.news = ReadJsonFile(root / "server" / "TitleNews.json").value_or(json::array());
    content.filesDir = (root / "files").string();
    return true;
  }

  static void Send(httplib::Response& res, int status, const json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
  }
  // The HTTP status is repeated in the body as code, next to the API's own errorCode.
  static void SendError(httplib::Response& res, const ApiError& e) {
    Send(res, e.httpStatus,
         json{{"code", e.httpStatus}, {"status", "Error"}, {"errorCode", e.code}, {"errorMessage", e.message}});
  }

  // Runs one handler in one transaction; a write that names a request id already applied
  // answers the stored reply instead of applying it again.
  json RunInTransaction(const std::string& playerId, const json& body, const Handler& handler, bool write) {
    auto db = pool->Take();
    // The time is taken once, so all rows that a handler stamps with c.now carry the same second.
    Context c{*db, content, playerId, NowSeconds()};
    std::string requestId;
    // The request id counts only on write routes; on the others it is ignored and nothing is
    // stored for it.
    if (write && body.contains("RequestId")) {
      if (!body["RequestId"].is_string() || body["RequestId"].get<std::string>().empty() ||
          body["RequestId"].get<std::string>().size() > cMaxRequestIdLength)
        throw ApiError{400, Codes::InvalidParams, "bad RequestId"};
      requestId = body["RequestId"];
    }
    try {
      db->Begin();
      if (!requestId.empty()) {
        // The lookup includes the player id, so two players may use the same request id without
        // getting each other's reply.
        auto done =
            db->One("SELECT reply FROM request_log WHERE player_id = $1 AND request_id = $2", {playerId, requestId});
        if (done) {
          // A repeat leaves before the handler runs, so it changes nothing and publishes to no
          // channel.
          db->Commit();
          pool->Give(std::move(db));
          json reply = json::parse(*(*done)[0]);
          return reply;
        }
      }
      json reply = handler(c, body);
      // The handler may have deleted the caller's account; then no reply is stored for a player
      // who is gone. Otherwise the reply is stored in the same transaction as the handler's
      // writes: both are kept or neither, and a request that failed can be sent again under the
      // same id.
      if (!requestId.empty() && AccountStillThere(*db, playerId))
        db->Exec("INSERT INTO request_log (player_id, request_id, reply, created_at) VALUES ($1, $2, $3, $4)",
                 {playerId, requestId, reply.dump(), c.now});
      db->Commit();
      pool->Give(std::move(db));
      // Channels are signalled only after the commit. A waiting read woken earlier would read
      // again, miss the new rows and go back to waiting.
      for (const auto& channel : c.publishedTo) channels.Published(channel);
      return reply;
    } catch (const ApiError&) {
      // A refusal undoes whatever the handler wrote before it threw, so handlers may check and
      // write in turns.
      db->Rollback();
      pool->Give(std::move(db));
      throw;
    } catch (const DatabaseError& e) {
      // A broken connection is dropped, not pooled.
      try {
        db->Rollback();
      } catch (...) {
      }
      LogLine("error", "database", json{{"error", e.what()}}.dump());
      // The client gets a general 503 while the details stay in the log; the connection is closed
      // as db goes out of scope.
      throw ApiError{503, Codes::Unknown, "database unavailable"};
    } catch (const json::exception& e) {
      // nlohmann throws this when a parameter has the wrong type, such as a number where a string
      // is read, so it is answered as the caller's mistake.
      db->Rollback();
      pool->Give(std::move(db));
      throw ApiError{400, Codes::InvalidParams, std::string("bad parameters: ") + e.what()};
    }
  }

  // Runs a read-only handler in a read transaction, then its follow-up write if it left
  // one; a follow-up that fails is logged and the read's reply still goes out.
  // `hold`, when given, takes what the handler asked to wait for.
  json RunRead(const std::string& playerId, const json& body, const Handler& handler, Hold* hold = nullptr) {
    auto db = pool->Take();
    Context c{*db, content, playerId, NowSeconds()};
    json reply;
    try {
      db->BeginRead();
      reply = handler(c, body);
      db->Commit();
      pool->Give(std::move(db));
      // The wait request is passed on only after a successful commit; on any throw the caller's
      // Hold stays as it was.
      if (hold) *hold = std::move(c.hold);
    } catch (const ApiError&) {
      db->Rollback();
      pool->Give(std::move(db));
      throw;
    } catch (const DatabaseError& e) {
      try {
        db->Rollback();
      } catch (...) {
      }
      LogLine("error", "database", json{{"error", e.what()}}.dump());
      throw ApiError{503, Codes::Unknown, "database unavailable"};
    } catch (const json::exception& e) {
      db->Rollback();
      pool->Give(std::move(db));
      throw ApiError{400, Codes::InvalidParams, std::string("bad parameters: ") + e.what()};
    }
    // The follow-up runs after the read has committed, in a separate transaction. The reply was
    // built before it and does not show what it writes.
    if (c.followUp) {
      try {
        RunInTransaction(
            playerId, json::object(),
            [&](Context& w, const json&) {
              // The follow-up must work through w. The connection behind c is back in the pool by
              // now and may be serving another request.
              c.followUp(w);
              return json::object();
            },
            false);
      } catch (const ApiError& e) {
        // Database trouble arrives here as an ApiError too, because RunInTransaction turns it into
        // a 503.
        LogLine("warn", "follow-up write", json{{"player", playerId}, {"error", e.message}}.dump());
      }
    }
    return reply;
  }

  // A read that found nothing new may wait for a message on its channels. Listening starts
  // before the read that decides to wait, so no publish falls in between; the database
  // connection is not kept through the wait.
  json RunHeldRead(const std::string& playerId, const json& body, const Handler& handler) {
    Hold hold;
    // Most of the cost of listening is avoided when this first read has something to return, or
    // when the handler asks for no wait.
    json reply = RunRead(playerId, body, handler, &hold);
    if (hold.channels.empty() || hold.wait.count() <= 0) return reply;
    // The deadline is fixed once, so wake-ups that bring nothing for this player do not lengthen
    // the wait.
    const auto deadline = std::chrono::steady_clock::now() + hold.wait;
    ChannelSignals::Listener listener(channels, std::move(hold.channels));
    do {
      Hold again;
      // The read is repeated once listening has begun: a message published between the first read
      // and the listener is found here, and a later one ends the Wait below.
      reply = RunRead(playerId, body, handler, &again);
      // An empty channel list means that the handler no longer wants to wait, so its reply goes
      // out at once.
      if (again.channels.empty()) return reply;
    } while (listener.Wait(deadline));
    // The wait ended without a new signal, so the answer is that of the last read, which found
    // nothing new.
    return reply;
  }

  static bool AccountStillThere(Connection& db, const std::string& playerId) {
    return db.One("SELECT 1 FROM accounts WHERE player_id = $1", {playerId}).has_value();
  }

  // The caller's player id from its session token; refuses a missing, unknown or expired one.
  std::string Authenticate(const httplib::Request& req) {
    const std::string token = req.get_header_value("X-Authorization");
    if (token.empty() || token.size() > 128) throw ApiError{401, Codes::NotAuthenticated, "no session token"};
    // The sessions table holds hashes of tokens, so the lookup needs the hash; the limiter uses it
    // as well and keeps no raw token in memory.
    const std::string hash = Sha256Hex(token);
    // This check comes before the query, so a throttled call costs no database work.
    if (!limiter->Allow("t:" + hash)) throw ApiError{429, Codes::TooManyRequests, "too many requests"};
    auto db = pool->Take();
    std::optional<Row> row;
    try {
      row = db->One("SELECT player_id, expires_at FROM sessions WHERE token_hash = $1", {hash});
    } catch (const DatabaseError& e) {
      LogLine("error", "database", json{{"error", e.what()}}.dump());
      throw ApiError{503, Codes::Unknown, "database unavailable"};
    }
    pool->Give(std::move(db));
    // The expiry second itself still counts: a session that expires at 1000 is accepted at 1000
    // and refused at 1001.
    if (!row || std::stoll(*(*row)[1]) < NowSeconds())
      throw ApiError{401, Codes::NotAuthenticated, "session expired or unknown; sign in again"};
    return *(*row)[0];
  }

  // `readOnly`: the handler only reads (see RunRead and RunHeldRead).
  void Route(const std::string& path, bool write, const Handler& handler, bool readOnly = false) {
    // The lambda copies the path and the handler because it runs long after Route has returned.
    http->Post(path, [this, path, write, handler, readOnly](const httplib::Request& req, httplib::Response& res) {
      const auto began = std::chrono::steady_clock::now();
      std::string player;
      int status = 200;
      try {
        player = Authenticate(req);
        // An empty body stands for an empty object. Malformed JSON gives a discarded value, which
        // the object check below refuses with a 400.
        json body = req.body.empty() ? json::object() : json::parse(req.body, nullptr, false);
        if (!body.is_object()) throw ApiError{400, Codes::InvalidParams, "the body is not a JSON object"};
        // Three ways to run: readOnly uses a read transaction and may wait; write adds the request
        // id handling; with neither, the handler runs in an ordinary transaction without it.
        json data = readOnly ? RunHeldRead(player, body, handler) : RunInTransaction(player, body, handler, write);
        std::string text = json{{"code", 200}, {"status", "OK"}, {"data", data}}.dump();
        if (text.size() > options.maxReplyBytes) throw ApiError{500, Codes::RequestTooLarge, "reply too large"};
        res.set_content(text, "application/json");
      } catch (const ApiError& e) {
        status = e.httpStatus;
        SendError(res, e);
      }
      // A call refused during authentication is logged with an empty player.
      Access(path, status, player, began);
    });
  }

  // A sign-in: no session yet, so no player to name in the access line.
  void SignInRoute(const std::string& path, const std::function<json(const httplib::Request&)>& signIn) {
    http->Post(path, [this, path, signIn](const httplib::Request& req, httplib::Response& res) {
      const auto began = std::chrono::steady_clock::now();
      int status = 200;
      try {
        // signIn runs while the body is being built, so when it throws, nothing has been put in
        // the response yet.
        Send(res, 200, json{{"code", 200}, {"status", "OK"}, {"data", signIn(req)}});
      } catch (const ApiError& e) {
        status = e.httpStatus;
        SendError(res, e);
      }
      Access(path, status, "", began);
    });
  }

  void Access(const std::string& path, int status, const std::string& player,
              std::chrono::steady_clock::time_point began) {
    // For a held read this time includes the wait, so a long duration there does not mean a slow
    // query.
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    // Tokens and secrets never reach the log: only the path, the outcome and the player id.
    if (status >= 400 || verbose)
      LogLine(status >= 500 ? "error" : "info", "request",
              json{{"path", path}, {"status", status}, {"player", player}, {"ms", ms}}.dump());
  }
  // Read once when the service is created; the variable only has to exist, whatever its value.
  // Without it just the replies with status 400 and above are logged.
  bool verbose = std::getenv("QUENZO_SERVER_ACCESS_LOG") != nullptr;

  json Login(const httplib::Request& req) {
    // There is no session yet to count against, so sign-ins are limited by remote address, and
    // players behind one address share the allowance.
    if (!limiter->Allow("a:" + req.remote_addr)) throw ApiError{429, Codes::TooManyRequests, "too many sign-ins"};
    json body = json::parse(req.body, nullptr, false);
    if (!body.is_object()) throw ApiError{400, Codes::InvalidParams, "the body is not a JSON object"};
    const std::string device = TextParam(body, "DeviceId", 128);
    const std::string secret = TextParam(body, "InstallSecret", 256);
    // The device id alone is no credential: the install's own secret must come with it.
    if (secret.size() < 32) throw ApiError{400, Codes::InvalidParams, "install secret too short"};
    const bool create = body.value("CreateAccount", false);
    // Finding or creating the account and opening the session share one transaction, so a failure
    // on the way leaves no account without its first session.
    return InTransaction([&](Context& c) {
      // An install linked to a recovered player opens that player.
      std::optional<Row> account;
      if (auto linked = LinkedDeviceOf(c.db, device)) {
        if (!SameText(linked->secretHash, Sha256Hex(secret)))
          throw ApiError{401, Codes::InvalidCredentials, "this device is signed in elsewhere with another secret"};
        account = c.db.One("SELECT player_id, entity_id, secret_hash, display_name FROM accounts WHERE player_id = $1",
                           {linked->playerId});
        // The linked install has a secret of its own, different from the one stored with the
        // account. Putting the link's hash in the row lets the common check further down compare
        // against the right one.
        if (account) (*account)[2] = linked->secretHash;
      }
      // Also reached when a link exists but its account is gone; the device's own account is then
      // tried.
      if (!account)
        account = c.db.One("SELECT player_id, entity_id, secret_hash, display_name FROM accounts WHERE device_id = $1",
                           {device});
      bool created = false;
      if (!account) {
        // Creation must be asked for: without CreateAccount an unknown device gets a 404 and
        // nothing is written.
        if (!create) throw ApiError{404, Codes::AccountNotFound, "no account for this device"};
        const std::string player = NewId();
        const std::string entity = NewId();
        c.db.Exec(
            "INSERT INTO accounts (player_id, entity_id, device_id, secret_hash, display_name, created_at, last_login) "
            "VALUES ($1, $2, $3, $4, NULL, $5, $5)",
            {player, entity, device, Sha256Hex(secret), c.now});
        // Mirrors the column order of the queries above, so the code after this need not care
        // whether the account was found or made. A new account skips the secret check, having just
        // been given this secret.
        account = Row{player, entity, Sha256Hex(secret), std::nullopt};
        created = true;
      } else if (!SameText((*account)[2].value_or(""), Sha256Hex(secret))) {
        throw ApiError{401, Codes::InvalidCredentials, "this device is signed in elsewhere with another secret"};
      }
      return OpenSession(c, *(*account)[0], *(*account)[1], created);
    });
  }

  // The games account's code names its player; no account is made for an unknown one.
  json LoginWithGoogle(const httplib::Request& req) {
    if (!limiter->Allow("a:" + req.remote_addr)) throw ApiError{429, Codes::TooManyRequests, "too many sign-ins"};
    json body = json::parse(req.body, nullptr, false);
    if (!body.is_object()) throw ApiError{400, Codes::InvalidParams, "the body is not a JSON object"};
    // Parsed before the transaction opens, so a malformed code does not take a connection.
    const PlatformCode code = ParseServerAuthCode(body);
    return InTransaction([&](Context& c) {
      const std::string player = PlayerOfGoogleAccount(c.db, code);
      auto account = c.db.One("SELECT entity_id FROM accounts WHERE player_id = $1", {player});
      if (!account) throw ApiError{404, Codes::AccountNotFound, "no player is linked to this Google account"};
      return OpenSession(c, player, *(*account)[0], false);
    });
  }

  // One sign-in's transaction; the reply, or the refusal thrown.
  json InTransaction(const std::function<json(Context&)>& body) {
    auto db = pool->Take();
    // The player id starts empty because the caller is not known yet; OpenSession fills it in.
    Context c{*db, content, "", NowSeconds()};
    try {
      db->Begin();
      json reply = body(c);
      db->Commit();
      pool->Give(std::move(db));
      return reply;
    } catch (const ApiError&) {
      db->Rollback();
      pool->Give(std::move(db));
      throw;
    } catch (const DatabaseError& e) {
      // The connection is not given back here, so it is closed and the unfinished transaction ends
      // with it.
      LogLine("error", "database", json{{"error", e.what()}}.dump());
      throw ApiError{503, Codes::Unknown, "database unavailable"};
    }
  }

  // A new session for the player: the sign-in's reply.
  json OpenSession(Context& c, const std::string& player, const std::string& entity, bool created) {
    // Must come first: the statements below and Combined pick their rows by c.playerId.
    c.playerId = player;
    // The raw token goes to the client in the reply, and the database gets only its hash.
    const std::string token = RandomHex(32);
    // Old sessions and request ids go with each sign-in: a retry never waits a week.
    c.db.Exec("DELETE FROM sessions WHERE player_id = $1 AND expires_at < $2", {c.playerId, c.now});
    // Stored replies are kept for 7 * 86400 = 604800 seconds; a retry older than that, with a
    // sign-in in between, would be applied again.
    c.db.Exec("DELETE FROM request_log WHERE player_id = $1 AND created_at < $2",
              {c.playerId, c.now - cRequestIdDays * 86400LL});
    // The lifetime is set in hours and stored in seconds: 24 hours give an expiry 86400 seconds
    // from now.
    c.db.Exec("INSERT INTO sessions (token_hash, player_id, expires_at) VALUES ($1, $2, $3)",
              {Sha256Hex(token), c.playerId, c.now + options.sessionHours * 3600LL});
    // Updated before Combined reads the account, so the LastLogin in the reply is this sign-in.
    c.db.Exec("UPDATE accounts SET last_login = $1 WHERE player_id = $2", {c.now, c.playerId});
    json reply{{"PlayFabId", c.playerId},
               {"SessionTicket", token},
               {"NewlyCreated", created},
               {"EntityToken", {{"Entity", {{"Id", entity}, {"Type", "title_player_account"}}}}},
               {"InfoResultPayload", Combined(c)}};
    LogLine("info", "sign-in", json{{"player", c.playerId}, {"new", created}}.dump());
    return reply;
  }

  // The player's whole state in one object, used both for the sign-in reply and by
  // GetPlayerCombinedInfo. It only reads, and c.playerId must be set.
  json Combined(Context& c) {
    auto account = c.db.One(
        "SELECT display_name, avatar_url, created_at, last_login FROM accounts WHERE player_id = $1", {c.playerId});
    json currency = json::object();
    for (const auto& row : c.db.Query("SELECT code, amount FROM currency WHERE player_id = $1", {c.playerId}))
      currency[*row[0]] = std::stoll(*row[1]);
    // Null when the account row is missing or the player has not chosen a name yet, as new
    // accounts are stored with a NULL name.
    json name = account && (*account)[0] ? json(*(*account)[0]) : json(nullptr);
    return json{{"AccountInfo", {{"PlayFabId", c.playerId}, {"TitleDisplayName", name}}},
                {"PlayerProfile",
                 {{"PlayerId", c.playerId},
                  {"DisplayName", name},
                  {"AvatarUrl", account && (*account)[1] ? json(*(*account)[1]) : json(nullptr)},
                  {"LastLogin", account ? std::stoll(*(*account)[3]) : 0}}},
                {"UserData", UserDataOf(c, false)},
                {"UserReadOnlyData", UserDataOf(c, true)},
                {"UserInventory", InventoryOf(c)},
                {"UserVirtualCurrency", currency},
                {"TitleData", {{"development", c.content.titleDataText}}}};
  }

  void Routes() {
    http->Get("/health", [this](const httplib::Request&, httplib::Response& res) {
      try {
        // Reading the schema version needs a working connection, so a database that is down turns
        // this reply into a 503. A connection that failed is not put back.
        auto db = pool->Take();
        const int version = SchemaVersion(*db);
        pool->Give(std::move(db));
        Send(res, 200, json{{"status", "ok"}, {"database", engine}, {"schema", version}});
      } catch (const std::exception&) {
        Send(res, 503, json{{"status", "database unavailable"}});
      }
    });
    SignInRoute("/Client/LoginWithDevice", [this](const httplib::Request& req) { return Login(req); });
    SignInRoute("/Client/LoginWithGoogleAccount", [this](const httplib::Request& req) { return LoginWithGoogle(req); });
    Route("/Client/GetPlayerCombinedInfo", false, [this](Context& c, const json&) {
      return json{{"InfoResultPayload", Combined(c)}};
    });
    // The flag picks the set of entries: false is the data that players write through
    // UpdateUserData, true is the read-only set.
    Route("/Client/GetUserData", false, [](Context& c, const json&) { return json{{"Data", UserDataOf(c, false)}}; });
    Route("/Client/GetUserReadOnlyData", false, [](Context& c, const json&) {
      return json{{"Data", UserDataOf(c, true)}};
    });
    Route("/Client/UpdateUserData", true, [](Context& c, const json& body) {
      if (!body.contains("Data") || !body["Data"].is_object() || body["Data"].size() > 10)
        throw ApiError{400, Codes::InvalidParams, "Data must be an object of at most 10 keys"};
      // Entries are checked and written in one pass. If the third is bad, the throw rolls back the
      // first two, so an update applies whole or not at all.
      for (const auto& [key, value] : body["Data"].items()) {
        if (key.empty() || key.size() > 64 || !value.is_string() || value.get<std::string>().size() > cMaxValueBytes)
          throw ApiError{400, Codes::InvalidParams, "bad user data entry"};
        SetUserData(c, false, key, value);
      }
      return json{{"DataVersion", c.now}};
    });
    Route("/Client/GetUserInventory", false, [this](Context& c, const json&) {
      json currency = json::object();
      for (const auto& row : c.db.Query("SELECT code, amount FROM currency WHERE player_id = $1", {c.playerId}))
        currency[*row[0]] = std::stoll(*row[1]);
      (void)this;
      return json{{"Inventory", InventoryOf(c)}, {"VirtualCurrency", currency}};
    });
    Route("/Client/UnlockContainerItem", true, [](Context& c, const json& body) {
      const std::string id = TextParam(body, "ContainerItemId", 64);
      const json* config = c.content.FindItem(id);
      if (!config || !config->contains("Container")) throw ApiError{400, Codes::ItemNotFound, "not a container: " + id};
      auto owned = c.db.One("SELECT instance_id, remaining_uses FROM inventory WHERE player_id = $1 AND item_id = $2",
                            {c.playerId, id});
      if (!owned) throw ApiError{400, Codes::ItemNotFound, "the player does not own " + id};
      // A stack of 3 goes down to 2; a last use, or an item with no use count, removes the row.
      // This happens before the contents are granted, in the same transaction.
      if ((*owned)[1] && std::stoll(*(*owned)[1]) > 1)
        c.db.Exec("UPDATE inventory SET remaining_uses = remaining_uses - 1 WHERE instance_id = $1", {*(*owned)[0]});
      else
        c.db.Exec("DELETE FROM inventory WHERE instance_id = $1", {*(*owned)[0]});
      json granted = json::array();
      // A container without contents grants nothing but is still used up; entries that are not
      // strings are skipped.
      for (const auto& item : (*config)["Container"].value("ItemContents", json::array()))
        if (item.is_string()) granted.push_back(GrantItem(c, item, "from " + id));
      return json{{"UnlockedItemInstanceId", *(*owned)[0]}, {"GrantedItems", granted}};
    });
    Route("/Client/GetCatalogItems", false, [](Context& c, const json&) {
      return json{{"Catalog", c.content.catalog.value("Items", json::array())}};
    });
    Route("/Client/GetTitleData", false, [](Context& c, const json& body) {
      json data = json::object();
      // Without Keys the caller gets the development entry; keys with other names are left out of
      // the reply without an error.
      const json keys = body.value("Keys", json::array({"development"}));
      for (const auto& k : keys)
        if (k == "development") data["development"] = c.content.titleDataText;
      return json{{"Data", data}};
    });
    Route("/Client/GetContentDownloadUrl", false, [](Context& c, const json& body) {
      const std::string key = TextParam(body, "Key", 128);
      if (!SafeFileName(key) || !fs::is_regular_file(fs::path(c.content.filesDir) / key))
        throw ApiError{404, Codes::ItemNotFound, "no content file " + key};
      // The URL is a path on this server, answered by the /content route registered below.
      return json{{"URL", "/content/" + key}};
    });
    Route("/Client/GetTitleNews", false, [](Context& c, const json&) { return json{{"News", c.content.news}}; });
    Route("/Client/ReportPlayer", true, [](Context& c, const json& body) {
      const std::string other = TextParam(body, "ReporteeId", 64);
      std::string comment = body.value("Comment", std::string());
      if (comment.size() > 1000) throw ApiError{400, Codes::InvalidParams, "comment too long"};
      // The reported player must exist, so a mistyped id is refused and not stored.
      if (!c.db.One("SELECT 1 FROM accounts WHERE player_id = $1", {other}))
        throw ApiError{404, Codes::AccountNotFound, "no such player"};
      c.db.Exec("INSERT INTO reports (player_id, reportee_id, comment, created_at) VALUES ($1, $2, $3, $4)",
                {c.playerId, other, comment, c.now});
      return json{{"Updated", true}};
    });
    Route("/Client/UpdatePlayerStatistics", true, [](Context& c, const json& body) {
      const json stats = body.value("Statistics", json::array());
      if (!stats.is_array() || stats.size() > 50) throw ApiError{400, Codes::InvalidParams, "bad statistics"};
      for (const auto& s : stats) {
        const std::string name = TextParam(s, "StatisticName", 64);
        if (!s.contains("Value") || !s["Value"].is_number_integer())
          throw ApiError{400, Codes::InvalidParams, "bad statistic value"};
        // The new value replaces the old one, with no sum or maximum; if a name occurs twice in
        // one call, the later value stays.
        c.db.Exec(
            "INSERT INTO statistics (player_id, name, value) VALUES ($1, $2, $3) "
            "ON CONFLICT (player_id, name) DO UPDATE SET value = excluded.value",
            {c.playerId, name, s["Value"].get<long long>()});
      }
      return json::object();
    });
    // The event stream's records, in the order sent; the batch's request id keeps a retried
    // batch from being stored twice.
    Route("/Analytics/PutRecords", true, [](Context& c, const json& body) {
      const std::string stream = TextParam(body, "StreamName", 64);
      const json records = body.value("Records", json::array());
      if (!records.is_array() || records.size() > 500) throw ApiError{400, Codes::InvalidParams, "bad records"};
      auto last = c.db.One("SELECT MAX(seq) FROM analytics_events WHERE player_id = $1", {c.playerId});
      // MAX over no rows gives one row holding NULL, so the value itself is tested as well as the
      // row. A player's first record gets 1; after 41, a batch of three gets 42, 43 and 44.
      long long seq = last && (*last)[0] ? std::stoll(*(*last)[0]) : 0;
      for (const auto& record : records) {
        if (!record.is_object() || !record.contains("Event Name") || !record["Event Name"].is_string())
          throw ApiError{400, Codes::InvalidParams, "a record without its event name"};
        const std::string name = record["Event Name"];
        if (name.empty() || name.size() > 128) throw ApiError{400, Codes::InvalidParams, "bad event name"};
        c.db.Exec(
            "INSERT INTO analytics_events (player_id, seq, stream, event_name, record, received_at) "
            "VALUES ($1, $2, $3, $4, $5, $6)",
            {c.playerId, ++seq, stream, name, record.dump(), c.now});
      }
      // The failed count can be a constant because one bad record throws and the whole batch is
      // rolled back.
      return json{{"FailedRecordCount", 0}, {"RecordCount", records.size()}};
    });
    Route("/Client/WritePlayerEvent", true, [](Context& c, const json& body) {
      const std::string name = TextParam(body, "EventName", 128);
      const json event = body.value("Body", json::object());
      if (!event.is_object()) throw ApiError{400, Codes::InvalidParams, "Body is not an object"};
      auto last = c.db.One("SELECT MAX(seq) FROM player_events WHERE player_id = $1", {c.playerId});
      // Numbered per player in the same way, but apart from the analytics records; the number is
      // returned as the event's id.
      const long long seq = (last && (*last)[0] ? std::stoll(*(*last)[0]) : 0) + 1;
      c.db.Exec("INSERT INTO player_events (player_id, seq, event_name, body, received_at) VALUES ($1, $2, $3, $4, $5)",
                {c.playerId, seq, name, event.dump(), c.now});
      return json{{"EventId", std::to_string(seq)}};
    });
    Route("/Client/GetPlayerStatistics", false, [](Context& c, const json&) {
      json list = json::array();
      for (const auto& row :
           c.db.Query("SELECT name, value FROM statistics WHERE player_id = $1 ORDER BY name", {c.playerId}))
        list.push_back(json{{"StatisticName", *row[0]}, {"Value", std::stoll(*row[1])}});
      return json{{"Statistics", list}};
    });
    // Cloud functions are looked up by name in a table and run inside this route's transaction, so
    // their writes, replays by request id and published channels follow the same rules as the
    // other write routes.
    Route("/CloudScript/ExecuteFunction", true, [](Context& c, const json& body) {
      const std::string name = TextParam(body, "FunctionName", 64);
      const auto& table = CloudFunctions();
      auto found = table.find(name);
      if (found == table.end()) throw ApiError{404, Codes::FunctionNotFound, "no cloud function " + name};
      const json parameters = body.value("FunctionParameter", json::object());
      if (!parameters.is_object()) throw ApiError{400, Codes::InvalidParams, "FunctionParameter is not an object"};
      const auto began = std::chrono::steady_clock::now();
      json result = found->second(c, parameters);
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
      return json{{"FunctionName", name},
                  {"FunctionResult", result},
                  {"FunctionResultTooLarge", false},
                  {"ExecutionTimeMilliseconds", ms.count()}};
    });
    // The first callback registers ordinary routes; the second registers read-only ones, whose
    // handlers may ask to be held until a channel is signalled.
    AddSocialRoutes([this](const std::string& path, bool write, const SocialHandler& h) { Route(path, write, h); },
                    [this](const std::string& path, const SocialHandler& h) { Route(path, false, h, true); });
    AddAccountRoutes([this](const std::string& path, bool write, const AccountHandler& h) { Route(path, write, h); });
    // Registered directly on the server and not through Route, so a download needs no session
    // token and leaves no access line.
    http->Get(R"(/content/([A-Za-z0-9._-]+))", [this](const httplib::Request& req, httplib::Response& res) {
      const std::string name = req.matches[1];
      const fs::path path = fs::path(content.filesDir) / name;
      std::ifstream in(path, std::ios::binary);
      // The route's pattern lets a leading dot through, so the name check is still needed here. A
      // refused name and a missing file get the same 404.
      if (!SafeFileName(name) || !in) {
        Send(res, 404, json{{"code", 404}, {"status", "NotFound"}});
        return;
      }
      // The file is read whole into memory before it is sent, so its size counts for each download
      // in progress.
      std::ostringstream bytes;
      bytes << in.rdbuf();
      res.set_content(bytes.str(), "application/octet-stream");
    });
  }
};

Service::Service(ServerOptions options) : _impl(std::make_unique<Impl>()) { _impl->options = std::move(options); }
Service::~Service() { Stop(); }

// Each step relies on those before it, and the port is bound last, so no client can connect until
// content, database and routes are ready. On failure the reason is logged and false returned.
bool Service::Start() {
  auto& m = *_impl;
  // Either file option turns TLS on, so giving only one does not fall back to plain HTTP.
  const bool tls = !m.options.certFile.empty() || !m.options.keyFile.empty();
  if (!IsLoopback(m.options.host) && !tls) {
    LogLine("error", "refusing to serve beyond loopback without TLS: give --cert and --key",
            json{{"host", m.options.host}}.dump());
    return false;
  }
  if (!m.LoadContent()) return false;
  try {
    m.factory = MakeConnectionFactory(m.options.database);
    m.pool = std::make_unique<Pool>(*m.factory);
    // Taking a connection now shows at start whether the database can be reached, and the schema
    // is brought up to date before any handler queries it.
    auto db = m.pool->Take();
    Migrate(*db);
    m.engine = db->EngineName();
    LogLine("info", "database ready", json{{"database", m.factory->Describe()}, {"schema", SchemaVersion(*db)}}.dump());
    m.pool->Give(std::move(db));
  } catch (const std::exception& e) {
    LogLine("error", "database", json{{"error", e.what()}}.dump());
    return false;
  }
  if (tls)
    m.http = std::make_unique<httplib::SSLServer>(m.options.certFile.c_str(), m.options.keyFile.c_str());
  else
    m.http = std::make_unique<httplib::Server>();
  // The TLS server loads its files in the constructor, which reports no error; this is where a
  // failed load shows.
  if (!m.http->is_valid()) {
    LogLine("error", "cannot load the TLS certificate or key");
    return false;
  }
  m.limiter = std::make_unique<RateLimiter>(m.options.ratePerSecond, m.options.rateBurst);
  const int threads = m.options.threads;
  // The library takes ownership of the queue. A held read keeps its worker thread for the whole
  // wait, so the thread count must cover the players waiting at the same time as well as ordinary
  // calls.
  m.http->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
  m.http->set_payload_max_length(m.options.maxRequestBytes);
  m.http->set_tcp_nodelay(true);
  m.http->set_read_timeout(10, 0);
  m.http->set_write_timeout(10, 0);
  // The listening socket is kept to widen its queue once bound (see below).
  int listening = -1;
  // The callback writes to a local variable of Start, so the bind that triggers it has to happen
  // before this function returns.
  m.http->set_socket_options([&listening](socket_t sock) {
    // Setting a callback replaces the library's own, so its defaults must be applied here by hand.
    httplib::default_socket_options(sock);
    listening = sock;
  });
  m.Routes();
  // Port 0 asks the system for a free port, and _port then holds the one chosen. Both branches
  // give a value of zero or less on failure.
  if (m.options.port == 0)
    _port = m.http->bind_to_any_port(m.options.host);
  else
    _port = m.http->bind_to_port(m.options.host, m.options.port) ? m.options.port : -1;
  if (_port <= 0) {
    LogLine("error", "cannot bind", json{{"host", m.options.host}, {"port", m.options.port}}.dump());
    return false;
  }
  WidenListenQueue(listening, _port);
  LogLine("info", "listening", json{{"host", m.options.host}, {"port", _port}, {"tls", tls}}.dump());
  return true;
}

// Blocks the calling thread until Stop. The socket has been listening since Start, so clients that
// connected in the meantime wait in the queue and are served now.
void Service::Run() {
  if (_impl->http) _impl->http->listen_after_bind();
}

// Also called by the destructor, so it must work after an earlier Stop and when Start failed
// before creating the HTTP server.
void Service::Stop() {
  if (!_impl) return;
  // Held polls end first: the server's stop waits for every request in hand.
  _impl->channels.StopAll();
  if (_impl->http) _impl->http->stop();
}

}  // namespace quenzo_server

/*
 * Picks the database engine from the location text and brings its tables up to date. Migrate walks
 * an ordered list of migrations inside one transaction, skips those recorded in schema_version and
 * records each one it applies. The position in the list is the version number, so the list and
 * that table must stay in step. SchemaVersion reads the highest number recorded and needs the
 * table that Migrate creates.
 */
#include <string>
#include <vector>

#include "Database.h"

namespace quenzo_server {

// Declared here instead of in a header, so these signatures must match the definitions exactly or
// the program will not link.
std::unique_ptr<ConnectionFactory> MakeSqliteFactory(const std::string& path);
std::unique_ptr<ConnectionFactory> MakePostgresFactory(const std::string& location);

// Tests for a prefix, not for the word anywhere, so a file path that merely contains "postgres" is
// not mistaken for a server. The match is case-sensitive.
bool IsPostgresLocation(const std::string& location) {
  return location.rfind("postgresql://", 0) == 0 || location.rfind("postgres://", 0) == 0;
}

// Whatever is not a PostgreSQL address is taken as a SQLite path, so a mistyped scheme ends up
// there too and not in an error of its own.
std::unique_ptr<ConnectionFactory> MakeConnectionFactory(const std::string& location) {
  if (IsPostgresLocation(location)) return MakePostgresFactory(location);
  return MakeSqliteFactory(location);
}

namespace {

// Each migration is a list of statements both engines accept. Append; never edit one
// that has shipped.
const std::vector<std::vector<std::string>>& Migrations() {
  // The first entry is version 1, the second version 2, and so on. Inserting or reordering entries
  // would shift the numbers, and databases that have recorded them would skip the wrong ones. That
  // is why later columns, such as clan_type, come as ALTER TABLE in a new entry, with a default so
  // that existing rows satisfy NOT NULL. Some handlers lean on the keys: the primary key on
  // clan_members.player_id limits a player to one clan, and the key on friends is what the upsert
  // there conflicts on.
  static const std::vector<std::vector<std::string>> all = {
      {
          R"sql(CREATE TABLE accounts (
            player_id TEXT PRIMARY KEY,
            entity_id TEXT NOT NULL UNIQUE,
            device_id TEXT NOT NULL UNIQUE,
            secret_hash TEXT NOT NULL,
            display_name TEXT,
            avatar_url TEXT,
            created_at BIGINT NOT NULL,
            last_login BIGINT NOT NULL))sql",
          R"sql(CREATE TABLE sessions (
            token_hash TEXT PRIMARY KEY,
            player_id TEXT NOT NULL,
            expires_at BIGINT NOT NULL))sql",
          R"sql(CREATE INDEX sessions_player ON sessions (player_id))sql",
          R"sql(CREATE TABLE user_data (
            player_id TEXT NOT NULL,
            read_only INTEGER NOT NULL,
            data_key TEXT NOT NULL,
            value TEXT NOT NULL,
            updated_at BIGINT NOT NULL,
            PRIMARY KEY (player_id, read_only, data_key)))sql",
          R"sql(CREATE TABLE inventory (
            instance_id TEXT PRIMARY KEY,
            player_id TEXT NOT NULL,
            item_id TEXT NOT NULL,
            remaining_uses BIGINT,
            display_name TEXT,
            catalog_version TEXT,
            purchase_date TEXT NOT NULL))sql",
          R"sql(CREATE INDEX inventory_player ON inventory (player_id))sql",
          R"sql(CREATE TABLE currency (
            player_id TEXT NOT NULL,
            code TEXT NOT NULL,
            amount BIGINT NOT NULL,
            PRIMARY KEY (player_id, code)))sql",
          R"sql(CREATE TABLE request_log (
            player_id TEXT NOT NULL,
            request_id TEXT NOT NULL,
            reply TEXT NOT NULL,
            created_at BIGINT NOT NULL,
            PRIMARY KEY (player_id, request_id)))sql",
          R"sql(CREATE TABLE friends (
            player_id TEXT NOT NULL,
            friend_id TEXT NOT NULL,
            state TEXT NOT NULL,
            PRIMARY KEY (player_id, friend_id)))sql",
          R"sql(CREATE TABLE blocks (
            player_id TEXT NOT NULL,
            blocked_id TEXT NOT NULL,
            PRIMARY KEY (player_id, blocked_id)))sql",
          R"sql(CREATE TABLE clans (
            clan_id TEXT PRIMARY KEY,
            name TEXT NOT NULL UNIQUE,
            description TEXT NOT NULL,
            badge_id TEXT NOT NULL,
            continent TEXT NOT NULL,
            country TEXT NOT NULL,
            language TEXT NOT NULL,
            created_at BIGINT NOT NULL))sql",
          R"sql(CREATE TABLE clan_members (
            player_id TEXT PRIMARY KEY,
            clan_id TEXT NOT NULL,
            role TEXT NOT NULL,
            joined_at BIGINT NOT NULL))sql",
          R"sql(CREATE INDEX clan_members_clan ON clan_members (clan_id))sql",
          R"sql(CREATE TABLE reports (
            player_id TEXT NOT NULL,
            reportee_id TEXT NOT NULL,
            comment TEXT NOT NULL,
            created_at BIGINT NOT NULL))sql",
          R"sql(CREATE TABLE statistics (
            player_id TEXT NOT NULL,
            name TEXT NOT NULL,
            value BIGINT NOT NULL,
            PRIMARY KEY (player_id, name)))sql",
      },
      {
          // The game's event stream, one row per record, numbered per player in arrival order.
          R"sql(CREATE TABLE analytics_events (
            player_id TEXT NOT NULL,
            seq BIGINT NOT NULL,
            stream TEXT NOT NULL,
            event_name TEXT NOT NULL,
            record TEXT NOT NULL,
            received_at BIGINT NOT NULL,
            PRIMARY KEY (player_id, seq)))sql",
          R"sql(CREATE TABLE player_events (
            player_id TEXT NOT NULL,
            seq BIGINT NOT NULL,
            event_name TEXT NOT NULL,
            body TEXT NOT NULL,
            received_at BIGINT NOT NULL,
            PRIMARY KEY (player_id, seq)))sql",
      },
      {
          // Other players' view of a player's entity, and the chat channels with their clock.
          R"sql(CREATE TABLE entity_objects (
            entity_id TEXT NOT NULL,
            name TEXT NOT NULL,
            value TEXT NOT NULL,
            PRIMARY KEY (entity_id, name)))sql",
          R"sql(CREATE TABLE presence (
            player_id TEXT PRIMARY KEY,
            seen_at BIGINT NOT NULL))sql",
          R"sql(CREATE TABLE chat_messages (
            channel TEXT NOT NULL,
            timetoken BIGINT NOT NULL,
            sender TEXT NOT NULL,
            payload TEXT NOT NULL,
            PRIMARY KEY (channel, timetoken)))sql",
          R"sql(CREATE TABLE chat_clock (
            id INTEGER PRIMARY KEY,
            last BIGINT NOT NULL))sql",
          R"sql(INSERT INTO chat_clock (id, last) VALUES (1, 0))sql",
      },
      {
          // What a clan asks of who joins: open, on application or private, and a level.
          R"sql(ALTER TABLE clans ADD COLUMN clan_type INTEGER NOT NULL DEFAULT 0)sql",
          R"sql(ALTER TABLE clans ADD COLUMN required_level INTEGER NOT NULL DEFAULT 0)sql",
      },
      {
          // A games account linked to a player (its proof kept as a hash), and the installs a
          // recovered player was linked to beyond its first.
          R"sql(CREATE TABLE platform_links (
            platform TEXT NOT NULL,
            platform_user TEXT NOT NULL,
            player_id TEXT NOT NULL,
            secret_hash TEXT NOT NULL,
            linked_at BIGINT NOT NULL,
            PRIMARY KEY (platform, platform_user)))sql",
          R"sql(CREATE INDEX platform_links_player ON platform_links (player_id))sql",
          R"sql(CREATE TABLE linked_devices (
            device_id TEXT PRIMARY KEY,
            player_id TEXT NOT NULL,
            secret_hash TEXT NOT NULL,
            linked_at BIGINT NOT NULL))sql",
          R"sql(CREATE INDEX linked_devices_player ON linked_devices (player_id))sql",
      },
  };
  return all;
}

}  // namespace

// MAX over an empty table still returns a row, but with a null in it, so both the row and the
// column are checked. No version recorded gives 0.
int SchemaVersion(Connection& db) {
  auto row = db.One("SELECT MAX(version) FROM schema_version", {});
  return row && (*row)[0] ? std::stoi(*(*row)[0]) : 0;
}

// May run at each start: with every version recorded it changes nothing. All outstanding
// migrations share one transaction, so a database at version 2 reaches 5 or stays at 2, never
// halfway.
void Migrate(Connection& db) {
  const auto& all = Migrations();
  // The transaction has to be open before the lock is taken, because PostgreSQL holds this kind of
  // lock until the transaction ends and then releases it by itself.
  db.Begin();
  try {
    // Many processes may start at once over one PostgreSQL: one applies, the others wait
    // and find the versions recorded. SQLite's immediate transaction does the same.
    if (db.EngineName() == "postgresql") db.Exec("SELECT pg_advisory_xact_lock(7411004)");
    // Comes after the lock, so that two processes starting on an empty database do not both try to
    // create the table.
    db.Exec("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER PRIMARY KEY)");
    for (size_t i = 0; i < all.size(); ++i) {
      const int version = static_cast<int>(i + 1);
      // Checks each version by itself instead of comparing with the highest one.
      if (db.One("SELECT version FROM schema_version WHERE version = $1", {version})) continue;
      for (const auto& statement : all[i]) db.Exec(statement);
      // Recorded in the same transaction as the statements, so a version is never marked as
      // applied without its tables.
      db.Exec("INSERT INTO schema_version (version) VALUES ($1)", {version});
    }
    db.Commit();
  } catch (...) {
    // Undoes the tables created so far, which works because both engines can roll back CREATE and
    // ALTER. The error then goes on to the caller, who must not carry on with an outdated schema.
    db.Rollback();
    throw;
  }
}

}  // namespace quenzo_server

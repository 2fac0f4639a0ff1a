// Friends list, entity profiles and chat channels. Every call acts for the signed-in
// caller: a player reads only channels it belongs to and writes only its own objects.
#include "SocialRoutes.h"

#include <algorithm>
#include <chrono>

namespace quenzo_server {

using nlohmann::json;

namespace {

constexpr const char* cTitleId = "QNZ";
constexpr size_t cMaxBatch = 100;
constexpr size_t cMaxChannels = 50;
constexpr size_t cMaxMessageBytes = 2048;
constexpr int cMaxMessagesPerPoll = 200;
// The longest a poll is held open; a client's read time-out must be longer.
constexpr int cMaxWaitMilliseconds = 20000;

long long NowTicks() {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count() * 10;
}

long long LastSeen(Context& c, const std::string& player, long long lastLogin) {
  auto row = c.db.One("SELECT seen_at FROM presence WHERE player_id = $1", {player});
  const long long seen = row && (*row)[0] ? std::stoll(*(*row)[0]) : 0;
  return std::max(seen, lastLogin);
}

// Presence counts in minutes: a player asking for chat news ten times a second writes it
// only every half minute, so polls stay reads.
constexpr long long cPresenceSeconds = 30;

bool SeenLately(Context& c) {
  auto row = c.db.One("SELECT seen_at FROM presence WHERE player_id = $1", {c.playerId});
  return row && (*row)[0] && c.now - std::stoll(*(*row)[0]) < cPresenceSeconds;
}

// One statement, in the writer's turn: a row seen lately is left as it is.
void MarkSeen(Context& c) {
  c.db.Exec(
      "INSERT INTO presence (player_id, seen_at) VALUES ($1, $2) "
      "ON CONFLICT (player_id) DO UPDATE SET seen_at = excluded.seen_at WHERE presence.seen_at <= $3",
      {c.playerId, c.now, c.now - cPresenceSeconds});
}

// From a read-only route: the presence is written after the read, and only when due.
void MarkSeenAfterRead(Context& c) {
  if (!SeenLately(c)) c.followUp = [](Context& w) { MarkSeen(w); };
}

// An entity profile as the Profiles API gives it: ids, avatar and the two objects.
std::optional<json> EntityProfile(Context& c, const std::string& entityId) {
  auto row =
      c.db.One("SELECT player_id, entity_id, display_name, avatar_url FROM accounts WHERE entity_id = $1", {entityId});
  if (!row) return std::nullopt;
  const std::string player = *(*row)[0];
  const std::string avatar = (*row)[3].value_or("");
  json objects = json::object();
  if (auto data = c.db.One("SELECT value FROM entity_objects WHERE entity_id = $1 AND name = 'data'", {entityId}))
    objects["data"] = json{{"ObjectName", "data"}, {"EscapedDataObject", *(*data)[0]}};
  auto level = c.db.One("SELECT value FROM statistics WHERE player_id = $1 AND name = 'PlayerLevel'", {player});
  // The server writes the read-only object from what it alone may change.
  json readOnly{{"DisplayName", (*row)[2].value_or("Player")},
                {"AvatarURL", avatar},
                {"PlayerLevel", level ? std::stoi(*(*level)[0]) : 1}};
  objects["readonly"] = json{{"ObjectName", "readonly"}, {"EscapedDataObject", readOnly.dump()}};
  return json{{"Entity", {{"Id", entityId}, {"Type", "title_player_account"}}},
              {"Lineage", {{"MasterPlayerAccountId", player}, {"TitlePlayerAccountId", entityId}}},
              {"AvatarUrl", avatar},
              {"Objects", objects}};
}

std::string EntityIdParam(const json& entity) {
  if (!entity.is_object()) throw ApiError{400, Codes::InvalidParams, "an entity key is an object"};
  if (entity.value("Type", std::string()) != "title_player_account")
    throw ApiError{400, Codes::InvalidParams, "only title_player_account entities have profiles"};
  return TextParam(entity, "Id", 64);
}

json FriendsList(Context& c) {
  json friends = json::array();
  for (const auto& row :
       c.db.Query("SELECT f.friend_id, f.state, a.entity_id, a.display_name, a.avatar_url, a.last_login "
                  "FROM friends f JOIN accounts a ON a.player_id = f.friend_id WHERE f.player_id = $1 "
                  "ORDER BY f.friend_id",
                  {c.playerId})) {
    const std::string id = *row[0];
    const std::string state = *row[1];
    // Ours "requested" is theirs to answer (pending on our side); "pending" waits for us.
    json tags = json::array();
    if (state == "requested") tags.push_back("pending");
    if (state == "pending") tags.push_back("unconfirmed");
    json profile{{"PlayerId", id},
                 {"TitleId", cTitleId},
                 {"DisplayName", row[3] ? json(*row[3]) : json(nullptr)},
                 {"AvatarUrl", row[4] ? json(*row[4]) : json(nullptr)},
                 {"LastLogin", LastSeen(c, id, std::stoll(*row[5]))},
                 {"Tags", json::array({json{{"TagValue", std::string("title.") + cTitleId + "." + *row[2]}}})}};
    friends.push_back(json{{"FriendPlayFabId", id}, {"Tags", tags}, {"Profile", profile}});
  }
  return json{{"Friends", friends}};
}

// A stored message with its sender's two ids: the envelope names the master id, and a
// reader's profile cache is keyed by the entity id.
constexpr const char* cMessageColumns =
    "SELECT m.timetoken, m.sender, m.payload, a.entity_id FROM chat_messages m "
    "LEFT JOIN accounts a ON a.player_id = m.sender ";

json MessageOf(const std::string& channel, const Row& row) {
  return json{{"Channel", channel},
              {"Timetoken", *row[0]},
              {"Publisher", *row[1]},
              {"PublisherEntity", row[3] ? json(*row[3]) : json(nullptr)},
              {"Message", json::parse(*row[2], nullptr, false)}};
}

bool IsHexId(const std::string& s) {
  return !s.empty() && s.size() <= 64 &&
         std::all_of(s.begin(), s.end(), [](unsigned char ch) { return std::isxdigit(ch) != 0; });
}

}  // namespace

void CheckChannelAccess(Context& c, const std::string& channel, bool publish) {
  const auto refuse = [&](const char* why) {
    throw ApiError{403, Codes::NotAuthorized, std::string(why) + ": " + channel};
  };
  if (channel.rfind("player-", 0) == 0) {
    const std::string owner = channel.substr(7);
    if (owner == c.playerId) return;
    if (!publish) refuse("only its owner reads a personal channel");
    if (!IsHexId(owner) || !c.db.One("SELECT 1 FROM accounts WHERE player_id = $1", {owner})) refuse("no such player");
    if (c.db.One("SELECT 1 FROM blocks WHERE player_id = $1 AND blocked_id = $2", {owner, c.playerId}))
      refuse("blocked");
    return;
  }
  if (channel.rfind("friend-", 0) == 0) {
    const std::string pair = channel.substr(7);
    const auto dash = pair.find('-');
    if (dash == std::string::npos) refuse("not a friend channel");
    const std::string a = pair.substr(0, dash), b = pair.substr(dash + 1);
    // One name per pair: the ids in ordinal order.
    if (!IsHexId(a) || !IsHexId(b) || !(a < b)) refuse("not a friend channel");
    if (c.playerId != a && c.playerId != b) refuse("not a member of this friend channel");
    const std::string other = c.playerId == a ? b : a;
    auto state = c.db.One("SELECT state FROM friends WHERE player_id = $1 AND friend_id = $2", {c.playerId, other});
    if (!state || *(*state)[0] != "accepted") refuse("not friends");
    return;
  }
  if (channel.rfind("clanchat-", 0) == 0) {
    const std::string clan = channel.substr(9);
    if (!c.db.One("SELECT 1 FROM clan_members WHERE player_id = $1 AND clan_id = $2", {c.playerId, clan}))
      refuse("not a member of this clan");
    return;
  }
  refuse("unknown channel");
}

void SyncBlockedPlayers(Context& c) {
  std::string joined;
  for (const auto& row :
       c.db.Query("SELECT blocked_id FROM blocks WHERE player_id = $1 ORDER BY blocked_id", {c.playerId}))
    joined += (joined.empty() ? "" : ",") + *row[0];
  SetUserData(c, true, "blocked-players", joined);
}

void AddSocialRoutes(const AddRoute& add, const AddReadRoute& addRead) {
  // A clan is a group: its id and name, to anyone signed in (suggested clans show them too).
  add("/Group/GetGroup", false, [](Context& c, const json& body) {
    if (!body.contains("Group") || !body["Group"].is_object())
      throw ApiError{400, Codes::InvalidParams, "Group is required"};
    const std::string id = TextParam(body["Group"], "Id", 64);
    auto row = c.db.One("SELECT clan_id, name FROM clans WHERE clan_id = $1", {id});
    if (!row) throw ApiError{404, Codes::InvalidParams, "no such group"};
    return json{{"Group", {{"Id", *(*row)[0]}, {"Type", "group"}}}, {"GroupName", *(*row)[1]}};
  });
  // The caller's memberships, or another player's named by its entity: a profile shows
  // its player's clan, whose id and name are public as the suggested clans are.
  add("/Group/ListMembership", false, [](Context& c, const json& body) {
    std::string player = c.playerId;
    if (body.contains("Entity")) {
      auto row = c.db.One("SELECT player_id FROM accounts WHERE entity_id = $1", {EntityIdParam(body["Entity"])});
      if (!row) throw ApiError{404, Codes::AccountNotFound, "no such player"};
      player = *(*row)[0];
    }
    json groups = json::array();
    for (const auto& row : c.db.Query(
             "SELECT clans.clan_id, clans.name FROM clan_members JOIN clans ON clans.clan_id = clan_members.clan_id "
             "WHERE clan_members.player_id = $1",
             {player}))
      groups.push_back({{"Group", {{"Id", *row[0]}, {"Type", "group"}}}, {"GroupName", *row[1]}});
    return json{{"Groups", groups}};
  });
  add("/Client/GetFriendsList", false, [](Context& c, const json&) {
    MarkSeen(c);
    return FriendsList(c);
  });
  add("/Profile/GetProfile", false, [](Context& c, const json& body) {
    if (!body.contains("Entity")) throw ApiError{400, Codes::InvalidParams, "Entity is required"};
    auto profile = EntityProfile(c, EntityIdParam(body["Entity"]));
    if (!profile) throw ApiError{404, Codes::AccountNotFound, "no such profile"};
    return json{{"Profile", *profile}};
  });
  add("/Profile/GetProfiles", false, [](Context& c, const json& body) {
    const json entities = body.value("Entities", json::array());
    if (!entities.is_array() || entities.size() > cMaxBatch)
      throw ApiError{400, Codes::InvalidParams, "Entities is a list of at most 100 keys"};
    json profiles = json::array();
    for (const auto& entity : entities)
      if (auto profile = EntityProfile(c, EntityIdParam(entity))) profiles.push_back(*profile);
    return json{{"Profiles", profiles}};
  });
  // The caller's own objects only; the read-only one is the server's to write.
  add("/Profile/SetObjects", true, [](Context& c, const json& body) {
    const json objects = body.value("Objects", json::array());
    if (!objects.is_array() || objects.size() > 5) throw ApiError{400, Codes::InvalidParams, "bad Objects"};
    auto entity = c.db.One("SELECT entity_id FROM accounts WHERE player_id = $1", {c.playerId});
    if (!entity) throw ApiError{404, Codes::AccountNotFound, "no account"};
    for (const auto& object : objects) {
      const std::string name = TextParam(object, "ObjectName", 32);
      if (name != "data") throw ApiError{403, Codes::NotAuthorized, "only the data object is the player's to write"};
      const std::string value = TextParam(object, "DataObject", size_t{16} * 1024);
      if (json::parse(value, nullptr, false).is_discarded())
        throw ApiError{400, Codes::InvalidParams, "DataObject is not JSON"};
      c.db.Exec(
          "INSERT INTO entity_objects (entity_id, name, value) VALUES ($1, $2, $3) "
          "ON CONFLICT (entity_id, name) DO UPDATE SET value = excluded.value",
          {*(*entity)[0], name, value});
    }
    return json{{"ProfileVersion", c.now}};
  });
  add("/Chat/Publish", true, [](Context& c, const json& body) {
    const std::string channel = TextParam(body, "Channel", 96);
    CheckChannelAccess(c, channel, true);
    if (!body.contains("Message") || !body["Message"].is_object())
      throw ApiError{400, Codes::InvalidParams, "Message is an object"};
    const std::string payload = body["Message"].dump();
    if (payload.size() > cMaxMessageBytes) throw ApiError{400, Codes::InvalidParams, "message too large"};
    // One clock row for every channel: its lock orders the publishes, so tokens commit in
    // the order they grow and a reader that keeps the last one it saw misses nothing.
    // The token is the clock's present or one past the last, whichever is later.
    auto last = c.db.One(
        "UPDATE chat_clock SET last = CASE WHEN last + 1 > $1 THEN last + 1 ELSE $1 END WHERE id = 1 RETURNING last",
        {NowTicks()});
    if (!last || !(*last)[0]) throw DatabaseError("the chat clock is missing");
    const long long token = std::stoll(*(*last)[0]);
    c.db.Exec("INSERT INTO chat_messages (channel, timetoken, sender, payload) VALUES ($1, $2, $3, $4)",
              {channel, token, c.playerId, payload});
    c.publishedTo.push_back(channel);
    MarkSeen(c);
    return json{{"Timetoken", std::to_string(token)}};
  });
  // Messages after the given token on the named channels, oldest first. Token "0" asks
  // only for the current token, as a fresh subscription does. With "Wait" (milliseconds)
  // a poll that finds nothing is held open until a message comes or the wait ends, so a
  // listener hears at once instead of at its next poll.
  // Polls only read, beside the writers.
  addRead("/Chat/Subscribe", [](Context& c, const json& body) {
    const json channels = body.value("Channels", json::array());
    if (!channels.is_array() || channels.empty() || channels.size() > cMaxChannels)
      throw ApiError{400, Codes::InvalidParams, "Channels is a list of 1 to 50 names"};
    const std::string since = body.value("Timetoken", std::string("0"));
    const json wait = body.value("Wait", json(0));
    if (!wait.is_number_integer()) throw ApiError{400, Codes::InvalidParams, "Wait is a number of milliseconds"};
    const int waitMs = static_cast<int>(std::clamp<long long>(wait.get<long long>(), 0, cMaxWaitMilliseconds));
    long long after = 0;
    try {
      after = std::stoll(since);
    } catch (const std::exception&) {
      throw ApiError{400, Codes::InvalidParams, "Timetoken is a number as text"};
    }
    MarkSeenAfterRead(c);
    json messages = json::array();
    json refused = json::array();
    long long newest = after;
    // A fresh subscription starts after the newest message committed, not at the clock's
    // present: a message being written now may carry an earlier time and commit later, and
    // it must still reach the new listener.
    if (after <= 0) {
      auto last = c.db.One("SELECT last FROM chat_clock WHERE id = 1", {});
      const long long committed = last && (*last)[0] ? std::stoll(*(*last)[0]) : 0;
      return json{{"Messages", messages}, {"Timetoken", std::to_string(std::max(committed, 1LL))}};
    }
    std::vector<std::string> readable;
    for (const auto& ch : channels) {
      if (!ch.is_string()) throw ApiError{400, Codes::InvalidParams, "a channel is a name"};
      const std::string channel = ch;
      // A channel the caller may no longer read (a friendship ended) is named back, not
      // allowed to stall the others.
      try {
        CheckChannelAccess(c, channel, false);
      } catch (const ApiError&) {
        refused.push_back(channel);
        continue;
      }
      readable.push_back(channel);
      for (const auto& row : c.db.Query(
               std::string(cMessageColumns) + "WHERE m.channel = $1 AND m.timetoken > $2 ORDER BY m.timetoken LIMIT $3",
               {channel, after, cMaxMessagesPerPoll})) {
        newest = std::max(newest, std::stoll(*row[0]));
        messages.push_back(MessageOf(channel, row));
      }
    }
    std::stable_sort(messages.begin(), messages.end(), [](const json& a, const json& b) {
      return std::stoll(a["Timetoken"].get<std::string>()) < std::stoll(b["Timetoken"].get<std::string>());
    });
    // Each channel gave its oldest unread, so the merged oldest are exact; the rest come next poll.
    if (messages.size() > static_cast<size_t>(cMaxMessagesPerPoll)) {
      messages.erase(messages.begin() + cMaxMessagesPerPoll, messages.end());
      newest = std::stoll(messages.back()["Timetoken"].get<std::string>());
    }
    // A refusal is news too: the client drops the channel at once.
    if (messages.empty() && refused.empty() && waitMs > 0)
      c.hold = Hold{std::move(readable), std::chrono::milliseconds(waitMs)};
    return json{{"Messages", messages}, {"Timetoken", std::to_string(newest)}, {"Refused", refused}};
  });
  // Earlier messages of one channel, newest last.
  addRead("/Chat/History", [](Context& c, const json& body) {
    const std::string channel = TextParam(body, "Channel", 96);
    CheckChannelAccess(c, channel, false);
    const int count = std::clamp(body.value("Count", 50), 1, 100);
    json messages = json::array();
    for (const auto& row :
         c.db.Query(std::string(cMessageColumns) + "WHERE m.channel = $1 ORDER BY m.timetoken DESC LIMIT $2",
                    {channel, count}))
      messages.insert(messages.begin(), MessageOf(channel, row));
    return json{{"Messages", messages}};
  });
}

}  // namespace quenzo_server

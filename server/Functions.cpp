// The game's cloud functions, one handler each, by name. Every handler runs inside the
// request's transaction and acts for the signed-in caller only.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <set>

#include "Api.h"
#include "SocialRoutes.h"

namespace quenzo_server {

using nlohmann::json;

namespace {

// The game's own error numbers (its QuenzoErrorCode).
enum GameCode {
  PlayerOnBlockedList = 5,
  AlreadyFriends = 6,
  CannotAddYourselfAsFriend = 7,
  FriendReferalRewardAlreadyClaimed = 9,
  NoSuggestedClansFound = 10,
  AlreadySentFriendRequest = 13,
  MailGiftAlreadyClaimed = 15,
  MailNoGiftToClaim = 16,
  ContainerCannotBeUpgraded = 17,
  CatalogItemNotFound = 18,
  InventoryItemNotFound = 19,
  // The catch-all number: handlers use it for refusals that have no number of their own, so only
  // the message tells those cases apart.
  GameUnknown = 1,
};

// Credited as "HC" by both CheckRewardClaimState and AddTwoFriendsOnReferral, so changing it moves
// both rewards at once.
constexpr long long cReferralReward = 50;
constexpr size_t cFriendLimit = 100;

bool AccountExists(Context& c, const std::string& playerId) {
  return c.db.One("SELECT player_id FROM accounts WHERE player_id = $1", {playerId}).has_value();
}

// The friendship as seen from a's side. Each pair is stored as two rows, so (a, b) and (b, a) can
// hold different states while a request is open. No row gives nullopt, which compares unequal to
// every state name, so callers can test it directly.
std::optional<std::string> FriendState(Context& c, const std::string& a, const std::string& b) {
  auto row = c.db.One("SELECT state FROM friends WHERE player_id = $1 AND friend_id = $2", {a, b});
  if (!row) return std::nullopt;
  return *(*row)[0];
}

// One direction only: true when `by` has blocked `whom`. A caller that cares about both directions
// has to ask twice with the ids swapped.
bool Blocked(Context& c, const std::string& by, const std::string& whom) {
  return c.db.One("SELECT 1 FROM blocks WHERE player_id = $1 AND blocked_id = $2", {by, whom}).has_value();
}

// Writes one side of the pair; the caller must make a second call with the ids swapped to keep
// both rows in step. Being an upsert, it turns an existing "requested" or "pending" row into
// "accepted" without a delete first.
void SetFriend(Context& c, const std::string& a, const std::string& b, const std::string& state) {
  c.db.Exec(
      "INSERT INTO friends (player_id, friend_id, state) VALUES ($1, $2, $3) "
      "ON CONFLICT (player_id, friend_id) DO UPDATE SET state = excluded.state",
      {a, b, state});
}

// Removes both sides in one statement whatever their state, which is why rejecting, retracting,
// unfriending and blocking can all share it. Finding no rows is not an error.
void Unfriend(Context& c, const std::string& a, const std::string& b) {
  c.db.Exec("DELETE FROM friends WHERE (player_id = $1 AND friend_id = $2) OR (player_id = $2 AND friend_id = $1)",
            {a, b});
}

// Counts accepted rows on the player's own side. A friendship has a mirrored row on the other
// side, so counting one side counts each friend once, and unanswered requests take up no place.
size_t FriendCount(Context& c, const std::string& player) {
  auto row = c.db.One("SELECT COUNT(*) FROM friends WHERE player_id = $1 AND state = 'accepted'", {player});
  return row ? std::stoul(*(*row)[0]) : 0;
}

// A friend's id: an existing account that is not the caller.
std::optional<json> CheckOther(Context& c, const std::string& other) {
  // An empty result means the id is usable; otherwise it holds the finished reply that the handler
  // returns as it stands.
  if (other == c.playerId) return Refusal(CannotAddYourselfAsFriend, "That is you");
  if (!AccountExists(c, other)) {
    // A missing account is reported under playFabErrorCode instead of the game's own number, so
    // the reply is put together here and not by Refusal.
    json r = Reply(false);
    r["playFabErrorCode"] = Codes::AccountNotFound;
    r["errorMessage"] = "No account with that id";
    return r;
  }
  return std::nullopt;
}

// Plain printable text of at most `max` characters (control characters refused).
bool PlainText(const std::string& s, size_t min, size_t max) {
  // size() counts bytes, so a letter that takes two bytes in UTF-8 uses up two of the allowed
  // length. Both bounds are inclusive.
  if (s.size() < min || s.size() > max) return false;
  // The unsigned char parameter matters: where char is signed, UTF-8 bytes from 0x80 up would be
  // negative, fall below 0x20 and be refused as control characters.
  return std::none_of(s.begin(), s.end(), [](unsigned char ch) { return ch < 0x20 || ch == 0x7f; });
}

// Grants the default items the caller lacks and returns what was granted. Ids that are not text,
// already in the caller's inventory or missing from the catalogue are passed over without failing
// the call, so one bad entry does not hold up the rest.
json GrantDefaults(Context& c) {
  json granted = json::array();
  // A missing path yields an empty list, and then nothing is granted.
  const json defaults = c.content.titleData.value("/Equipment/DefaultItems"_json_pointer, json::array());
  for (const auto& id : defaults) {
    if (!id.is_string()) continue;
    if (c.db.One("SELECT 1 FROM inventory WHERE player_id = $1 AND item_id = $2", {c.playerId, id.get<std::string>()}))
      continue;
    if (!c.content.FindItem(id)) continue;
    granted.push_back(GrantItem(c, id, "default"));
  }
  return granted;
}

json UpdatePlayerData(Context& c, const json& p);

json NewPlayerInitialize(Context& c, const json&) {
  json record = ReadOnlyRecord(c);
  json granted = json::array();
  // The flag makes the grant a one-time step: later calls skip it and answer with "[]". The key's
  // spelling is part of the stored records, so renaming it would make initialised players look
  // new.
  if (!record.value("InitizedRemotely", false)) {
    granted = GrantDefaults(c);
    record["InitizedRemotely"] = true;
    SaveReadOnlyRecord(c, record);
  }
  return Reply(true, granted.dump());
}

// Neither reads nor sets the flag that NewPlayerInitialize keeps, so it can be called repeatedly;
// what stops duplicates is the inventory check inside GrantDefaults.
json GrantDefaultEquipment(Context& c, const json&) { return Reply(true, GrantDefaults(c).dump()); }

// Trades one use of an owned item for the item its catalogue entry names as the upgrade. All the
// checks come before the first write, so a refusal leaves the inventory as it was.
json UpgradeContainer(Context& c, const json& p) {
  const std::string id = TextParam(p, "containerID");
  const json* config = c.content.FindItem(id);
  if (!config) return Refusal(CatalogItemNotFound, "No catalogue item " + id);
  const std::string upgrade = config->value("/CustomData/Upgrade"_json_pointer, std::string());
  if (upgrade.empty() || !c.content.FindItem(upgrade))
    return Refusal(ContainerCannotBeUpgraded, id + " has no upgrade");
  // The player may own several instances of one item. The write below goes by instance_id, so only
  // the instance found here is spent.
  auto owned = c.db.One("SELECT instance_id, remaining_uses FROM inventory WHERE player_id = $1 AND item_id = $2",
                        {c.playerId, id});
  if (!owned) return Refusal(InventoryItemNotFound, "The player does not own " + id);
  const auto& row = *owned;
  // A null count, or a count of 1 or less, means this is the last piece and the row is deleted.
  // With 3 uses left the row stays with 2; with 1 left it goes, so no row is left behind at zero.
  if (row[1] && std::stoll(*row[1]) > 1)
    c.db.Exec("UPDATE inventory SET remaining_uses = remaining_uses - 1 WHERE instance_id = $1", {*row[0]});
  else
    c.db.Exec("DELETE FROM inventory WHERE instance_id = $1", {*row[0]});
  GrantItem(c, upgrade, "upgrade of " + id);
  return Reply(true, upgrade);
}

// Despite its name this also claims the reward: a successful call sets the flag and pays out, and
// the next one is refused.
json CheckRewardClaimState(Context& c, const json& p) {
  const std::string type = TextParam(p, "rewardType", 32);
  if (type != "Facebook") return Refusal(GameUnknown, "Unknown reward type");
  json record = ReadOnlyRecord(c);
  // value() works only on an object and throws on null, so the record must already carry
  // OneOffRewards as an object when it gets here.
  if (record["OneOffRewards"].value("FacebookLoginReward", false))
    return Refusal(FriendReferalRewardAlreadyClaimed, "Reward already claimed");
  record["OneOffRewards"]["FacebookLoginReward"] = true;
  SaveReadOnlyRecord(c, record);
  AddCurrency(c, "HC", cReferralReward);
  return Reply(true, "", cReferralReward);
}

// Seconds since 1970 of an ISO date; 0 when unreadable.
long long IsoSeconds(const std::string& text) {
  // Reads exactly six numbers and ignores whatever follows, so a fraction or an offset has no
  // effect here; LastModified deals with those itself. The fields are taken as UTC.
  std::tm tm{};
  if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour, &tm.tm_min,
                  &tm.tm_sec) != 6)
    return 0;
  // std::tm counts years from 1900 and months from 0, so 2024-03 becomes 124 and 2.
  tm.tm_year -= 1900;
  tm.tm_mon -= 1;
  return static_cast<long long>(timegm(&tm));
}

// Starts at most one event per call: the first in title data order that the record does not know
// yet and whose time window is open. When there is none, the reply is still a success, with empty
// data.
json StartNewAvailableDailyRewardEvent(Context& c, const json&) {
  json record = ReadOnlyRecord(c);
  std::set<std::string> known;
  // Events already in the record count as known even when completed or expired, so none is started
  // twice for the same player.
  for (const auto& e : record["DailyRewardEvents"]) known.insert(e.value("DailyRewardEventID", ""));
  for (const auto& event : c.content.titleData.value("DailyRewardEvents", json::array())) {
    const std::string id = event.value("ID", "");
    if (id.empty() || known.count(id)) continue;
    // Both ends of the window are inclusive. An unreadable date becomes 0, so a missing start
    // leaves the event open from the beginning, while a missing end makes it already over.
    if (c.now < IsoSeconds(event.value("ValidFromUTC", "")) || c.now > IsoSeconds(event.value("ValidUntilUTC", "")))
      continue;
    json days = json::array();
    bool first = true;
    for (const auto& day : event.value("Days", json::array())) {
      // Only the first day starts unlocked: three days come out as true, false, false. The day's
      // own entry from the title data is stored as its Reward, so later changes to the title data
      // do not alter an event that has started.
      days.push_back(json{{"Reward", day}, {"Claimed", false}, {"Unlocked", first}, {"UnlockDate", IsoNow()}});
      first = false;
    }
    json started{
        {"DailyRewardEventID", id}, {"StartDate", IsoNow()}, {"Days", days}, {"Completed", false}, {"Expired", false}};
    record["DailyRewardEvents"].push_back(started);
    SaveReadOnlyRecord(c, record);
    return Reply(true, started.dump());
  }
  return Reply(true, "");
}

json MailClaimGift(Context& c, const json& p) {
  const std::string mailId = TextParam(p, "mailID");
  // Points into the title data, not at a copy, so that data must not change while the handler
  // runs. The search does not stop at a match: if two messages shared a UID, the last would be
  // used.
  const json* message = nullptr;
  const auto mail = c.content.titleData.find("Mail");
  if (mail != c.content.titleData.end() && mail->contains("Messages") && (*mail)["Messages"].is_array())
    for (const auto& m : (*mail)["Messages"])
      if (m.is_object() && m.value("UID", "") == mailId) message = &m;
  if (!message || !message->contains("Gifts") || !(*message)["Gifts"].is_array() || (*message)["Gifts"].empty())
    return Refusal(MailNoGiftToClaim, "No gift in mail " + mailId);
  json record = ReadOnlyRecord(c);
  // A reference into record that is read again for the reply, so record must not be reassigned in
  // between. If the key is missing this creates a null, which the search treats as empty and
  // push_back turns into an array.
  auto& claimed = record["ClaimedMailGifts"];
  if (std::find(claimed.begin(), claimed.end(), json(mailId)) != claimed.end())
    return Refusal(MailGiftAlreadyClaimed, "Gift already claimed");
  // The mail is marked as a whole, not gift by gift, so all its gifts are handed out in this one
  // call.
  claimed.push_back(mailId);
  SaveReadOnlyRecord(c, record);
  long long hard = 0;
  for (const auto& gift : (*message)["Gifts"]) {
    // A currency gift without a type counts as "SC", and one without an amount adds 0.
    if (gift.value("IsCurrency", false)) {
      const std::string code = gift.value("CurrencyType", "SC");
      const long long amount = gift.value("Amount", 0LL);
      AddCurrency(c, code, amount);
      // Only "HC" goes into the total reported to the client. Gifts of 20 HC, 500 SC and an item
      // give a total of 20, though all three are handed out.
      if (code == "HC") hard += amount;
    } else if (gift.contains("CatalogItemID") && gift["CatalogItemID"].is_string()) {
      GrantItem(c, gift["CatalogItemID"], "mail " + mailId);
    }
  }
  // The reply names every claimed gift: the client's set is replaced by it.
  return Reply(true, claimed.dump(), hard);
}

json BlockPlayer(Context& c, const json& p) {
  const std::string other = TextParam(p, "friendPlayFabId", 64);
  if (auto refused = CheckOther(c, other)) return *refused;
  if (Blocked(c, c.playerId, other)) return Refusal(PlayerOnBlockedList, "Already blocked");
  // The conflict clause covers a row that appears between the check above and this insert.
  c.db.Exec("INSERT INTO blocks (player_id, blocked_id) VALUES ($1, $2) ON CONFLICT DO NOTHING", {c.playerId, other});
  SyncBlockedPlayers(c);
  // Ends a friendship or an open request in both directions. This is needed because
  // AcceptFriendRequest does not look at blocks: a "pending" row left here could still be
  // accepted.
  Unfriend(c, c.playerId, other);
  return Reply(true);
}

json DeleteAccount(Context& c, const json& p) {
  // Only the caller's own account: the id names it, the token proves it.
  const std::string id = TextParam(p, "friendPlayFabId", 64);
  if (id != c.playerId) throw ApiError{403, Codes::NotAuthorized, "an account can delete only itself"};
  // The tables declare no foreign keys, so nothing cascades and rows go only from the tables
  // listed here. Friends and blocks are cleared from both sides, or other players would keep rows
  // that point at an id which no longer exists.
  for (const char* sql :
       {"DELETE FROM user_data WHERE player_id = $1", "DELETE FROM inventory WHERE player_id = $1",
        "DELETE FROM currency WHERE player_id = $1", "DELETE FROM statistics WHERE player_id = $1",
        "DELETE FROM friends WHERE player_id = $1 OR friend_id = $1",
        "DELETE FROM blocks WHERE player_id = $1 OR blocked_id = $1", "DELETE FROM clan_members WHERE player_id = $1",
        "DELETE FROM sessions WHERE player_id = $1", "DELETE FROM platform_links WHERE player_id = $1",
        "DELETE FROM linked_devices WHERE player_id = $1", "DELETE FROM accounts WHERE player_id = $1"})
    c.db.Exec(sql, {c.playerId});
  return Reply(true);
}

json UpdateDisplayName(Context& c, const json& p) {
  const std::string name = TextParam(p, "newDisplayName", 64);
  // Only the form of the name is checked. Neither this handler nor the accounts table asks for
  // display names to be unique.
  if (!PlainText(name, 3, 25)) return Refusal(GameUnknown, "A display name has 3 to 25 plain characters");
  c.db.Exec("UPDATE accounts SET display_name = $1 WHERE player_id = $2", {name, c.playerId});
  return Reply(true, name);
}

json UpdateAvatarURL(Context& c, const json& p) {
  const std::string url = TextParam(p, "newAvatarURL", 512);
  if (url.rfind("https://", 0) != 0 || !PlainText(url, 9, 512) || url.find(' ') != std::string::npos)
    return Refusal(GameUnknown, "An avatar address is an https address");
  c.db.Exec("UPDATE accounts SET avatar_url = $1 WHERE player_id = $2", {url, c.playerId});
  return Reply(true, url);
}

json SendFriendRequest(Context& c, const json& p) {
  const std::string other = TextParam(p, "friendPlayFabId", 64);
  if (auto refused = CheckOther(c, other)) return *refused;
  // A block in either direction stops the request, so the caller must lift their own block before
  // asking.
  if (Blocked(c, other, c.playerId) || Blocked(c, c.playerId, other)) return Refusal(PlayerOnBlockedList, "Blocked");
  auto state = FriendState(c, c.playerId, other);
  if (state == "accepted") return Refusal(AlreadyFriends, "Already friends");
  if (state == "requested") return Refusal(AlreadySentFriendRequest, "Request already sent");
  // Only the caller's accepted friends count: with 99 the request goes out, with 100 it is
  // refused.
  if (FriendCount(c, c.playerId) >= cFriendLimit) return Refusal(2, "Friend limit reached");
  // The two rows record who asked: "requested" on the sender's side, "pending" on the receiver's.
  // Accept and Reject look for "pending" and Retract for "requested", so swapping them would let
  // senders accept their own requests.
  SetFriend(c, c.playerId, other, "requested");
  SetFriend(c, other, c.playerId, "pending");
  return Reply(true);
}

json AcceptFriendRequest(Context& c, const json& p) {
  const std::string other = TextParam(p, "friendPlayFabId", 64);
  if (auto refused = CheckOther(c, other)) return *refused;
  // Only a request the other player sent to the caller can be accepted.
  if (FriendState(c, c.playerId, other) != "pending") return Refusal(GameUnknown, "No request from that player");
  // Both rows must change together, since FriendState and FriendCount read only one side.
  SetFriend(c, c.playerId, other, "accepted");
  SetFriend(c, other, c.playerId, "accepted");
  return Reply(true);
}

// Needs no CheckOther: the caller's own id or an unknown one has no "pending" row and is refused
// by the state test.
json RejectFriendRequest(Context& c, const json& p) {
  const std::string other = TextParam(p, "friendPlayFabId", 64);
  if (FriendState(c, c.playerId, other) != "pending") return Refusal(GameUnknown, "No request from that player");
  Unfriend(c, c.playerId, other);
  return Reply(true);
}

// The sender's counterpart of RejectFriendRequest: it asks for "requested" on the caller's side,
// so a receiver cannot use it to drop a request.
json RetractFriendRequest(Context& c, const json& p) {
  const std::string other = TextParam(p, "friendPlayFabId", 64);
  if (FriendState(c, c.playerId, other) != "requested") return Refusal(GameUnknown, "No request to that player");
  Unfriend(c, c.playerId, other);
  return Reply(true);
}

json RemoveFriend(Context& c, const json& p) {
  const std::string other = TextParam(p, "friendPlayFabId", 64);
  // Open requests are refused here, which leaves them to Reject and Retract.
  if (FriendState(c, c.playerId, other) != "accepted") return Refusal(GameUnknown, "Not friends");
  Unfriend(c, c.playerId, other);
  return Reply(true);
}

// Makes the two players friends at once, without a request to accept, and pays the caller only.
json AddTwoFriendsOnReferral(Context& c, const json& p) {
  const std::string other = TextParam(p, "friendPlayFabId", 64);
  if (auto refused = CheckOther(c, other)) return *refused;
  if (Blocked(c, other, c.playerId) || Blocked(c, c.playerId, other)) return Refusal(PlayerOnBlockedList, "Blocked");
  if (FriendState(c, c.playerId, other) == "accepted") return Refusal(AlreadyFriends, "Already friends");
  json record = ReadOnlyRecord(c);
  // A caller can use one referral ever, whoever the other player is: once ReferredBy is filled,
  // each later call ends here.
  if (!record.value("ReferredBy", std::string()).empty())
    return Refusal(FriendReferalRewardAlreadyClaimed, "Referral already used");
  record["ReferredBy"] = other;
  SaveReadOnlyRecord(c, record);
  // Since SetFriend overwrites, a request still open between the two becomes a friendship as well.
  SetFriend(c, c.playerId, other, "accepted");
  SetFriend(c, other, c.playerId, "accepted");
  AddCurrency(c, "HC", cReferralReward);
  return Reply(true, "", cReferralReward);
}

// Reads the columns by position: clan_id, name, description, badge_id, clan_type, required_level.
// A query that feeds it must select them in that order, and none may be null because each is
// dereferenced unchecked. The member count goes out as text, while type and level are numbers.
json ClanDto(const Row& row, long long members) {
  return json{{"ID", *row[0]},
              {"ClanId", *row[0]},
              {"Name", *row[1]},
              {"Description", *row[2]},
              {"BadgeID", *row[3]},
              {"MemberCount", std::to_string(members)},
              {"ClanType", std::stoi(*row[4])},
              {"RequiredLevel", std::stoi(*row[5])}};
}

long long MemberCount(Context& c, const std::string& clan) {
  auto row = c.db.One("SELECT COUNT(*) FROM clan_members WHERE clan_id = $1", {clan});
  return row ? std::stoll(*(*row)[0]) : 0;
}

// Creates the clan with the caller as leader and returns the new id. Every check runs before the
// two inserts, so a refusal leaves no clan without a member.
json ClanCreated(Context& c, const json& p) {
  const std::string name = TextParam(p, "clanName", 64);
  if (!PlainText(name, 3, 24)) return Refusal(GameUnknown, "A clan name has 3 to 24 plain characters");
  const std::string description = p.value("description", std::string());
  if (description.size() > 256) return Refusal(GameUnknown, "Description too long");
  if (c.db.One("SELECT clan_id FROM clan_members WHERE player_id = $1", {c.playerId}))
    return Refusal(GameUnknown, "Leave your clan first");
  // The table also holds names unique; asking first turns a taken name into a refusal instead of a
  // database error.
  if (c.db.One("SELECT clan_id FROM clans WHERE name = $1", {name})) return Refusal(GameUnknown, "Name taken");
  const std::string id = NewId();
  // The type is checked as well as the length because the text() helper below would throw on a
  // value that is not a string. An explicit null is refused too; a missing key is fine and is
  // stored as empty text.
  for (const char* key : {"badgeID", "continentCode", "countryCode", "language"})
    if (p.contains(key) && (!p[key].is_string() || p[key].get<std::string>().size() > 32))
      return Refusal(GameUnknown, std::string(key) + " is not a short text");
  // A missing key gives the lower bound; a value that is no integer or out of range gives nullopt.
  // For requiredLevel, missing gives 0, 100 is kept and 101 is refused. The range is tested on the
  // long long, before narrowing, so a huge value cannot wrap into range.
  auto number = [&](const char* key, int low, int high) -> std::optional<int> {
    if (!p.contains(key)) return low;
    if (!p[key].is_number_integer()) return std::nullopt;
    const auto value = p[key].get<long long>();
    return value < low || value > high ? std::nullopt : std::optional<int>(static_cast<int>(value));
  };
  const auto clanType = number("clanType", 0, 2);
  const auto requiredLevel = number("requiredLevel", 0, 100);
  if (!clanType) return Refusal(GameUnknown, "clanType is 0, 1 or 2");
  if (!requiredLevel) return Refusal(GameUnknown, "requiredLevel is 0 to 100");
  auto text = [&](const char* key) { return p.value(key, std::string()); };
  c.db.Exec(
      "INSERT INTO clans (clan_id, name, description, badge_id, continent, country, language, created_at, clan_type, "
      "required_level) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10)",
      {id, name, description, text("badgeID"), text("continentCode"), text("countryCode"), text("language"), c.now,
       *clanType, *requiredLevel});
  c.db.Exec("INSERT INTO clan_members (player_id, clan_id, role, joined_at) VALUES ($1, $2, 'leader', $3)",
            {c.playerId, id, c.now});
  return Reply(true, id);
}

json JoinClan(Context& c, const json& p) {
  const std::string clan = TextParam(p, "clanID", 64);
  if (!c.db.One("SELECT clan_id FROM clans WHERE clan_id = $1", {clan})) return Refusal(GameUnknown, "No such clan");
  // player_id is the primary key of clan_members, so a player has at most one clan. Without this
  // check the insert would fail with a database error instead of a refusal.
  if (c.db.One("SELECT clan_id FROM clan_members WHERE player_id = $1", {c.playerId}))
    return Refusal(GameUnknown, "Already in a clan");
  c.db.Exec("INSERT INTO clan_members (player_id, clan_id, role, joined_at) VALUES ($1, $2, 'member', $3)",
            {c.playerId, clan, c.now});
  return Reply(true, clan);
}

json LeaveClan(Context& c, const json& p) {
  const std::string clan = TextParam(p, "clanID", 64);
  // The role is read before the row is deleted, since afterwards nothing tells whether the caller
  // was the leader.
  auto member = c.db.One("SELECT role FROM clan_members WHERE player_id = $1 AND clan_id = $2", {c.playerId, clan});
  if (!member) return Refusal(GameUnknown, "Not a member of that clan");
  c.db.Exec("DELETE FROM clan_members WHERE player_id = $1", {c.playerId});
  // With members who joined at 10 and 20, the one from 10 takes over; equal times are settled by
  // player_id. The caller's row is already gone, so the leaver cannot be picked as successor.
  if (*(*member)[0] == "leader") {
    // The longest-standing member leads next; a clan nobody is left in goes.
    auto next = c.db.One("SELECT player_id FROM clan_members WHERE clan_id = $1 ORDER BY joined_at, player_id", {clan});
    if (next)
      c.db.Exec("UPDATE clan_members SET role = 'leader' WHERE player_id = $1", {*(*next)[0]});
    else
      c.db.Exec("DELETE FROM clans WHERE clan_id = $1", {clan});
  }
  return Reply(true, clan);
}

json GetSuggestedClans(Context& c, const json& p) {
  const std::string language = p.value("language", std::string());
  const std::string country = p.value("countryCode", std::string());
  json list = json::array();
  // The test on $2 keeps a missing country from matching clans that have none stored: with
  // language "en" and no country, only "en" clans match. The newest 20 are returned, with clan_id
  // making the order stable when times are equal, and each row costs one more query for its member
  // count.
  for (const auto& row : c.db.Query("SELECT clan_id, name, description, badge_id, clan_type, required_level FROM clans "
                                    "WHERE language = $1 OR ($2 <> '' AND country = $2) "
                                    "ORDER BY created_at DESC, clan_id LIMIT 20",
                                    {language, country}))
    list.push_back(ClanDto(row, MemberCount(c, *row[0])));
  // An empty result is a refusal with its own number, not a success with an empty list.
  if (list.empty()) return Refusal(NoSuggestedClansFound, "No clans found");
  return Reply(true, list.dump());
}

// Microseconds since 1970 of a save record's LastModified; none when missing or unreadable.
std::optional<long long> LastModified(const std::string& recordText) {
  // With exceptions turned off, unreadable text gives a discarded value, which is not an object
  // and so falls out at the next test.
  json record = json::parse(recordText, nullptr, false);
  if (!record.is_object() || !record.contains("LastModified") || !record["LastModified"].is_string())
    return std::nullopt;
  const std::string text = record["LastModified"];
  long long seconds = IsoSeconds(text);
  // IsoSeconds returns 0 both for unreadable text and for the epoch itself. Texts starting with
  // 1970 or 0001 are let through as real dates; any other zero means unreadable.
  if (seconds == 0 && text.rfind("1970", 0) != 0 && text.rfind("0001", 0) != 0) return std::nullopt;
  // Scales the fraction to six digits: ".5" is read as 5 and padded to 500000, while ".1234567"
  // stops at 123456.
  long long micros = 0;
  auto dot = text.find('.');
  if (dot != std::string::npos) {
    int digits = 0;
    for (size_t i = dot + 1; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && digits < 6; ++i) {
      micros = micros * 10 + (text[i] - '0');
      ++digits;
    }
    while (digits++ < 6) micros *= 10;
  }
  // An offset (+hh:mm) after the time moves it to UTC.
  auto t = text.find('T');
  // The search starts at the T, because the hyphens in the date would otherwise be taken for a
  // minus sign.
  auto sign = text.find_first_of("+-", t == std::string::npos ? 0 : t);
  if (t != std::string::npos && sign != std::string::npos) {
    int hh = 0, mm = 0;
    // The minutes may be left out. 12:00 with +02:00 loses 7200 seconds and becomes 10:00 UTC; a
    // minus offset adds instead.
    if (std::sscanf(text.c_str() + sign + 1, "%d:%d", &hh, &mm) >= 1)
      seconds -= (text[sign] == '+' ? 1 : -1) * (hh * 3600LL + mm * 60LL);
  }
  return seconds * 1000000 + micros;
}

// Merges up to four save records, each judged by its own LastModified. The reply names the side
// that won for each part, for example {"equipmentdata":"server","generaldata":"client"}.
json UpdatePlayerData(Context& c, const json& p) {
  static const std::pair<const char*, const char*> parts[] = {{"playerGeneralDataJSON", "generaldata"},
                                                              {"playerEquipmentDataJSON", "equipmentdata"},
                                                              {"playerActiveQuestDataJSON", "activequestdata"},
                                                              {"playerQuestHistoryDataJSON", "questhistorydata"}};
  json kept = json::object();
  for (const auto& [param, key] : parts) {
    auto it = p.find(param);
    // A part that is absent or null leaves the stored copy alone and does not appear in the reply.
    if (it == p.end() || it->is_null()) continue;
    if (!it->is_string()) return Refusal(GameUnknown, std::string(param) + " is not text");
    const std::string text = *it;
    auto incoming = LastModified(text);
    if (!incoming) return Refusal(GameUnknown, std::string(param) + " is not a save record");
    // A conflict keeps the newer progress: an older copy never replaces a newer one.
    if (auto stored = GetUserData(c, false, key)) {
      auto current = LastModified(*stored);
      // Only a strictly newer stored copy wins. With equal times the incoming one is written, and
      // so it is when the stored copy has no readable time.
      if (current && *current > *incoming) {
        kept[key] = "server";
        continue;
      }
    }
    SetUserData(c, false, key, text);
    kept[key] = "client";
  }
  return Reply(true, kept.dump());
}

}  // namespace

// The error fields are present but null on success. Data is text, so handlers that return lists or
// objects pass them as dumped JSON, which has to be parsed a second time.
json Reply(bool success, const std::string& data, long long hardCurrency) {
  return json{{"success", success},
              {"quenzoErrorCode", nullptr},
              {"playFabErrorCode", nullptr},
              {"errorMessage", nullptr},
              {"data", data},
              {"hardCurrencyAwarded", hardCurrency}};
}

// Builds on Reply(false) and sets data to null, so a refusal cannot be mistaken for an empty
// result.
json Refusal(int quenzoErrorCode, const std::string& message) {
  json r = Reply(false);
  r["quenzoErrorCode"] = quenzoErrorCode;
  r["errorMessage"] = message;
  r["data"] = nullptr;
  return r;
}

// The table is built on the first call and shared afterwards. The keys are the names handlers are
// looked up by, so renaming a C++ function is harmless while renaming a key is not, and a new
// handler needs an entry here.
const std::map<std::string, CloudFunction>& CloudFunctions() {
  static const std::map<std::string, CloudFunction> table = {
      {"UpdatePlayerData", UpdatePlayerData},
      {"NewPlayerInitialize", NewPlayerInitialize},
      {"GrantDefaultEquipment", GrantDefaultEquipment},
      {"UpgradeContainer", UpgradeContainer},
      {"CheckRewardClaimState", CheckRewardClaimState},
      {"StartNewAvailableDailyRewardEvent", StartNewAvailableDailyRewardEvent},
      {"MailClaimGift", MailClaimGift},
      {"BlockPlayer", BlockPlayer},
      {"DeleteAccount", DeleteAccount},
      {"UpdateDisplayName", UpdateDisplayName},
      {"UpdateAvatarURL", UpdateAvatarURL},
      {"SendFriendRequest", SendFriendRequest},
      {"AddTwoFriendsOnReferral", AddTwoFriendsOnReferral},
      {"AcceptFriendRequest", AcceptFriendRequest},
      {"RejectFriendRequest", RejectFriendRequest},
      {"RemoveFriend", RemoveFriend},
      {"RetractFriendRequest", RetractFriendRequest},
      {"ClanCreated", ClanCreated},
      {"JoinClan", JoinClan},
      {"LeaveClan", LeaveClan},
      {"GetSuggestedClans", GetSuggestedClans},
  };
  return table;
}

}  // namespace quenzo_server
